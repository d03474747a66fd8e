#pragma once
#include <string>
#include <vector>

#include "game/achievements/AchievementMasterScript.h"

// One step of the main menu's guidance sequence.
struct GuidanceStep {
    enum class Needs { Nothing, LevelReached, Stars };
    Needs Condition;
    int MinStars;
    std::string Text;
    eng::Vec3 Position;
    std::vector<GuidanceArrow> Arrows;
};

// The step for a MenuHandInt, or null once the sequence is through.
const GuidanceStep* GuidanceStepAt(int MenuHandInt);
// Shown once, outside the sequence, when the first star is there.
const GuidanceStep& ModeButtonGuidance();
