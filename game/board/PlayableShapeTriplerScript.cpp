#include "game/board/PlayableShapeTriplerScript.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SingleBoxDesignerClass.h"
#include "game/board/SingleBoxScript.h"
#include "game/board/ValidPlacementScript.h"
#include "game/common/Modes.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"
#include "game/progression/SkillScalerScript.h"

namespace {
constexpr int kClassicLargeValue = 10;  // 10, 15, 20 and 25 points sit five references above
constexpr int kClassicLargeStep = 5;

int ClassicWorth(int v) { return v < kClassicLargeValue ? v : v - kClassicLargeStep; }

bool AllAlive(const std::array<eng::Ref<PlayableShapeScript>, 3>& shapes) {
    return std::all_of(shapes.begin(), shapes.end(), [](const auto& s) { return static_cast<bool>(s); });
}
}  // namespace

void PlayableShapeTriplerScript::Awake() {
    _NextShapeCreatorScript = GetComponent<NextShapeCreatorScript>();
    _SkillScalerScript = GetComponent<SkillScalerScript>();
    _ValidPlacementScript = GetComponent<ValidPlacementScript>();
}

bool PlayableShapeTriplerScript::CheckTwoBoolSets(const ShapeGrid& FirstBoolSet, const ShapeGrid& SecondBoolSet) {
    return FirstBoolSet == SecondBoolSet;
}

void PlayableShapeTriplerScript::CheckForTriple() {
    Slots shapes;
    for (int slot = 0; slot < NextShapeCreatorScript::kSlotCount; ++slot) {
        PlayableShapeScript* shape = _NextShapeCreatorScript->_PlayableShapeScripts[static_cast<std::size_t>(slot)].get();
        if (!shape || shape->Busy || shape->GetUpgradedBool() || shape->GetShapeReference() == 0) return;
        shapes[static_cast<std::size_t>(slot)] = shape;
    }
    const int reference = shapes[0]->GetShapeReference();
    if (shapes[1]->GetShapeReference() != reference || shapes[2]->GetShapeReference() != reference) return;
    for (const auto& shape : shapes) shape->Busy = true;
    StartRoutine(TripleRoutine(shapes));
}

ShapeGrid PlayableShapeTriplerScript::TripleValues(std::string_view mode, const ShapeGrid& occupied,
                                                   const std::array<const ShapeGrid*, 3>& values) const {
    const bool marathon = mode == Modes::Marathon;
    ShapeGrid merged(occupied.Width(), occupied.Height());
    for (int x = 0; x < occupied.Width(); ++x)
        for (int y = 0; y < occupied.Height(); ++y) {
            if (!occupied.At(x, y)) continue;
            int sum = 0;
            for (const ShapeGrid* grid : values) sum += marathon ? grid->At(x, y) : ClassicWorth(grid->At(x, y));
            merged.At(x, y) = std::min(sum, marathon ? kMarathonHighest : kClassicHighest);
        }
    if (!marathon) _OnlyOneMultiplierClass.MakeSureThereIsOnlyOneMultiplier(merged, 1);
    return merged;
}

eng::Routine PlayableShapeTriplerScript::TurnToMatchRoutine(eng::Ref<PlayableShapeScript> shape,
                                                            eng::Ref<PlayableShapeScript> model) {
    while (shape && model && !CheckTwoBoolSets(shape->OccupiedBools, model->OccupiedBools)) {
        shape->RotateShape(true);
        while (shape && shape->Rotating) co_await eng::NextFrame();
    }
}

