#pragma once
#include <array>
#include <optional>
#include <vector>

#include "game/ai/AIPieceDetermineClass.h"

class SelectabilityGuruScript;
class NextShapeCreatorScript;
class BoxCheckerScript;
class ShapeGrid;

// The computer player's move check and search as first written: straight from the spaces and the
// shapes' turned grids, square by square. Slow, and kept only to hold the bitboard search to the
// same choices and the same draws from the shared generator.
class ReferenceAISearch {
public:
    // What one square of a candidate touches: contact points, and how many of its sides are covered.
    struct Contact {
        int Score = 0;
        int SidesCovered = 0;
    };

    ReferenceAISearch(const SelectabilityGuruScript& guru, const NextShapeCreatorScript& creator,
                      const BoxCheckerScript& boxes)
        : guru_(guru), creator_(creator), boxes_(boxes) {}

    static constexpr std::array<int, 4> XRange{-1, 0, 1, 0};  // left, up, right, down
    static constexpr std::array<int, 4> YRange{0, 1, 0, -1};
    int CurrentHighestScore = 0;

    int CheckIfThereAreAnyValidPlacements() const;
    AIPieceDetermineClass SearchBestMove();
    std::optional<AIPieceDetermineClass> GetHighestAIScore(int X, int Y, int PlaceNumber, int NumberOfSides);
    int GetNumberOfSidesOnAPiece(int PlaceNumber) const;
    Contact GetAIScoreAndSidesCoveredOfSingleBlock(const ShapeGrid& BoolGroup, int PieceX, int PieceY, int BoardX,
                                                   int BoardY) const;
    static bool IsReferredBlockInsideTheBoolGroup(const ShapeGrid& BoolGroup, int X, int Y);
    static bool ShouldYouRemoveASide(const ShapeGrid& occupiedBools, int X, int Y);

private:
    std::optional<int> ScoreRotation(const ShapeGrid& BoolGroup, int X, int Y, int NumberOfSides) const;
    AIPieceDetermineClass ChooseAmongBest(const std::vector<AIPieceDetermineClass>& candidates) const;

    const SelectabilityGuruScript& guru_;
    const NextShapeCreatorScript& creator_;
    const BoxCheckerScript& boxes_;
};
