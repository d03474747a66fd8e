#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "game/common/AssetNames.h"

class ClassicInGameLevelingScript;
class ScoreScript;
class SkillScalerScript;
struct ObjectiveWatcher;

// Counters of one game (shapes played, boxes smashed by kind, the best score from one box), the
// achievement watchers of a scored game, and the game's share of the lifetime statistics.
class GameObjectiveScript : public eng::Component {
public:
    // Boxes shown at once stack downwards from the first one's place.
    static constexpr float kFirstBoxY = 4.0f;
    static constexpr float kBoxSpacing = 1.5f;
    static constexpr float kBoxZ = 10.0f;
    static constexpr int kMessageLineLength = 20;

    std::string AchievementCompleteGO = AssetNames::Templates::AchievementCompleteGO;
    SkillScalerScript* _SkillScalerScript = nullptr;
    std::int32_t OJCompletesInPlay = 0;
    eng::Ref<ScoreScript> _ScoreScript;
    ClassicInGameLevelingScript* _ClassicInGameLevelingScript = nullptr;
    std::int32_t WoodenBoxesCollected = 0;
    std::int32_t SteelBoxesCollected = 0;
    std::int32_t RedBoxesCollected = 0;
    std::int32_t DiamondBoxesCollected = 0;
    std::int32_t ShapesPlayed = 0;
    std::int32_t TotalBoxesCollected = 0;
    std::int32_t HighestScoreFromOneBox = 0;

    void Awake() override;

    void AddShape() { ++ShapesPlayed; }
    int GetShapesPlayed() const { return ShapesPlayed; }

    // A smashed box, counted under the tier with that multiplier (none for a multiplier no tier has);
    // boxes the computer smashes do not count.
    void AddBox(const std::string& BigBoxName, int BoxMultiplier);
    void AddWoodenBox() { Count(WoodenBoxesCollected); }
    void AddSteelBox() { Count(SteelBoxesCollected); }
    void AddRedBox() { Count(RedBoxesCollected); }
    // Also keeps the lifetime record of diamond boxes in one game current.
    void AddDiamondBox();
    // Raises this game's best box score and, with it, the lifetime record.
    void CheckForHighestBoxScore(int BoxScore);

    // Keeps the score display and starts the watchers of a Classic or Marathon game the player plays.
    void SetUpObjectives(ScoreScript* scoreScript);
    void StartClassicAchievementsChecker();
    void StartMarathonAchievementsChecker();

    // Adds this game's figures to the lifetime statistics; the callers decide when it applies.
    void AddReleventStatsToGlobal();

    // Shows an objective-complete box below the ones still showing.
    void CreateOJCompleteGO(const std::string& AchievementString);
    void MinusOJComplete() { --OJCompletesInPlay; }

    // What the watchers measure in the game in progress.
    std::int32_t GameScore() const;
    std::int32_t StageReached() const;
    float GameTime() const;

private:
    void Count(std::int32_t& kind) {
        ++kind;
        ++TotalBoxesCollected;
    }
    bool GameInMotion() const;
    // Awards each level of one achievement as it is reached, until the game stops or no level is left.
    eng::Routine AchievementRoutine(const ObjectiveWatcher* watcher);
};
