#pragma once
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

class ConveyorBeltScript;
class BaseUIScript;
class SkillScalerScript;

// The single way a game ends. For now it only stops the game.
class GameOverScript : public eng::Component {
public:
    SkillScalerScript* _SkillScalerScript = nullptr;
    eng::Ref<ConveyorBeltScript> _ConveyorBeltScript;
    eng::Ref<BaseUIScript> _BaseUIScript;
    bool GameOverOccuring = false;  // from the first StartGameOver on

    void Awake() override;
    void SetScripts(ConveyorBeltScript* conveyorBeltScript, BaseUIScript* baseUIScript);
    void StartGameOver();
};
