#pragma once

// "CrateluneMenuScene" until the main menu's organiser arrives: the night sky, the title, the
// main page's buttons at their places and the hiscore label. Expects the scene's services.
void BuildMenuStandInScene();
