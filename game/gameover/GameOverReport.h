#pragma once
#include <string>

// The game-over panels for the state report's gameOver section: whether the title is up, the
// score, hiscore and hint they read and whether the buttons take taps; null while no panel is up.
std::string DescribeGameOverPanels();
