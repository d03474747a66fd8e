#include "game/board/NextShapeCreatorScript.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "game/board/BlockShapeScript.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/ConveyorBoxScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/PlayableShapeTriplerScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/ShapeRotaterScript.h"
#include "game/board/SingleBoxDesignerClass.h"
#include "game/common/AssetNames.h"
#include "game/common/GridGeometry.h"
#include "game/gameover/GameOverScript.h"
#include "game/progression/GameTowerScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"
#include "game/setup/Master.h"

namespace {
// Rotation touch areas, in art pixels: x = 64 × slot + offset.
constexpr float kRotaterPixelsPerSlot = 64;
constexpr float kSingleRotaterOffset = -66;
constexpr float kAntiClockwiseRotaterOffset = -80;
constexpr float kClockwiseRotaterOffset = -48;

eng::Vec3 RotaterPosition(int slot, float offset) {
    return {ArtPixels(kRotaterPixelsPerSlot * static_cast<float>(slot) + offset), NextShapeCreatorScript::kRotaterY, 1};
}
}  // namespace

void NextShapeCreatorScript::Awake() {
    _BlockShapeScript = GetComponent<BlockShapeScript>();
    _SelectabilityGuruScript = GetComponent<SelectabilityGuruScript>();
    _BusyScript = GetComponent<BusyScript>();
    _SkillScalerScript = GetComponent<SkillScalerScript>();
    _PlayableShapeTriplerScript = GetComponent<PlayableShapeTriplerScript>();
    _GameOverScript = GetComponent<GameOverScript>();
}

void NextShapeCreatorScript::Start() {
    _SingleBoxDesignerClass = std::make_shared<SingleBoxDesignerClass>();
    _SingleBoxDesignerClass->SetUp(_SkillScalerScript);
}

ConveyorBeltScript* NextShapeCreatorScript::CreateInitialNextShapes(
    eng::Object* baseUITrans, std::optional<std::array<bool, kSlotCount>> lockedShapeBools, bool deal) {
    LockedShapeBools = lockedShapeBools.value_or(std::array<bool, kSlotCount>{});
    Busy = true;
    StartRoutine(CreateInitialNextShapesRoutine(baseUITrans, deal));
    return _ConveyorBeltScript.get();
}

void NextShapeCreatorScript::SetScripts(ConveyorBeltScript* conveyorBeltScript) {
    _ConveyorBeltScript = conveyorBeltScript;
}

SpecificShapeRotaterScript* NextShapeCreatorScript::CreateRotater(eng::Object* baseUITrans, eng::Vec3 position,
                                                                  bool colliderOn) {
    auto* rotater = eng::Templates::Create(AssetNames::Templates::SpecificShapeRotaterGO, position, baseUITrans)
                        ->GetComponent<SpecificShapeRotaterScript>();
    rotater->SetBoxCollider(colliderOn);
    return rotater;
}

eng::Routine NextShapeCreatorScript::PaceRoutine(float& accumulator) {
    accumulator -= kFillPace;
    while (accumulator < kFillPace) {
        accumulator += eng::Time::DeltaTime();
        co_await eng::NextFrame();
    }
}

eng::Routine NextShapeCreatorScript::CreateInitialNextShapesRoutine(eng::Object* baseUITrans, bool deal) {
    SingleBoxRotationSquare = Master::Instance->SingleBoxRotationSquare;
    _PlayableShapeScripts = {};
    ClockwiseSpecificShapeRotaterScripts.clear();
    AntiClockwiseSpecificShapeRotaterScripts.reset();
    // A computer player's game shows the areas but they take no touches.
    const bool colliderOn = !_SkillScalerScript->AIModeOn;

    if (SingleBoxRotationSquare) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            auto* rotater = CreateRotater(baseUITrans, RotaterPosition(slot, kSingleRotaterOffset), colliderOn);
            rotater->GetComponent<eng::TouchArea>()->Size = {kSingleRotaterSide, kSingleRotaterSide};
            ClockwiseSpecificShapeRotaterScripts.emplace_back(rotater);
        }
    } else {
        AntiClockwiseSpecificShapeRotaterScripts.emplace();
        for (int slot = 0; slot < kSlotCount; ++slot) {
            AntiClockwiseSpecificShapeRotaterScripts->emplace_back(
                CreateRotater(baseUITrans, RotaterPosition(slot, kAntiClockwiseRotaterOffset), colliderOn));
            ClockwiseSpecificShapeRotaterScripts.emplace_back(
                CreateRotater(baseUITrans, RotaterPosition(slot, kClockwiseRotaterOffset), colliderOn));
        }
    }

    // A tower game deals its own shapes, as many as it has up to a full first belt.
    GameTowerScript* tower = _SkillScalerScript->TowerMode ? GetComponent<GameTowerScript>() : nullptr;
    const int boxes = !deal ? 0 : tower ? std::min(kInitialBeltBoxes, tower->ShapesLeft()) : kInitialBeltBoxes;
    float accumulator = 0;
    for (int i = 0; i < boxes; ++i) {
        // The game is not in motion yet, so these boxes must bypass the belt's check.
        _ConveyorBeltScript->CreateNewBox(tower ? tower->TakeNextShape() : _BlockShapeScript->GetEntireShapeClass(0),
                                          {}, true);
        co_await PaceRoutine(accumulator);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        ClockwiseSpecificShapeRotaterScripts[static_cast<std::size_t>(slot)]->Locked =
            LockedShapeBools[static_cast<std::size_t>(slot)];
        if (!deal) continue;
        CreateNextShape(slot, true);
        SetUpRotaters(slot);
        co_await PaceRoutine(accumulator);
    }
    Busy = false;
}

