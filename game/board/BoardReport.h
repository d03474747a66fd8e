#pragma once

// The board's sections of the state report: the grid's spaces, the three slots and the belt.
void RegisterBoardReport();
