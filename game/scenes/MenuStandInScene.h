#pragma once

// "CrateluneMenuScene" until the real main menu arrives: a title and a button that starts a
// Classic game.
void BuildMenuStandInScene();
