#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "game/common/AssetNames.h"

namespace eng {
class Object;
}
class BaseUIScript;
class BigBoxScript;
class BoxCheckerScript;
class BusyScript;
class ConveyorBeltScript;
class ConveyorBoxScript;
class GameObjectiveScript;
class NextShapeCreatorScript;
class PlayableShapeScript;
class SelectabilityGuruScript;
class SkillScalerScript;

// The single way a game ends: the one continue offer of a person's game, then the board coming
// apart, the statistics and the save, and the hand-over to the game-over screen.
class GameOverScript : public eng::Component {
public:
    // Up to this many shapes played, a game ends without the offer.
    static constexpr int kShapesBeforeContinue = 10;
    static constexpr float kPause = 0.1f;
    static constexpr float kBeforeBoardDrops = 0.5f;
    static constexpr float kFallSpeed = 0;
    static constexpr float kFallAcceleration = 1;
    static constexpr float kFallTopSpeed = 10;
    static constexpr float kHopSeconds = 0.25f;

    BoxCheckerScript* _BoxCheckerScript = nullptr;
    SelectabilityGuruScript* _SelectabilityGuruScript = nullptr;
    NextShapeCreatorScript* _NextShapeCreatorScript = nullptr;
    eng::Ref<ConveyorBeltScript> _ConveyorBeltScript;
    GameObjectiveScript* _GameObjectiveScript = nullptr;
    BusyScript* _BusyScript = nullptr;
    eng::Ref<BaseUIScript> _BaseUIScript;
    SkillScalerScript* _SkillScalerScript = nullptr;
    std::string GameOverScreenGO = AssetNames::Templates::GameOverScreenGO;
    float BottomY = -6.5f;          // below the visible board
    bool GameOverOccuring = false;  // from the first StartGameOver until a continue resumes play

    void Awake() override;
    void SetScripts(ConveyorBeltScript* conveyorBeltScript, BaseUIScript* baseUIScript);
    void StartGameOver();
    void ActualGameOver();

private:
    eng::Routine GameOverRoutine(std::vector<eng::Ref<BigBoxScript>> boxes,
                                 std::vector<eng::Ref<ConveyorBoxScript>> beltBoxes,
                                 std::vector<eng::Ref<PlayableShapeScript>> slots);
    eng::Routine FallBeltBoxes(std::vector<eng::Ref<ConveyorBoxScript>> beltBoxes);
    eng::Routine SmashBoxes(std::vector<eng::Ref<BigBoxScript>> boxes);
    eng::Routine FallLooseTiles();
    eng::Routine FallSlotShapes(std::vector<eng::Ref<PlayableShapeScript>> slots);
    void DropSingleThingAndBounce(eng::Object* DroppyTrans);
    eng::Routine DropSingleThingAndBounceRoutine(eng::Ref<eng::Object> DroppyTrans);
};
