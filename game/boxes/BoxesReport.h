#pragma once

// The boxes' sections of the state report: the score and every box on the board.
void RegisterBoxesReport();
