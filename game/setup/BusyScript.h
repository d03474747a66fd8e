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
// raised: after 5 s in a moving game with the same flags raised all along, it clears them one by
// one, under a banner, until the board is free. A change in which flags are raised means the board
// is still working (a triple, then a drop, then a box...), so it starts the count again.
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
    int RepairsStarted = 0;    // how often the watchdog had to step in
    unsigned RaisedFlags = 0;  // one bit a source, as last seen by the watchdog

    void Awake() override;
    void Update() override;
    void SetBUSY();

private:
    eng::Routine FixingBusyScriptRoutine();
    unsigned ReadRaisedFlags() const;
    void LogRaisedFlags() const;
    // Clears one flag and recomputes; true when the board is free again.
    bool ClearAndCheck(bool& flag);
};
