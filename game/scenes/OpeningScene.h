#pragma once

// The first scene of the application for a player: the title picture and the falling chest.
inline constexpr const char* kOpeningSceneName = "CrateluneOpeningScene";

// Builds its content; the scene's presentation services come with its registration.
void BuildOpeningScene();
