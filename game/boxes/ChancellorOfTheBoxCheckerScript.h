#pragma once
#include "engine/core/Component.h"

class SkillScalerScript;
class BoxEvolutionScript;
class BoxCheckerScript;
class NextShapeCreatorScript;
class GameTowerScript;

// Runs the box checks after a move in their fixed order: the tower's rows (tower games), growth,
// detection, growth again (and, with the computer playing, a wait for the slots); busy while they run.
class ChancellorOfTheBoxCheckerScript : public eng::Component {
public:
    SkillScalerScript* _SkillScalerScript = nullptr;
    BoxEvolutionScript* _BoxEvolutionScript = nullptr;
    BoxCheckerScript* _BoxCheckerScript = nullptr;
    NextShapeCreatorScript* _NextShapeCreatorScript = nullptr;
    GameTowerScript* _GameTowerScript = nullptr;
    bool Busy = false;

    void Awake() override;
    // Starts the sequence; a call while it runs is dropped. CheckTower asks for the tower's next
    // rows first, in tower games.
    void CheckAllBoxRelatedThings(bool CheckTower);

private:
    eng::Routine CheckAllBoxRelatedThingsRoutine(bool CheckTower);
};
