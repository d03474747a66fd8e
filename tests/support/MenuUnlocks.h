#pragma once
#include <array>
#include <cstdint>

#include "game/achievements/AchievementMasterScript.h"

// An achievement's shown counter S and hidden counter H, by TabInt.
inline std::int32_t& ShownAward(int tab) {
    using AMS = AchievementMasterScript;
    static constexpr std::array<std::int32_t AMS::*, AMS::kNumberOfAchievements> shown = {
        &AMS::ShapesPlayedAwardInt,         &AMS::HiSccoreAwardInt,      &AMS::BoxesSmashedAwardInt,
        &AMS::DiamondBoxesSmashedAwardInt,  &AMS::StagesReachedAwardInt, &AMS::HighestScoreFromOneBoxAwardInt,
        &AMS::DiamondBoxesInOneRunAwardInt, &AMS::TotalPointsAwardInt,   &AMS::MarathonHiSccoreAwardInt,
        &AMS::TotalTimeInMarathonGamesInt};
    return AMS::Instance->*shown.at(static_cast<std::size_t>(tab));
}
inline std::int32_t& HiddenAward(int tab) {
    using AMS = AchievementMasterScript;
    static constexpr std::array<std::int32_t AMS::*, AMS::kNumberOfAchievements> hidden = {
        &AMS::INTERNALShapesPlayedAwardInt,         &AMS::INTERNALHiSccoreAwardInt,
        &AMS::INTERNALBoxesSmashedAwardInt,         &AMS::INTERNALDiamondBoxesSmashedAwardInt,
        &AMS::INTERNALStagesReachedAwardInt,        &AMS::INTERNALHighestScoreFromOneBoxAwardInt,
        &AMS::INTERNALDiamondBoxesInOneRunAwardInt, &AMS::INTERNALTotalPointsAwardInt,
        &AMS::INTERNALMarathonHiSccoreAwardInt,     &AMS::INTERNALTotalTimeInMarathonGamesInt};
    return AMS::Instance->*hidden.at(static_cast<std::size_t>(tab));
}

// A player with `stars` collected stars, spread over the achievements, each of their levels
// reached, and `menuHandInt` guidance messages behind them. Call before the menu opens.
inline void GiveStars(int stars, int menuHandInt) {
    using AMS = AchievementMasterScript;
    for (int tab = 0; tab < AMS::kNumberOfAchievements; ++tab) {
        const int starsHere = stars / AMS::kNumberOfAchievements + (tab < stars % AMS::kNumberOfAchievements ? 1 : 0);
        ShownAward(tab) = 2 * starsHere;
        HiddenAward(tab) = 2 * starsHere;
    }
    AMS::Instance->MenuHandInt = menuHandInt;
}
