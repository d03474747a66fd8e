#pragma once
#include <string>

// The state report's gameOver section: game over as far as it has come, the offer, then the panels.
void RegisterGameOverReport();

// Game over and pause stand in a game scene and in what is left of one once it is over.
bool InAGameOrItsEnd();
