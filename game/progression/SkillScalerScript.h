#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

class BasicPauseButtonScript;

// Difficulty state of the running game: its tuning, the chance tables every tile value and
// shape kind is drawn from, the level-ups, and the game being in motion.
class SkillScalerScript : public eng::Component {
public:
    bool GameInMotion = false;
    int CurrentLevel = 1;
    int ShapesPlaced = 0;
    std::vector<int> ValueChances;
    std::vector<int> SpecialValueChances;
    std::vector<int> ShapeChances;
    std::string Mode;
    float TimeBetweenEachBoxAddition = 5;
    float ReductionInTimeBetweenEachBox = 0.99f;
    int ConveyorBoxTotal = 10;
    int NumberOfBoxesRefreshedAfterEmptyingConveyorBelt = 3;
    bool SetNumberOfBoxes = false;
    int NumberOfShapesBeforeGameOver = 0;
    int NumberOfValueUpgradesPerLevel = 10;
    int NumberOfShapeUpgradesPerLevel = 5;
    int NumberOfShapesThatAreNeededForLevelUp = 10;
    bool AllowTripleTriple = false;
    bool PrioritiseSquares = false;
    int DroppingMode = 0;
    float GameTimer = 0;
    bool OriginalMode = false;
    bool InstantSnapping = false;
    bool TowerMode = false;
    bool PracticeMode = false;
    bool AIModeOn = false;
    int NumberOfValueUpgrades = 0;
    int NOVUFromLevels = 0;
    int NOVUFromEmptyConveyor = 0;
    int NOVUFromBoxes = 0;
    eng::Ref<BasicPauseButtonScript> _BasicPauseButtonScript;
    bool GamePaused = false;
    bool ContinueAvailable = false;
    bool LetsBoxOpenerBusy = false;
};
