#pragma once

// Registers every scene and template of the game.
void RegisterScenes();
// The object that carries the app-wide components; made once, before the first scene.
void CreateAppWideObject();
