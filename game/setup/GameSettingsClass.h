#pragma once
#include <string>

// Per-game tuning values, held by Master for whoever wants to hand a game its settings.
struct GameSettingsClass {
    std::string Mode;
    float TimeBetweenEachBoxAddition = 0;
    float ReductionInTimeBetweenEachBox = 0;
    int ConveyorBoxTotal = 0;
    int NumberOfBoxesRefreshedEmptyingConveyorBelt = 0;
    bool SetNumberOfBoxes = false;
    int NumberOfBoxesBeforeGameOver = 0;
    int NumberOfValueUpgradesPerLevel = 0;
    int NumberOfShapeUpgradesPerLevel = 0;
    int NumberOfShapesThatAreNeededForLevelUp = 0;
    bool AllowTripleTriple = false;
    bool PrioritiseSquares = false;
    int DroppingMode = 0;
};
