#include "platform/files/SaveFolder.h"

namespace eng {

std::filesystem::path ChooseSaveFolder(const EnvironmentLookup& environment) {
    const auto variable = [&](const char* name) -> std::filesystem::path {
        const char* value = environment(name);
        return value ? value : "";
    };
    if (auto chosen = variable("CRATELUNE_DATA_DIR"); !chosen.empty()) return chosen;
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    if (auto xdg = variable("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "Cratelune";
    if (auto home = variable("HOME"); !home.empty()) return home / ".local" / "share" / "Cratelune";
    return {};
}

}  // namespace eng
