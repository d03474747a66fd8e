#pragma once

// "CrateluneMenuScene" until the real main menu arrives: the title, buttons that start a game in
// each mode, and the statistics and credits box, in front of the scrolling landscape of the real menu.
void BuildMenuStandInScene();
