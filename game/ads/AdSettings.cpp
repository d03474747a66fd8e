#include "game/ads/AdSettings.h"

AdSettings AdSettings::FromEnvironment(const std::function<const char*(const char*)>& environment) {
    AdSettings settings;
    if (const char* id = environment("CRATELUNE_AD_GAME_ID"); id && *id) settings.GameId = id;
    return settings;
}
