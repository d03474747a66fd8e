#pragma once
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"

class BoxEvolutionScript;
class BoxCheckerScript;
class BoxDropScript;
class SkillScalerScript;
class PlayableShapeTriplerScript;
class GameTowerScript;
class ChancellorOfTheBoxCheckerScript;
class ValidPlacementScript;

// Folds the busy flags of everything that changes the board into BUSY, and clears flags that stay
// raised: after 5 s of an unbroken busy board in a moving game it clears them one by one, under a
// banner, until the board is free.
class BusyScript : public eng::Component {
public:
    static constexpr float kStuckSeconds = 5.f;
    static constexpr float kRepairPause = 0.1f;

    BoxEvolutionScript* _BoxEvolutionScript = nullptr;
    BoxCheckerScript* _BoxCheckerScript = nullptr;
    BoxDropScript* _BoxDropScript = nullptr;
    SkillScalerScript* _SkillScalerScript = nullptr;
    PlayableShapeTriplerScript* _PlayableShapeTriplerScript = nullptr;
    GameTowerScript* _GameTowerScript = nullptr;
    ChancellorOfTheBoxCheckerScript* _ChancellorOfTheBoxCheckerScript = nullptr;
    ValidPlacementScript* _ValidPlacementScript = nullptr;
    bool BUSY = true;
    float WaitTime = 0;
    bool Fixing = false;
    int RepairsStarted = 0;  // how often the watchdog had to step in

    void Awake() override;
    void Update() override;
    void SetBUSY();

private:
    eng::Routine FixingBusyScriptRoutine();
    void LogRaisedFlags() const;
    // Clears one flag and recomputes; true when the board is free again.
    bool ClearAndCheck(bool& flag);
};