eng::Routine PlayableShapeTriplerScript::TripleRoutine(Slots shapes) {
    // Only with AllowTripleTriple can a fresh triple turn up before the last merge has ended.
    co_await eng::WaitWhile([this] { return Busy; });
    Busy = true;
    co_await TurnToMatchRoutine(shapes[0], shapes[1]);
    co_await TurnToMatchRoutine(shapes[2], shapes[1]);
    if (!AllAlive(shapes)) {
        for (const auto& shape : shapes)
            if (shape) shape->Busy = false;
        Busy = false;
        co_return;
    }

    const ShapeGrid occupied = shapes[1]->OccupiedBools;
    const ShapeGrid merged = TripleValues(_SkillScalerScript->Mode, occupied,
                                          {&shapes[0]->GetValueInts(), &shapes[1]->GetValueInts(),
                                           &shapes[2]->GetValueInts()});
    for (int x = 0; x < occupied.Width(); ++x)
        for (int y = 0; y < occupied.Height(); ++y) {
            if (!occupied.At(x, y)) continue;
            if (!AllAlive(shapes)) break;
            MutateSingleBlock({shapes[0]->GetSingleBlockScript(x, y), shapes[1]->GetSingleBlockScript(x, y),
                               shapes[2]->GetSingleBlockScript(x, y)},
                              merged.At(x, y));
            co_await eng::WaitSeconds(kMutateGap);
        }
    co_await eng::WaitWhile([this] { return MutateCount > 0; });

    if (PlayableShapeScript* middle = shapes[1].get()) {
        if (!_SkillScalerScript->AllowTripleTriple) middle->SetUpgraded();
        middle->SetValueInts(merged);
        middle->Busy = false;
    }
    _NextShapeCreatorScript->CreateNextShape(0, true);
    _NextShapeCreatorScript->CreateNextShape(2, true);
    co_await eng::WaitWhile([this] { return SlotBusy(0) || SlotBusy(2); });
    Busy = false;
    _ValidPlacementScript->CheckIfThereIsAValidPlacement();
}

bool PlayableShapeTriplerScript::SlotBusy(int slot) const {
    const PlayableShapeScript* shape = _NextShapeCreatorScript->_PlayableShapeScripts[static_cast<std::size_t>(slot)].get();
    return shape && shape->Busy;
}

void PlayableShapeTriplerScript::MutateSingleBlock(const std::array<SingleBoxScript*, 3>& singleBoxScripts,
                                                   int NewValueReference) {
    StartRoutine(MutateSingleBlockRoutine({singleBoxScripts[0], singleBoxScripts[1], singleBoxScripts[2]},
                                          NewValueReference));
}

eng::Routine PlayableShapeTriplerScript::MutateSingleBlockRoutine(std::array<eng::Ref<SingleBoxScript>, 3> tiles,
                                                                  int NewValueReference) {
    ++MutateCount;
    SingleBoxScript* target = tiles[1].get();
    int flight = -1;
    for (std::size_t i : {std::size_t{0}, std::size_t{2}}) {
        SingleBoxScript* tile = tiles[i].get();
        if (!tile || !target) continue;
        eng::Object* trans = tile->SingleBlockTrans;
        // Leaving the small slot shape must not make the tile jump to full size.
        if (const eng::Object* shape = trans->Parent()) trans->LocalScale = trans->LocalScale * shape->LocalScale;
        trans->SetParent(nullptr);
        const int move = Mover::Instance().MoveToPointBounceY(trans, target->SingleBlockTrans->Position(),
                                                              kMutateFlightTime, i == 0 ? kMutateArc : -kMutateArc);
        if (i == 0) flight = move;
    }
    if (flight >= 0) co_await WhileTweenRuns(flight);

    if ((target = tiles[1].get())) {
        target->ValueReference = NewValueReference;
        target->DesignBlock(SingleBoxDesignerClass::Standard);
        eng::Templates::Create(UpgradeTileGO, target->SingleBlockTrans->Position(), nullptr);
    }
    for (std::size_t i : {std::size_t{0}, std::size_t{2}})
        if (SingleBoxScript* tile = tiles[i].get()) {
            tile->CashInLoot();
            eng::Destroy(tile->GetObject());
        }
    if ((target = tiles[1].get()))
        co_await WhileTweenRuns(
            Mover::Instance().BoinkToSize(target->SingleBlockTrans, {1, 1, 1}, kMutateBoinkTime, 1.25f, 0.5f));
    --MutateCount;
}
