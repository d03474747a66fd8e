#pragma once

// Registers every scene and template of the game, and the sections of its state report.
void RegisterScenes();
// The object that carries the app-wide components; made once, before the first scene.
void CreateAppWideObject();
