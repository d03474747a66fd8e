#pragma once

// "CrateluneMenuScene": the main menu, built by its organiser. Expects the scene's services.
void BuildMenuScene();
