#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "game/ai/AIPieceDetermineClass.h"
#include "game/ai/AISearch.h"

class ChancellorOfTheBoxCheckerScript;
class SelectabilityGuruScript;
class BoxCheckerScript;
class NextShapeCreatorScript;
class BusyScript;
class SkillScalerScript;
class ValidPlacementScript;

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
    int CurrentHighestScore = 0;
    bool Busy = false;

    void Awake() override;
    void StartAI();

    int CheckIfThereAreAnyValidPlacements() const;
    // The best move over every cell, slot and turn; only called when a shape fits somewhere.
    AIPieceDetermineClass SearchBestMove();
    // The slot's best turn at one cell against CurrentHighestScore, which it raises; none below it.
    std::optional<AIPieceDetermineClass> GetHighestAIScore(int X, int Y, int PlaceNumber, int NumberOfSides);
    // Unit edges on the outline of the slot's shape; 0 for an empty slot.
    int GetNumberOfSidesOnAPiece(int PlaceNumber) const;

private:
    eng::Routine GetBestAIMove();
    eng::Routine PlacePieceRoutine(AIPieceDetermineClass candidate);
    eng::Routine SmashBoxesRoutine();
    eng::Routine BoxDropRoutine();
    eng::Routine WaitForCheckSequence();
    // The board's free spaces and the three slots as they stand now.
    AISearch Snapshot() const;
};
