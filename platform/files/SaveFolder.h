#pragma once
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace eng {

using EnvironmentLookup = std::function<const char*(const char* name)>;

// The folder of the save file: $CRATELUNE_DATA_DIR when set, else the per-user data folder
// ($XDG_DATA_HOME/Cratelune, or ~/.local/share/Cratelune). Empty when there is no home at all.
std::filesystem::path ChooseSaveFolder(const EnvironmentLookup& environment = std::getenv);

}  // namespace eng
