#pragma once
#include <array>
#include <cstdint>

#include "game/achievements/AchievementMasterScript.h"

// A player with `stars` collected stars, spread over the achievements, each of their levels
// reached, and `menuHandInt` guidance messages behind them. Call before the menu opens.
inline void GiveStars(int stars, int menuHandInt) {
    using AMS = AchievementMasterScript;
    static constexpr std::array<std::int32_t AMS::*, AMS::kNumberOfAchievements> shown = {
        &AMS::ShapesPlayedAwardInt,         &AMS::HiSccoreAwardInt,      &AMS::BoxesSmashedAwardInt,
        &AMS::DiamondBoxesSmashedAwardInt,  &AMS::StagesReachedAwardInt, &AMS::HighestScoreFromOneBoxAwardInt,
        &AMS::DiamondBoxesInOneRunAwardInt, &AMS::TotalPointsAwardInt,   &AMS::MarathonHiSccoreAwardInt,
        &AMS::TotalTimeInMarathonGamesInt};
    static constexpr std::array<std::int32_t AMS::*, AMS::kNumberOfAchievements> hidden = {
        &AMS::INTERNALShapesPlayedAwardInt,         &AMS::INTERNALHiSccoreAwardInt,
        &AMS::INTERNALBoxesSmashedAwardInt,         &AMS::INTERNALDiamondBoxesSmashedAwardInt,
        &AMS::INTERNALStagesReachedAwardInt,        &AMS::INTERNALHighestScoreFromOneBoxAwardInt,
        &AMS::INTERNALDiamondBoxesInOneRunAwardInt, &AMS::INTERNALTotalPointsAwardInt,
        &AMS::INTERNALMarathonHiSccoreAwardInt,     &AMS::INTERNALTotalTimeInMarathonGamesInt};
    AMS& achievements = *AMS::Instance;
    for (int tab = 0; tab < AMS::kNumberOfAchievements; ++tab) {
        const int starsHere = stars / AMS::kNumberOfAchievements + (tab < stars % AMS::kNumberOfAchievements ? 1 : 0);
        achievements.*shown[static_cast<std::size_t>(tab)] = 2 * starsHere;
        achievements.*hidden[static_cast<std::size_t>(tab)] = 2 * starsHere;
    }
    achievements.MenuHandInt = menuHandInt;
}
