#pragma once
#include <span>
#include <string>
#include <vector>

class GameObjectiveScript;

// One achievement as seen during play: what it measures, the target of each level still to reach
// (indexed by the hidden award counter / 2) and the message shown when a level is reached.
struct ObjectiveWatcher {
    int TabInt;  // the achievement, as the achievement master numbers it
    std::vector<double> Targets;
    double (*Measure)(const GameObjectiveScript&);
    std::string (*Message)(const std::string& target);

    // The target for that award counter; false when the counter names no level still to reach
    // (odd, negative, or every level reached).
    bool TargetFor(int awardCounter, double& target) const;
    // The message for that target, the target written as a plain whole number.
    std::string MessageFor(double target) const;
};

// The watchers of each scored mode, in the order they start.
std::span<const ObjectiveWatcher* const> ClassicWatchers();
std::span<const ObjectiveWatcher* const> MarathonWatchers();
