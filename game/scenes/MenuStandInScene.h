#pragma once

// "CrateluneMenuScene" until the main menu's organiser arrives: the title, the scrolling
// landscape, the main page's buttons at their places, the hiscore label and the statistics box.
// Expects the scene's services.
void BuildMenuStandInScene();
