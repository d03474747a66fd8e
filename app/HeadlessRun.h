#pragma once
#include <string>

#include "app/Options.h"

// Runs the game without a window for options.frames fixed frames and prints one line of JSON.
int RunHeadless(const Options& options, const std::string& assets);
