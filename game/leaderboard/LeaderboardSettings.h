#pragma once
#include <cstdlib>
#include <functional>
#include <string>

// Where the two online boards live and their access codes. The write codes are secrets of the
// deployment: they go into request addresses only, never into the log.
struct LeaderboardSettings {
    // Our own board service (the server of a later release); a deployment sets its address.
    std::string WebURL = "http://localhost:8080/lb/";
    std::string PrivateCodeCLASSIC = "Wq7rNx2Jd9LkV_3mHs8Ty4Bc6Zp-Gf5Ru1Ea0Oi2Uw7Q";
    std::string PublicCodeCLASSIC = "a3e9c7b15d2f804e6c9b3a71";
    std::string PrivateCodeMARATHON = "Hn4Kt8Ys2Wq_Lp6Zm3Vd9Rb1Xc-Fj7Ng5Tu0Ae8Ok3Ib";
    std::string PublicCodeMARATHON = "c8b2d4f6071e9a3c5b7d2e40";

    // The defaults, each replaced by its variable when that is set and not empty:
    // CRATELUNE_LEADERBOARD_URL, CRATELUNE_LEADERBOARD_CLASSIC_WRITE, CRATELUNE_LEADERBOARD_CLASSIC_READ,
    // CRATELUNE_LEADERBOARD_MARATHON_WRITE, CRATELUNE_LEADERBOARD_MARATHON_READ.
    static LeaderboardSettings FromEnvironment(
        const std::function<const char*(const char*)>& environment = std::getenv);
};
