#pragma once
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "game/common/GridGeometry.h"

class BaseUIScript;
class ConveyorBeltScript;
class BlockShapeScript;
class SkillScalerScript;
class BusyScript;
class GameOverScript;
class NextShapeCreatorScript;
class ClassicInGameLevelingScript;
class ScoreScript;
class BoxCheckerScript;
class BoxDownButtonScript;

// Creates the score display and the conveyor belt on the board and wires them up; the first
// tutorial also gets the drop-box button.
class UIKeeperScript : public eng::Component {
public:
    static constexpr eng::Vec3 kScorePosition{ArtPixels(-73), ArtPixels(198), 0};
    static constexpr eng::Vec3 kBeltPosition{ArtPixels(-99), ArtPixels(-223), 0};
    static constexpr eng::Vec3 kBoxDownButtonPosition{1.5f, 3.5f, 0};

    eng::Ref<ConveyorBeltScript> _ConveyorBeltScript;
    eng::Ref<ScoreScript> _ScoreScript;
    eng::Ref<BoxDownButtonScript> _BoxDownButtonScript;  // "Tutorial00" only
    BoxCheckerScript* _BoxCheckerScript = nullptr;
    BlockShapeScript* _BlockShapeScript = nullptr;
    SkillScalerScript* _SkillScalerScript = nullptr;
    BusyScript* _BusyScript = nullptr;
    GameOverScript* _GameOverScript = nullptr;
    NextShapeCreatorScript* _NextShapeCreatorScript = nullptr;
    ClassicInGameLevelingScript* _ClassicInGameLevelingScript = nullptr;

    void Awake() override;
    void CreateUI(BaseUIScript* baseUIScript);

private:
    void CreateBoxDownButton();
};
