#pragma once
#include <string>

// One line of JSON with the visible state of the running game.
std::string DumpState();
