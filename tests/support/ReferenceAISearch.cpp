#include "support/ReferenceAISearch.h"

#include <cmath>
#include <cstddef>

#include "engine/core/Random.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/ShapeGrid.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/common/GridGeometry.h"

namespace {
constexpr int kSlots = NextShapeCreatorScript::kSlotCount;
constexpr int kTurns = 4;
constexpr float kOutlineWeight = 16.f;
}  // namespace

int ReferenceAISearch::CheckIfThereAreAnyValidPlacements() const {
    for (int x = 0; x < Grid::Size; ++x)
        for (int y = 0; y < Grid::Size; ++y)
            for (int slot = 0; slot < kSlots; ++slot)
                if (guru_.CheckSelectability(x, y, slot)) return 0;
    return boxes_.BigBoxList.empty() ? 2 : 1;
}

AIPieceDetermineClass ReferenceAISearch::SearchBestMove() {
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

std::optional<AIPieceDetermineClass> ReferenceAISearch::GetHighestAIScore(int X, int Y, int PlaceNumber,
                                                                          int NumberOfSides) {
    const PlayableShapeScript* shape = creator_._PlayableShapeScripts[static_cast<std::size_t>(PlaceNumber)].get();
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

std::optional<int> ReferenceAISearch::ScoreRotation(const ShapeGrid& BoolGroup, int X, int Y, int NumberOfSides) const {
    int contact = 0, covered = 0;
    for (int i = 0; i < BoolGroup.Width(); ++i)
        for (int j = 0; j < BoolGroup.Height(); ++j) {
            if (!BoolGroup.At(i, j)) continue;
            if (!guru_.IsTileFree(X + i, Y + j)) return std::nullopt;
            const Contact square = GetAIScoreAndSidesCoveredOfSingleBlock(BoolGroup, i, j, X, Y);
            contact += square.Score;
            covered += square.SidesCovered;
        }
    // Single precision, and nearbyint rounds a half to the even neighbour.
    const float outline = kOutlineWeight * static_cast<float>(covered) / static_cast<float>(NumberOfSides);
    return contact + static_cast<int>(std::nearbyint(outline));
}

AIPieceDetermineClass ReferenceAISearch::ChooseAmongBest(const std::vector<AIPieceDetermineClass>& candidates) const {
    std::vector<AIPieceDetermineClass> best;
    for (const auto& candidate : candidates)
        if (candidate.AIScore >= CurrentHighestScore) best.push_back(candidate);
    return best[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(best.size())))];
}

int ReferenceAISearch::GetNumberOfSidesOnAPiece(int PlaceNumber) const {
    const PlayableShapeScript* shape = creator_._PlayableShapeScripts[static_cast<std::size_t>(PlaceNumber)].get();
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

ReferenceAISearch::Contact ReferenceAISearch::GetAIScoreAndSidesCoveredOfSingleBlock(const ShapeGrid& BoolGroup,
                                                                                     int PieceX, int PieceY, int BoardX,
                                                                                     int BoardY) const {
    Contact contact;
    for (std::size_t d = 0; d < XRange.size(); ++d) {
        const int i = PieceX + XRange[d], j = PieceY + YRange[d];
        if (ShouldYouRemoveASide(BoolGroup, i, j)) continue;
        const int x = BoardX + i, y = BoardY + j;
        if (!guru_.IsTileValid(x, y)) {
            contact.Score += 1;  // the wall
            ++contact.SidesCovered;
        } else if (!guru_.IsTileFree(x, y)) {
            contact.Score += 2;  // a tile or the box
            ++contact.SidesCovered;
        }
    }
    return contact;
}

bool ReferenceAISearch::IsReferredBlockInsideTheBoolGroup(const ShapeGrid& BoolGroup, int X, int Y) {
    return BoolGroup.Contains(X, Y);
}

bool ReferenceAISearch::ShouldYouRemoveASide(const ShapeGrid& occupiedBools, int X, int Y) {
    return IsReferredBlockInsideTheBoolGroup(occupiedBools, X, Y) && occupiedBools.At(X, Y) != 0;
}