void NextShapeCreatorScript::CreateNextShape(int ArrayNumber, bool DestroyShape) {
    StartRoutine(CreateNextShapeRoutine(ArrayNumber, DestroyShape));
}

eng::Routine NextShapeCreatorScript::CreateNextShapeRoutine(int ArrayNumber, bool DestroyShape) {
    const auto slot = static_cast<std::size_t>(ArrayNumber);
    if (slot >= ClockwiseSpecificShapeRotaterScripts.size()) co_return;
    if (ClockwiseSpecificShapeRotaterScripts[slot]->Locked) {
        _PlayableShapeScripts[slot].Reset();
        co_return;
    }
    if (_PlayableShapeScripts[slot] && DestroyShape) {
        eng::Destroy(_PlayableShapeScripts[slot]->GetObject());
        _PlayableShapeScripts[slot].Reset();
    }

    eng::Ref<ConveyorBoxScript> box = _ConveyorBeltScript->BreakOpenMostLeftBox();
    if (!_SkillScalerScript->SetNumberOfBoxes) {
        // An empty belt: keep asking each frame until the timer or a refill brings a box. The
        // belt goes with the board at game over, and the wait with it.
        while (!box && _ConveyorBeltScript) {
            box = _ConveyorBeltScript->BreakOpenMostLeftBox();
            co_await eng::NextFrame();
        }
    }
    if (!box) co_return;

    PutShapeInSlot(ArrayNumber, box->GetShapeValueClassInt(), box->GetTrans()->Position());
}

void NextShapeCreatorScript::PutShapeInSlot(int ArrayNumber, std::shared_ptr<ShapeValueIntClass> record,
                                            eng::Vec3 from) {
    const auto slot = static_cast<std::size_t>(ArrayNumber);
    PlayableShapeScript* shape = _BlockShapeScript->CreatePlayableShape(from.x, from.y, from.z);
    _PlayableShapeScripts[slot] = shape;
    shape->ArrayNumber = ArrayNumber;
    shape->SummonPlayableShape(std::move(record), _SelectabilityGuruScript, _SingleBoxDesignerClass, _BusyScript,
                               _SkillScalerScript, this, 0, NextShapePlacementVecs[slot], false);
    SetUpRotaters(ArrayNumber);
}

void NextShapeCreatorScript::SetUpRotaters(int ArrayNumber) {
    const auto slot = static_cast<std::size_t>(ArrayNumber);
    PlayableShapeScript* shape = _PlayableShapeScripts[slot].get();
    if (AntiClockwiseSpecificShapeRotaterScripts)
        (*AntiClockwiseSpecificShapeRotaterScripts)[slot]->SetUp(shape, false);
    ClockwiseSpecificShapeRotaterScripts[slot]->SetUp(shape, true);
}

void NextShapeCreatorScript::CheckForTriples() { _PlayableShapeTriplerScript->CheckForTriple(); }

void NextShapeCreatorScript::CheckIfAllSlotsAreEmpty() {
    for (const auto& shape : _PlayableShapeScripts)
        if (shape) return;
    _GameOverScript->StartGameOver();
}

int NextShapeCreatorScript::GetShapeReference(int ArrayNumber) const {
    const auto slot = static_cast<std::size_t>(ArrayNumber);
    if (slot >= ClockwiseSpecificShapeRotaterScripts.size() || !ClockwiseSpecificShapeRotaterScripts[slot])
        return kNoShapeReference;
    // The slot's last shape is gone once it was played; nothing waits there to be named.
    PlayableShapeScript* shape = ClockwiseSpecificShapeRotaterScripts[slot]->_PlayableShapeScript.get();
    return shape ? shape->GetShapeReference() : kNoShapeReference;
}

void NextShapeCreatorScript::SetActivenessOfRotators(bool ActiveBool) {
    for (const auto& rotater : ClockwiseSpecificShapeRotaterScripts) rotater->SetBoxCollider(ActiveBool);
    if (AntiClockwiseSpecificShapeRotaterScripts)
        for (const auto& rotater : *AntiClockwiseSpecificShapeRotaterScripts) rotater->SetBoxCollider(ActiveBool);
}

void NextShapeCreatorScript::CheckForBusyShapes() {
    ShapesAreBusy = true;
    StartRoutine(CheckForBusyShapesRoutine());
}

eng::Routine NextShapeCreatorScript::CheckForBusyShapesRoutine() {
    while (ShapesAreBusy) {
        co_await eng::NextFrame();
        ShapesAreBusy = false;
        for (const auto& shape : _PlayableShapeScripts)
            if (shape && shape->Busy) ShapesAreBusy = true;
    }
}
