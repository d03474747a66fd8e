#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

class CrateluneMasterScript;
class GlobalScript;

// The ladder of one achievement and how the achievement menu words it.
struct AchievementLevels {
    std::vector<int> Thresholds;           // what the measure must reach, level 1 to last
    std::vector<std::string> TargetTexts;  // one per level, chosen by S / 2
    std::string CompleteText;
    std::string CompleteSuffix;               // after the measure once every star is collected
    std::string ThresholdSuffix;              // after "/" and the next threshold
    std::vector<std::string> ProgressNames;   // shown instead of numbers, one per level
    bool MeasureInSeconds = false;            // written padded to five digits
    // The value shown as progress; null when the achievement shows none.
    double (*Measure)(const GlobalScript&, const CrateluneMasterScript&) = nullptr;

    int LevelCount() const { return static_cast<int>(Thresholds.size()); }
    // S once every star is collected.
    int MaxAward() const { return 2 * LevelCount(); }
};

// TabInt must be 0..9.
const AchievementLevels& LevelsOf(int TabInt);

// Where the collected stars sit on a tab, for a star base holding `levelCount` stars.
const std::vector<eng::Vec3>& StarPositionsFor(int levelCount);
