#pragma once
#include <string>

#include "app/Options.h"

// Plays the scenario script options.tour in a window at options.width × options.height, with the
// scripted input and fixed step of a headless run, and writes the frame at each `shot NAME` line
// to options.shots/NAME.png. Fails when a line fails, a picture cannot be written or the asset
// store was asked for a sprite or sound it does not have.
int RunTour(const Options& options, const std::string& assets);
