#pragma once

// The progression's sections of the state report: the difficulty level, the motion and pause
// flags, the in-game level and the pause menu.
void RegisterProgressionReport();
