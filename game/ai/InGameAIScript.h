#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/ai/AIPieceDetermineClass.h"

class ChancellorOfTheBoxCheckerScript;
class SelectabilityGuruScript;
class BoxCheckerScript;
class NextShapeCreatorScript;
class BusyScript;
class SkillScalerScript;
class ValidPlacementScript;
class ShapeGrid;

// The computer player of the watch modes: places the best-touching shape until none fits, then
// smashes the box, and drops the board when it is jammed.
class InGameAIScript : public eng::Component {
public:
    // The move check's answers.
    static constexpr int kShapeFits = 0;
    static constexpr int kSmashBox = 1;
    static constexpr int kDropBoard = 2;

    ChancellorOfTheBoxCheckerScript* _ChancellorOfTheBoxCheckerScript = nullptr;
    SelectabilityGuruScript* _SelectabilityGuruScript = nullptr;
    BoxCheckerScript* _BoxCheckerScript = nullptr;
    NextShapeCreatorScript* _NextShapeCreatorScript = nullptr;
    BusyScript* _BusyScript = nullptr;
    SkillScalerScript* _SkillScalerScript = nullptr;
    ValidPlacementScript* _ValidPlacementScript = nullptr;
    // Slow enough to follow each turn and flight, quick enough that a watch game keeps moving.
    float TimeBetweenEachRotation = 0.15f;
    float TimeForShapeToMoveToPlace = 0.4f;
    float TimeBetweenEachBoxTap = 0.3f;
    float TimeBetweenEachMove = 0.35f;
    static constexpr std::array<int, 4> XRange{-1, 0, 1, 0};  // left, up, right, down
    static constexpr std::array<int, 4> YRange{0, 1, 0, -1};
    int CurrentHighestScore = 0;
    bool Busy = false;

    void Awake() override;
    void StartAI();

    int CheckIfThereAreAnyValidPlacements() const;
    // The best move over every cell, slot and turn; only called when a shape fits somewhere.
    AIPieceDetermineClass SearchBestMove();
    std::optional<AIPieceDetermineClass> GetHighestAIScore(int X, int Y, int PlaceNumber, int NumberOfSides);
    // Unit edges on the outline of the slot's shape; 0 for an empty slot.
    int GetNumberOfSidesOnAPiece(int PlaceNumber) const;
    AIContactClass GetAIScoreAndSidesCoveredOfSingleBlock(const ShapeGrid& BoolGroup, int PieceX, int PieceY,
                                                           int BoardX, int BoardY) const;
    static bool IsReferredBlockInsideTheBoolGroup(const ShapeGrid& BoolGroup, int X, int Y);
    // The neighbour is a square of the shape itself, so that side is internal.
    static bool ShouldYouRemoveASide(const ShapeGrid& occupiedBools, int X, int Y);

private:
    eng::Routine GetBestAIMove();
    eng::Routine PlacePieceRoutine(AIPieceDetermineClass candidate);
    eng::Routine SmashBoxesRoutine();
    eng::Routine BoxDropRoutine();
    eng::Routine WaitForCheckSequence();
    // Score of the turned grid at (X, Y), or none when a square would not be on a free space.
    std::optional<int> ScoreRotation(const ShapeGrid& BoolGroup, int X, int Y, int NumberOfSides) const;
    // One of the candidates scoring CurrentHighestScore, drawn from the shared generator.
    AIPieceDetermineClass ChooseAmongBest(const std::vector<AIPieceDetermineClass>& candidates) const;
};
