#include "game/achievements/AchievementRanks.h"

#include <array>

namespace {

const std::array<RankTitle, 16> kRanks = {{
    {0, 2, "Chump", std::nullopt},
    {3, 5, "Beginner", std::nullopt},
    {6, 8, "Novice", std::nullopt},
    {9, 11, "Promising\nHopeful", std::nullopt},
    {12, 14, "journeyman", std::nullopt},
    {15, 17, "Skilled", std::nullopt},
    {18, 20, "mid-way\nChamp", std::nullopt},
    {21, 23, "Cratelune\nAdept", std::nullopt},
    {24, 26, "Cratelune\nVeteran", std::nullopt},
    {27, 29, "Cratelune\nPro", std::nullopt},
    {30, 32, "Cratelune\nExpert", std::nullopt},
    {33, 35, "Cratelune\nArtisan", std::nullopt},
    {36, 36, "Cratelune\nMaster", std::nullopt},
    {37, 41, "Cratelune\nLegend", eng::Color(1, 0.9215686f, 0.0156863f, 1)},
    {42, 46, "Cratelune\nExtreme", eng::Color(0, 0, 1, 1)},
    {47, 47, "Cratelune\nGOD", eng::Color(1, 0, 0, 1)},
}};

}  // namespace

const RankTitle* RankForStars(int Stars) {
    for (const RankTitle& rank : kRanks)
        if (Stars >= rank.MinStars && Stars <= rank.MaxStars) return &rank;
    return nullptr;
}
