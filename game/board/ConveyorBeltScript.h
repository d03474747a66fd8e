#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/GridGeometry.h"

class BlockShapeScript;
class SkillScalerScript;
class BusyScript;
class GameOverScript;
class WarningUIScript;
class ConveyorBoxScript;
class ShapeValueIntClass;

// The queue of upcoming shapes and the game's clock: a timer adds boxes, the slots take the
// leftmost one, and a box due on a full belt ends the game.
class ConveyorBeltScript : public eng::Component {
public:
    // Half a grid step between neighbouring boxes.
    static constexpr float kBoxSpacing = Grid::HalfStep;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kRefillPace = 0.25f;
    static constexpr float kClearPause = 0.1f;
    static constexpr int kMaxFixedRefill = 10;
    static constexpr int kEmptiedBeltBonus = 25;
    static constexpr int kMarathonUpgradesPerRefilledBox = 10;

    eng::Ref<BlockShapeScript> _BlockShapeScript;
    eng::Ref<SkillScalerScript> _SkillScalerScript;
    eng::Ref<BusyScript> _BusyScript;
    eng::Ref<GameOverScript> _GameOverScript;
    eng::Ref<WarningUIScript> _WarningUIScript;
    eng::SpriteRenderer* ConveyorBeltSR = nullptr;
    eng::Object* ConverorBeltTrans = nullptr;
    eng::SpriteSet ConveyorBeltSprites;
    std::vector<eng::Ref<ConveyorBoxScript>> _ConveyorBoxScripts;  // leftmost first
    bool Busy = false;
    bool CreatingBunchOfNewBoxes = false;
    // Time gathered towards the next box; kept so that a resumed game adds it when this one would have.
    float TimerSeconds = 0;

    void Awake() override;

    void SetScripts(BlockShapeScript* blockShapeScript, SkillScalerScript* skillScalerScript, BusyScript* busyScript,
                    GameOverScript* gameOverScript);
    void StartTimer();
    // pego: template path of a special effect to attach, or empty.
    void CreateNewBox(std::shared_ptr<ShapeValueIntClass> shapeValueIntClass, const std::string& pego,
                      bool ByPassGameCheck);
    // The leftmost box, already breaking open and off the belt; null when the belt is empty.
    ConveyorBoxScript* BreakOpenMostLeftBox();
    void CreateSpecialBox(int ShapeType, int ClassicLevel);
    void ClearConveyorBoxes(int NumberToClear);
    // Takes the box off the belt unopened: it falls away at game over, and nothing may open it then.
    void ReleaseBox(ConveyorBoxScript* box);
    int BoxCount() const { return static_cast<int>(_ConveyorBoxScripts.size()); }

private:
    eng::Routine TimerRoutine();
    eng::Routine AfterBoxTakenRoutine();
    eng::Routine RefillEmptiedBeltRoutine();
    eng::Routine SlideBoxesRoutine();
    eng::Routine ClearConveyorBoxesRoutine(int numberToClear);
    ConveyorBoxScript* TakeMostLeftBox();
    void UpdateWarning();
    void AddFreshBox(int bonus);
};
