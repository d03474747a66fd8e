#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/common/GridGeometry.h"
#include "game/common/SlotPanels.h"

class BlockShapeScript;
class SelectabilityGuruScript;
class ConveyorBeltScript;
class BusyScript;
class SkillScalerScript;
class PlayableShapeTriplerScript;
class GameOverScript;
class PlayableShapeScript;
class ShapeValueIntClass;
class SpecificShapeRotaterScript;
class SingleBoxDesignerClass;

// Owns the three slots under the board: fills the belt and the slots when a game starts, refills
// a slot from the belt's leftmost box, and makes the touch areas that pick the slot shapes up.
class NextShapeCreatorScript : public eng::Component {
public:
    static constexpr int kSlotCount = 3;
    static constexpr int kInitialBeltBoxes = 8;
    static constexpr float kFillPace = 0.25f;
    static constexpr float kRotaterY = ArtPixels(-159);
    static constexpr float kSingleRotaterSide = ArtPixels(64);
    // Answer of GetShapeReference for a slot that has no touch area.
    static constexpr int kNoShapeReference = 1000;

    std::array<eng::Vec3, kSlotCount> NextShapePlacementVecs{eng::Vec3{SlotPanels::SlotX[0], SlotPanels::SlotY, 0},
                                                             eng::Vec3{SlotPanels::SlotX[1], SlotPanels::SlotY, 0},
                                                             eng::Vec3{SlotPanels::SlotX[2], SlotPanels::SlotY, 0}};
    BlockShapeScript* _BlockShapeScript = nullptr;
    SelectabilityGuruScript* _SelectabilityGuruScript = nullptr;
    eng::Ref<ConveyorBeltScript> _ConveyorBeltScript;
    BusyScript* _BusyScript = nullptr;
    SkillScalerScript* _SkillScalerScript = nullptr;
    PlayableShapeTriplerScript* _PlayableShapeTriplerScript = nullptr;
    GameOverScript* _GameOverScript = nullptr;
    std::array<eng::Ref<PlayableShapeScript>, kSlotCount> _PlayableShapeScripts;
    std::vector<eng::Ref<SpecificShapeRotaterScript>> ClockwiseSpecificShapeRotaterScripts;
    // Only in the two-area layout.
    std::optional<std::vector<eng::Ref<SpecificShapeRotaterScript>>> AntiClockwiseSpecificShapeRotaterScripts;
    bool SingleBoxRotationSquare = true;
    std::array<bool, kSlotCount> LockedShapeBools{};
    bool Busy = false;
    bool ShapesAreBusy = false;
    std::shared_ptr<SingleBoxDesignerClass> _SingleBoxDesignerClass;

    void Awake() override;
    void Start() override;

    // Starts filling the belt and the slots; returns the belt at once, before the fill has run.
    // Without `deal` only the touch areas are made, for shapes that come from elsewhere.
    ConveyorBeltScript* CreateInitialNextShapes(eng::Object* baseUITrans,
                                                std::optional<std::array<bool, kSlotCount>> lockedShapeBools = {},
                                                bool deal = true);
    void SetScripts(ConveyorBeltScript* conveyorBeltScript);
    void CreateNextShape(int ArrayNumber, bool DestroyShape);
    // A new playable shape made from `record` flies from `from` into the slot.
    void PutShapeInSlot(int ArrayNumber, std::shared_ptr<ShapeValueIntClass> record, eng::Vec3 from);
    void CheckForTriples();
    void CheckIfAllSlotsAreEmpty();
    int GetShapeReference(int ArrayNumber) const;
    void SetActivenessOfRotators(bool ActiveBool);
    void CheckForBusyShapes();
    SingleBoxDesignerClass* GetSingleBoxDesignerClass() const { return _SingleBoxDesignerClass.get(); }

    eng::Routine CreateNextShapeRoutine(int ArrayNumber, bool DestroyShape);

private:
    eng::Routine CreateInitialNextShapesRoutine(eng::Object* baseUITrans, bool deal);
    eng::Routine CheckForBusyShapesRoutine();
    // Waits out one step of the initial fill; overshoot carries over to the next step.
    eng::Routine PaceRoutine(float& accumulator);
    SpecificShapeRotaterScript* CreateRotater(eng::Object* baseUITrans, eng::Vec3 position, bool colliderOn);
    // Points the slot's touch areas at the shape now in it.
    void SetUpRotaters(int ArrayNumber);
};
