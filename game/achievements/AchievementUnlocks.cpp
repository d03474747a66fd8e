#include "game/achievements/AchievementUnlocks.h"

#include <array>

namespace {

struct FeatureUnlock {
    MenuFeature Feature;
    int MinStars;
    int MinMenuHandInt;
    bool NeedsLevelReached;
};

const std::array<FeatureUnlock, 8> kUnlocks = {{
    {MenuFeature::AchievementsButton, 0, 0, true},
    {MenuFeature::GameModeButton, 1, 0, false},
    {MenuFeature::RotationAndLeaderboard, 3, 2, false},
    {MenuFeature::StatisticsButton, 5, 3, false},
    {MenuFeature::CosmeticsTiles, 10, 4, false},
    {MenuFeature::CosmeticsTileValues, 15, 6, false},
    {MenuFeature::CosmeticsEmptySpaces, 20, 7, false},
    {MenuFeature::ComputerPlayerButton, 25, 7, false},
}};

}  // namespace

bool IsFeatureOffered(MenuFeature feature, int stars, int menuHandInt, bool anyLevelReached) {
    for (const FeatureUnlock& unlock : kUnlocks)
        if (unlock.Feature == feature)
            return stars >= unlock.MinStars && menuHandInt >= unlock.MinMenuHandInt &&
                   (anyLevelReached || !unlock.NeedsLevelReached);
    return false;
}
