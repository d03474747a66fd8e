#include "game/leaderboard/LeaderboardSettings.h"

LeaderboardSettings LeaderboardSettings::FromEnvironment(const std::function<const char*(const char*)>& environment) {
    LeaderboardSettings s;
    const auto take = [&](const char* name, std::string& setting) {
        const char* value = environment(name);
        if (value && *value) setting = value;
    };
    take("CRATELUNE_LEADERBOARD_URL", s.WebURL);
    take("CRATELUNE_LEADERBOARD_CLASSIC_WRITE", s.PrivateCodeCLASSIC);
    take("CRATELUNE_LEADERBOARD_CLASSIC_READ", s.PublicCodeCLASSIC);
    take("CRATELUNE_LEADERBOARD_MARATHON_WRITE", s.PrivateCodeMARATHON);
    take("CRATELUNE_LEADERBOARD_MARATHON_READ", s.PublicCodeMARATHON);
    return s;
}
