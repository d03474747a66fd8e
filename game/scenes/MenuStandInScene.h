#pragma once

// "CrateluneMenuScene" until the real main menu arrives: a title and buttons that start games, in
// front of the scrolling landscape of the real menu.
void BuildMenuStandInScene();
