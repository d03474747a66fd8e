#pragma once
#include <fstream>
#include <string>

#include "app/Options.h"

// Runs the game without a window for options.frames fixed frames and prints one line of JSON.
int RunHeadless(const Options& options, const std::string& assets);

// Opens the scenario script at `path` ("-" is standard input, left to the caller); false, with the
// reason on standard error, when it is no readable regular file.
bool OpenScript(const std::string& path, std::ifstream& file);
