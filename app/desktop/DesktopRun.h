#pragma once
#include <string>

#include "app/Options.h"

// Opens the game window and plays until it closes.
int RunDesktop(const Options& options, const std::string& assets);
