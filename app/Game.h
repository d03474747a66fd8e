#pragma once
#include <string>

#include "app/Options.h"

namespace eng {
class Engine;
}

// Prepares a started engine for the game: scenes and templates, the app-wide object, the mode,
// the seed, then the first scene (loaded at the end of the first frame). False when there is no
// scene of that name.
bool StartGame(eng::Engine& engine, const Options& options);
// The asset folder to use: --assets, then $CRATELUNE_ASSETS, then beside the program.
std::string FindAssets(const Options& options, const char* argv0);
