#pragma once
#include <cstdlib>
#include <functional>
#include <string>

// The game's account at the advertising service. Only the built-in test service exists in this
// build, so test mode is always on.
struct AdSettings {
    std::string GameId = "cratelune-test";
    bool TestMode = true;

    // GameId is replaced by CRATELUNE_AD_GAME_ID when that is set and not empty.
    static AdSettings FromEnvironment(const std::function<const char*(const char*)>& environment = std::getenv);
};
