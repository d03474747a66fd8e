#include "game/ai/InGameAIScript.h"

#include <cmath>
#include <cstddef>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/ShapeGrid.h"
#include "game/board/ValidPlacementScript.h"
#include "game/boxes/BigBoxScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/ChancellorOfTheBoxCheckerScript.h"
#include "game/common/GridGeometry.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"

namespace {
constexpr int kSlots = NextShapeCreatorScript::kSlotCount;
constexpr int kTurns = 4;
constexpr float kOutlineWeight = 16.f;  // a shape whose whole outline touches something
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
    for (int x = 0; x < Grid::Size; ++x)
        for (int y = 0; y < Grid::Size; ++y)
            for (int slot = 0; slot < kSlots; ++slot)
                if (_SelectabilityGuruScript->CheckSelectability(x, y, slot)) return kShapeFits;
    return _BoxCheckerScript->BigBoxList.empty() ? kDropBoard : kSmashBox;
}

AIPieceDetermineClass InGameAIScript::SearchBestMove() {
    CurrentHighestScore = 0;
    std::array<int, kSlots> sides{};
    for (int slot = 0; slot < kSlots; ++slot) sides[static_cast<std::size_t>(slot)] = GetNumberOfSidesOnAPiece(slot);
    std::vector<AIPieceDetermineClass> candidates;
    for (int x = 0; x < Grid::Size; ++x)
        for (int y = 0; y < Grid::Size; ++y)
            for (int slot = 0; slot < kSlots; ++slot)
                if (auto best = GetHighestAIScore(x, y, slot, sides[static_cast<std::size_t>(slot)]))
                    candidates.push_back(*best);
    return ChooseAmongBest(candidates);
}

std::optional<AIPieceDetermineClass> InGameAIScript::GetHighestAIScore(int X, int Y, int PlaceNumber,
                                                                      int NumberOfSides) {
    const PlayableShapeScript* shape =
        _NextShapeCreatorScript->_PlayableShapeScripts[static_cast<std::size_t>(PlaceNumber)].get();
    if (!shape) return std::nullopt;
    const auto turns = shape->GetBoolRotations();
    std::vector<AIPieceDetermineClass> kept;
    for (int k = 0; k < kTurns; ++k) {
        const auto score = ScoreRotation(turns[static_cast<std::size_t>(k)], X, Y, NumberOfSides);
        if (!score || *score < CurrentHighestScore) continue;
        CurrentHighestScore = *score;
        kept.push_back({X, Y, PlaceNumber, k, *score});
    }
    if (kept.empty()) return std::nullopt;
    return ChooseAmongBest(kept);
}

std::optional<int> InGameAIScript::ScoreRotation(const ShapeGrid& BoolGroup, int X, int Y, int NumberOfSides) const {
    int contact = 0, covered = 0;
    for (int i = 0; i < BoolGroup.Width(); ++i)
        for (int j = 0; j < BoolGroup.Height(); ++j) {
            if (!BoolGroup.At(i, j)) continue;
            if (!_SelectabilityGuruScript->IsTileFree(X + i, Y + j)) return std::nullopt;
            const AIContactClass square = GetAIScoreAndSidesCoveredOfSingleBlock(BoolGroup, i, j, X, Y);
            contact += square.Score;
            covered += square.SidesCovered;
        }
    // Single precision, and nearbyint rounds a half to the even neighbour.
    const float outline = kOutlineWeight * static_cast<float>(covered) / static_cast<float>(NumberOfSides);
    return contact + static_cast<int>(std::nearbyint(outline));
}

AIPieceDetermineClass InGameAIScript::ChooseAmongBest(const std::vector<AIPieceDetermineClass>& candidates) const {
    std::vector<AIPieceDetermineClass> best;
    for (const auto& candidate : candidates)
        if (candidate.AIScore >= CurrentHighestScore) best.push_back(candidate);
    return best[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(best.size())))];
}

int InGameAIScript::GetNumberOfSidesOnAPiece(int PlaceNumber) const {
    const PlayableShapeScript* shape =
        _NextShapeCreatorScript->_PlayableShapeScripts[static_cast<std::size_t>(PlaceNumber)].get();
    if (!shape) return 0;
    const ShapeGrid& grid = shape->OccupiedBools;
    int sides = 4 * shape->NumberOfSquares;
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y)
            if (grid.At(x, y))
                for (std::size_t d = 0; d < XRange.size(); ++d)
                    if (ShouldYouRemoveASide(grid, x + XRange[d], y + YRange[d])) --sides;
    return sides;
}

AIContactClass InGameAIScript::GetAIScoreAndSidesCoveredOfSingleBlock(const ShapeGrid& BoolGroup, int PieceX,
                                                                       int PieceY, int BoardX, int BoardY) const {
    AIContactClass contact;
    for (std::size_t d = 0; d < XRange.size(); ++d) {
        const int i = PieceX + XRange[d], j = PieceY + YRange[d];
        if (ShouldYouRemoveASide(BoolGroup, i, j)) continue;
        const int x = BoardX + i, y = BoardY + j;
        if (!_SelectabilityGuruScript->IsTileValid(x, y)) {
            contact.Score += 1;  // the wall
            ++contact.SidesCovered;
        } else if (!_SelectabilityGuruScript->IsTileFree(x, y)) {
            contact.Score += 2;  // a tile or the box
            ++contact.SidesCovered;
        }
    }
    return contact;
}

bool InGameAIScript::IsReferredBlockInsideTheBoolGroup(const ShapeGrid& BoolGroup, int X, int Y) {
    return BoolGroup.Contains(X, Y);
}

bool InGameAIScript::ShouldYouRemoveASide(const ShapeGrid& occupiedBools, int X, int Y) {
    return IsReferredBlockInsideTheBoolGroup(occupiedBools, X, Y) && occupiedBools.At(X, Y) != 0;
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
