#include "game/achievements/ObjectiveWatchers.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "game/achievements/GameObjectiveScript.h"
#include "game/persistence/GlobalScript.h"

namespace {

// Lifetime statistics as stored before this game; none yet counts as zero.
template <class T>
double Lifetime(T GlobalScript::*stat) {
    return GlobalScript::Instance ? static_cast<double>(GlobalScript::Instance->*stat) : 0.0;
}

std::string After(const std::string& target, const char* text) { return target + text; }

const ObjectiveWatcher kShapesPlayed{
    0,
    {200, 500, 2000, 5000, 10000},
    [](const GameObjectiveScript& g) { return Lifetime(&GlobalScript::TotalShapesPlayed) + g.ShapesPlayed; },
    [](const std::string& t) { return After(t, " Shapes Played"); },
};

const ObjectiveWatcher kClassicHiscore{
    1,
    {250, 2500, 25000, 250000, 2500000},
    [](const GameObjectiveScript& g) { return static_cast<double>(g.GameScore()); },
    [](const std::string& t) { return "Hiscore of " + t + " Reached"; },
};

const ObjectiveWatcher kBoxesSmashed{
    2,
    {50, 125, 500, 1250, 2500},
    [](const GameObjectiveScript& g) { return Lifetime(&GlobalScript::TotalBoxes) + g.TotalBoxesCollected; },
    [](const std::string& t) { return After(t, " Boxes Smashed"); },
};

const ObjectiveWatcher kDiamondBoxesSmashed{
    3,
    {2, 5, 10, 25, 50},
    [](const GameObjectiveScript& g) {
        return Lifetime(&GlobalScript::TotalDiamondBoxes) + g.DiamondBoxesCollected;
    },
    [](const std::string& t) { return After(t, " Diamond Boxes Smashed"); },
};

const ObjectiveWatcher kStagesReached{
    4,
    {2, 3, 4},
    [](const GameObjectiveScript& g) { return static_cast<double>(g.StageReached()); },
    [](const std::string& t) -> std::string {
        if (t == "2") return "You have reached the Jungle... welcome";
        if (t == "3") return "You have reached the City";
        return "You have reached the Factory";
    },
};

// The two lifetime records are kept current during play, so they are read alone.
const ObjectiveWatcher kHighestScoreFromOneBox{
    5,
    {125, 1250, 12500, 125000, 1250000},
    [](const GameObjectiveScript&) { return Lifetime(&GlobalScript::HighestScoreFromOneBox); },
    [](const std::string& t) { return After(t, " Points from one box"); },
};

const ObjectiveWatcher kDiamondBoxesInOneRun{
    6,
    {1, 2, 3, 4},
    [](const GameObjectiveScript&) { return Lifetime(&GlobalScript::HighestNumberOfDiamondBoxesInOneGame); },
    [](const std::string& t) -> std::string {
        if (t == "1") return "First Diamond Box Collected";
        return After(t, " Diamond Boxes Collected in one run");
    },
};

const ObjectiveWatcher kTotalPoints{
    7,
    {2500, 25000, 250000, 2500000, 25000000},
    [](const GameObjectiveScript& g) { return Lifetime(&GlobalScript::TotalPointsCollected) + g.GameScore(); },
    [](const std::string& t) { return After(t, " Points collected in total"); },
};

const ObjectiveWatcher kMarathonHiscore{
    8,
    {2500, 25000, 250000, 2500000, 25000000},
    [](const GameObjectiveScript& g) { return static_cast<double>(g.GameScore()); },
    [](const std::string& t) { return "Marathon Hiscore of " + t + " Reached"; },
};

// Seconds are summed as the game keeps them, in float.
const ObjectiveWatcher kMarathonTime{
    9,
    {3600, 7200, 10800, 14400, 18000},
    [](const GameObjectiveScript& g) {
        const float before = GlobalScript::Instance ? GlobalScript::Instance->TotalTimePlayedInMarathon : 0.0f;
        return static_cast<double>(before + g.GameTime());
    },
    [](const std::string& t) { return "Played " + t + " Seconds in Marathon Mode"; },
};

constexpr std::array<const ObjectiveWatcher*, 8> kClassic = {
    &kShapesPlayed,  &kClassicHiscore,         &kBoxesSmashed,         &kDiamondBoxesSmashed,
    &kStagesReached, &kHighestScoreFromOneBox, &kDiamondBoxesInOneRun, &kTotalPoints,
};

constexpr std::array<const ObjectiveWatcher*, 9> kMarathon = {
    &kShapesPlayed,           &kMarathonHiscore,      &kBoxesSmashed, &kDiamondBoxesSmashed, &kStagesReached,
    &kHighestScoreFromOneBox, &kDiamondBoxesInOneRun, &kTotalPoints,  &kMarathonTime,
};

}  // namespace

bool ObjectiveWatcher::TargetFor(int awardCounter, double& target) const {
    if (awardCounter < 0 || awardCounter % 2 != 0) return false;
    const auto level = static_cast<std::size_t>(awardCounter / 2);
    if (level >= Targets.size()) return false;
    target = Targets[level];
    return true;
}

std::string ObjectiveWatcher::MessageFor(double target) const {
    return Message(std::to_string(static_cast<std::int64_t>(std::llround(target))));
}

std::span<const ObjectiveWatcher* const> ClassicWatchers() { return kClassic; }
std::span<const ObjectiveWatcher* const> MarathonWatchers() { return kMarathon; }
