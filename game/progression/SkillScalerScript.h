#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

class BasicPauseButtonScript;
class GameTowerScript;
class LetsBoxOpenerScript;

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

    // Per-game set-up from Master.ModeSetForGame; the computer-player modes become their plain mode.
    void ResetLevel();
    // In practice games the practice guide joins the controller here, at the step given.
    void DecideIfItsPracticeMode(int fromStep = 1, int shapesAtThirdTip = -1);
    // Plays the opening animation, then sets GameInMotion and starts the game timer.
    void PutGameInMotion(GameTowerScript* gameTowerScript);
    void StopGame() { GameInMotion = false; }
    // Plays the opening animation; LetsBoxOpenerBusy holds until it has finished.
    void CreateOpener();
    // After a continue: the belt slows by half a second, to no less than two seconds a box.
    void AdjustGameOverBoxTime();

    // One box added to the belt; every NumberOfShapesThatAreNeededForLevelUp of them level up.
    void AddToShapesPlaced();
    void LevelUp();
    void UpgradeValueChances(int NumberOfUpgrades);
    void UpgradeSpecialValues();
    void UpgradeShapeChances();

    // Draws from the chance tables. A bonus raises the floor of the roll (to 99 at most).
    int GetTileValue(int Bonus);
    int GetTileValueForMarathon(int Bonus);
    int GetSpecialTileValue();
    int GetShapeChance();

    // Settings of the in-game level reached.
    void ClassicLevelSet(int ClassicLevel);
    void MarathonLevelSet(int ClassicLevel);

private:
    // A belt of 10 that refills three boxes when emptied and never runs out: no fixed number of
    // shapes, no triple of triples, no favoured squares.
    void SetOpenBeltRules();
    eng::Routine PutGameInMotionRoutine(GameTowerScript* gameTowerScript);
    eng::Routine OpenerWatchRoutine(eng::Ref<LetsBoxOpenerScript> opener);
    eng::Routine GameTimerRoutine();
};
