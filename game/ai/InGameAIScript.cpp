#include "game/ai/InGameAIScript.h"

#include <cstddef>

#include "engine/core/Routine.h"
#include "game/ai/BoardSnapshot.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/ValidPlacementScript.h"
#include "game/boxes/BigBoxScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/ChancellorOfTheBoxCheckerScript.h"
#include "game/common/GridGeometry.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"

namespace {
constexpr int kSlots = NextShapeCreatorScript::kSlotCount;
static_assert(kSlots == AISearch::kSlots);
}  // namespace

void InGameAIScript::Awake() {
    _ChancellorOfTheBoxCheckerScript = GetComponent<ChancellorOfTheBoxCheckerScript>();
    _SelectabilityGuruScript = GetComponent<SelectabilityGuruScript>();
    _BoxCheckerScript = GetComponent<BoxCheckerScript>();
    _NextShapeCreatorScript = GetComponent<NextShapeCreatorScript>();
    _BusyScript = GetComponent<BusyScript>();
    _SkillScalerScript = GetComponent<SkillScalerScript>();
    _ValidPlacementScript = GetComponent<ValidPlacementScript>();
}

void InGameAIScript::StartAI() { StartRoutine(GetBestAIMove()); }

eng::Routine InGameAIScript::GetBestAIMove() {
    while (_SkillScalerScript->GameInMotion && _SkillScalerScript->AIModeOn) {
        co_await eng::WaitSeconds(TimeBetweenEachMove);
        co_await eng::WaitWhile([this] { return _SkillScalerScript->GamePaused; });
        switch (CheckIfThereAreAnyValidPlacements()) {
            case kDropBoard: StartRoutine(BoxDropRoutine()); break;
            case kSmashBox: StartRoutine(SmashBoxesRoutine()); break;
            default: StartRoutine(PlacePieceRoutine(SearchBestMove())); break;
        }
        co_await eng::NextFrame();
        co_await eng::WaitWhile([this] { return Busy; });
    }
}

int InGameAIScript::CheckIfThereAreAnyValidPlacements() const {
    if (Snapshot().AnyShapeFits()) return kShapeFits;
    return _BoxCheckerScript->BigBoxList.empty() ? kDropBoard : kSmashBox;
}

AISearch InGameAIScript::Snapshot() const { return BoardSnapshot(*_SelectabilityGuruScript, *_NextShapeCreatorScript); }

AIPieceDetermineClass InGameAIScript::SearchBestMove() {
    CurrentHighestScore = 0;
    return Snapshot().BestMove(CurrentHighestScore);
}

std::optional<AIPieceDetermineClass> InGameAIScript::GetHighestAIScore(int X, int Y, int PlaceNumber,
                                                                       int NumberOfSides) {
    const AISearch search = Snapshot();
    return search.BestTurnAt(X, Y, PlaceNumber, search.Outline(PlaceNumber, NumberOfSides), CurrentHighestScore);
}

int InGameAIScript::GetNumberOfSidesOnAPiece(int PlaceNumber) const {
    const PlayableShapeScript* shape =
        _NextShapeCreatorScript->_PlayableShapeScripts[static_cast<std::size_t>(PlaceNumber)].get();
    return shape ? AIShapeMasks(shape->OccupiedBools).perimeter : 0;
}

eng::Routine InGameAIScript::WaitForCheckSequence() {
    co_await eng::WaitWhile([this] { return _ChancellorOfTheBoxCheckerScript->Busy; });
}

eng::Routine InGameAIScript::PlacePieceRoutine(AIPieceDetermineClass candidate) {
    Busy = true;
    co_await WaitForCheckSequence();
    const eng::Ref<PlayableShapeScript> shape =
        _NextShapeCreatorScript->_PlayableShapeScripts[static_cast<std::size_t>(candidate.PlaceNumber)];
    for (int turn = 0; turn < candidate.NumberOfRotations && shape; ++turn) {
        shape->InstantRotateShape(true);
        co_await eng::WaitSeconds(TimeBetweenEachRotation);
    }
    // A slot emptied meanwhile (game over cleared it) leaves nothing to place.
    if (shape) {
        shape->AIMoveToSpot(candidate, TimeForShapeToMoveToPlace);
        while (shape) co_await eng::NextFrame();
        co_await eng::WaitSeconds(TimeForShapeToMoveToPlace);
        co_await eng::WaitWhile([this] { return _SelectabilityGuruScript->Busy || _BusyScript->BUSY; });
        co_await WaitForCheckSequence();
        bool slotHolds = false;
        for (const auto& slot : _NextShapeCreatorScript->_PlayableShapeScripts) slotHolds = slotHolds || slot;
        if (slotHolds) co_await eng::WaitWhile([this] { return _NextShapeCreatorScript->Busy; });
    }
    Busy = false;
}

eng::Routine InGameAIScript::SmashBoxesRoutine() {
    Busy = true;
    co_await WaitForCheckSequence();
    if (!_BoxCheckerScript->BigBoxList.empty()) {
        const eng::Ref<BigBoxScript> box = _BoxCheckerScript->BigBoxList.front();
        if (box) box->AITap(TimeBetweenEachBoxTap);
        while (box) co_await eng::NextFrame();
    }
    co_await WaitForCheckSequence();
    Busy = false;
}

eng::Routine InGameAIScript::BoxDropRoutine() {
    Busy = true;
    _ValidPlacementScript->DropBoxes();
    co_await eng::WaitWhile([this] { return _ValidPlacementScript->DroppingBoxes; });
    co_await WaitForCheckSequence();
    Busy = false;
}
