#pragma once

// Menu features that the stars and the guidance sequence unlock one at a time.
enum class MenuFeature {
    AchievementsButton,
    GameModeButton,
    RotationAndLeaderboard,
    StatisticsButton,
    CosmeticsTiles,
    CosmeticsTileValues,
    CosmeticsEmptySpaces,
    ComputerPlayerButton,
};

// `anyLevelReached`: some achievement's hidden counter is above 0.
bool IsFeatureOffered(MenuFeature feature, int stars, int menuHandInt, bool anyLevelReached);
