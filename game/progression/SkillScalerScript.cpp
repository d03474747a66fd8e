#include "game/progression/SkillScalerScript.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ai/InGameAIScript.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/menus/LetsBoxOpenerScript.h"
#include "game/presentation/WatchCaptions.h"
#include "game/progression/GameTowerScript.h"
#include "game/progression/PauseButtonScript.h"
#include "game/setup/Master.h"
#include "game/tutorial/ClassicPracticeScript.h"

namespace {

const std::vector<int> kClassicValueChances{90, 9, 1, 0, 0, 0};
const std::vector<int> kInitialSpecialValueChances{90, 9, 1, 0};
const std::vector<int> kInitialShapeChances{3, 3, 4, 85, 4, 1, 0};
constexpr std::size_t kMarathonValueBuckets = 61;
constexpr eng::Vec3 kPauseButtonPosition{2, 4, 0};

// Classic tables: buckets 0..4 are the values 1..5, bucket 5 sends the draw to the specials.
constexpr std::size_t kClassicPlainBuckets = 5;
constexpr int kFirstSpecialValue = 5;
constexpr int kSpecialFallThrough = 9;

constexpr float kContinueExtraSeconds = 0.5f;
constexpr float kContinueShortestInterval = 2.0f;

std::vector<int> MarathonValueChances() {
    std::vector<int> table(kMarathonValueBuckets, 0);
    table[0] = 100;
    return table;
}

int Draw() { return eng::Random::Range(0, 100); }
int DrawWithBonus(int Bonus) { return eng::Random::Range(std::min(Bonus, 99), 100); }

void MovePoint(std::vector<int>& table, std::size_t from, std::size_t to) {
    --table[from];
    ++table[to];
}

// The first bucket that the roll falls in, as an index; the table's length when it passes all.
std::size_t BucketOf(const std::vector<int>& table, int roll, std::size_t buckets) {
    for (std::size_t i = 0; i < buckets; ++i) {
        if (roll < table[i]) return i;
        roll -= table[i];
    }
    return buckets;
}

}  // namespace

void SkillScalerScript::ResetLevel() {
    Master& master = *Master::Instance;
    const std::string requested = master.ModeSetForGame;
    const bool classic = requested == Modes::Classic || requested == Modes::ClassicAIMode;
    const bool marathon = requested == Modes::Marathon || requested == Modes::MarathonAIMode;
    const bool watched = requested == Modes::ClassicAIMode || requested == Modes::MarathonAIMode;
    const bool practice = requested == Modes::Practice;
    const bool tutorial = requested == Modes::Tutorial00 || requested == Modes::Tutorial01;

    Mode = requested;
    if (classic || marathon) {
        Mode = std::string(classic ? Modes::Classic : Modes::Marathon);
        ContinueAvailable = !watched;
        if (watched) {
            AIModeOn = true;
            master.ModeSetForGame = Mode;
        }
        TimeBetweenEachBoxAddition = 5;
        ReductionInTimeBetweenEachBox = classic ? 0.99f : 0.95f;
        NumberOfValueUpgradesPerLevel = 10;
        NumberOfShapeUpgradesPerLevel = 5;
        NumberOfShapesThatAreNeededForLevelUp = 10;
        ValueChances = classic ? kClassicValueChances : MarathonValueChances();
    } else if (practice) {
        ContinueAvailable = false;
        TimeBetweenEachBoxAddition = 1000000;
        ReductionInTimeBetweenEachBox = 1;
        NumberOfShapesThatAreNeededForLevelUp = 100000;
        PracticeMode = true;
        ValueChances = kClassicValueChances;
    } else if (tutorial) {
        // A tower game dealt the tower's own shapes, never levelling up; the belt has no timer.
        ContinueAvailable = false;
        TowerMode = true;
        NumberOfShapesThatAreNeededForLevelUp = 100000;
        ValueChances = kClassicValueChances;
    }
    if (classic || marathon || practice || tutorial) {
        SetOpenBeltRules();
        DroppingMode = 0;
    }
    if (tutorial) SetNumberOfBoxes = true;
    CurrentLevel = 1;
    SpecialValueChances = kInitialSpecialValueChances;
    ShapeChances = kInitialShapeChances;
}

void SkillScalerScript::DecideIfItsPracticeMode(int fromStep, int shapesAtThirdTip) {
    if (PracticeMode) GetObject()->AddComponent<ClassicPracticeScript>()->BeginPractice(fromStep, shapesAtThirdTip);
}

void SkillScalerScript::AddToShapesPlaced() {
    ++ShapesPlaced;
    // At or past: a level can lower the requirement below the count already reached.
    if (ShapesPlaced >= NumberOfShapesThatAreNeededForLevelUp) {
        ShapesPlaced = 0;
        LevelUp();
    }
}

void SkillScalerScript::LevelUp() {
    ++CurrentLevel;
    TimeBetweenEachBoxAddition *= ReductionInTimeBetweenEachBox;
    NOVUFromLevels += NumberOfValueUpgradesPerLevel;
    UpgradeValueChances(NumberOfValueUpgradesPerLevel);
    for (int i = 0; i < NumberOfShapeUpgradesPerLevel; ++i) UpgradeShapeChances();
}

void SkillScalerScript::UpgradeValueChances(int NumberOfUpgrades) {
    // A table shorter than its mode's (a mode changed without a level reset) is walked only as far
    // as it goes.
    const std::size_t buckets = ValueChances.size();
    for (int n = 0; n < NumberOfUpgrades; ++n) {
        ++NumberOfValueUpgrades;
        if (Mode == Modes::Classic) {
            for (std::size_t j = 0; j < kClassicPlainBuckets && j + 1 < buckets; ++j) {
                if (Draw() >= ValueChances[j]) continue;
                MovePoint(ValueChances, j, j + 1);
                if (j + 1 == kClassicPlainBuckets) UpgradeSpecialValues();
            }
        } else if (Mode == Modes::Marathon) {
            for (std::size_t j = 0; j + 1 < kMarathonValueBuckets && j + 1 < buckets; ++j) {
                if (ValueChances[j] < 1) continue;
                if (Draw() < ValueChances[j]) MovePoint(ValueChances, j, j + 1);
            }
        }
    }
}

void SkillScalerScript::UpgradeSpecialValues() {
    for (std::size_t j = 0; j < 3; ++j)
        if (Draw() < SpecialValueChances[j]) MovePoint(SpecialValueChances, j, j + 1);
}

void SkillScalerScript::UpgradeShapeChances() {
    for (std::size_t i = 3; i <= 5; ++i)
        if (Draw() < ShapeChances[i]) MovePoint(ShapeChances, i, i + 1);
    // The rarest shapes hand their points back to the four-pieces, so the circle stays closed.
    if (Draw() < ShapeChances[6]) MovePoint(ShapeChances, 6, 3);
}

int SkillScalerScript::GetTileValue(int Bonus) {
    const int roll = DrawWithBonus(Bonus);
    const std::size_t buckets = std::min(kClassicPlainBuckets, ValueChances.size());
    const std::size_t bucket = BucketOf(ValueChances, roll, buckets);
    if (bucket < buckets) return static_cast<int>(bucket) + 1;
    if (buckets < kClassicPlainBuckets) return static_cast<int>(buckets) + 2;
    return GetSpecialTileValue();
}

int SkillScalerScript::GetTileValueForMarathon(int Bonus) {
    const int roll = DrawWithBonus(Bonus);
    const std::size_t bucket = BucketOf(ValueChances, roll, ValueChances.size());
    // Past every bucket (a table not summing to 100) the last value stands.
    return static_cast<int>(std::min(bucket + 1, ValueChances.size()));
}

int SkillScalerScript::GetSpecialTileValue() {
    const std::size_t bucket = BucketOf(SpecialValueChances, Draw(), SpecialValueChances.size());
    return bucket < SpecialValueChances.size() ? static_cast<int>(bucket) + kFirstSpecialValue : kSpecialFallThrough;
}

int SkillScalerScript::GetShapeChance() {
    return static_cast<int>(BucketOf(ShapeChances, Draw(), ShapeChances.size()));
}

void SkillScalerScript::PutGameInMotion(GameTowerScript* gameTowerScript) {
    StartRoutine(PutGameInMotionRoutine(gameTowerScript));
}

eng::Routine SkillScalerScript::PutGameInMotionRoutine(GameTowerScript* gameTowerScript) {
    if (TowerMode && gameTowerScript) {
        gameTowerScript->CreateNextTowerRow();
        co_await eng::WaitWhile([gameTowerScript] { return gameTowerScript->Busy; });
    }
    CreateOpener();
    co_await eng::WaitWhile([this] { return LetsBoxOpenerBusy; });
    GameInMotion = true;
    if (Mode == Modes::Classic || Mode == Modes::Marathon) {
        auto* pause = eng::Templates::Create(AssetNames::Templates::PauseGO, kPauseButtonPosition, nullptr)
                          ->GetComponent<BasicPauseButtonScript>();
        pause->SetUpScripts(this);
        _BasicPauseButtonScript = pause;
    }
    if (AIModeOn && (Mode == Modes::Classic || Mode == Modes::Marathon)) {
        WatchCaptions::ShowPlaying();
        GetComponent<InGameAIScript>()->StartAI();
    }
    StartRoutine(GameTimerRoutine());
}

void SkillScalerScript::CreateOpener() {
    LetsBoxOpenerBusy = true;
    auto* opener = eng::Templates::Create(AssetNames::Templates::LetsBoxOpener)->GetComponent<LetsBoxOpenerScript>();
    opener->Opener(this);
    StartRoutine(OpenerWatchRoutine(opener));
}

eng::Routine SkillScalerScript::OpenerWatchRoutine(eng::Ref<LetsBoxOpenerScript> opener) {
    // An opener removed before it finished counts as finished.
    while (opener && opener->Busy) co_await eng::NextFrame();
    LetsBoxOpenerBusy = false;
}

eng::Routine SkillScalerScript::GameTimerRoutine() {
    for (;;) {
        co_await eng::NextFrame();
        if (!GameInMotion) {
            if (_BasicPauseButtonScript) eng::Destroy(_BasicPauseButtonScript->GetObject());
            co_return;
        }
        if (!GamePaused) GameTimer += eng::Time::DeltaTime();
    }
}

void SkillScalerScript::AdjustGameOverBoxTime() {
    if (Mode != Modes::Classic && Mode != Modes::Marathon) return;
    TimeBetweenEachBoxAddition =
        std::max(TimeBetweenEachBoxAddition + kContinueExtraSeconds, kContinueShortestInterval);
}

void SkillScalerScript::SetOpenBeltRules() {
    ConveyorBoxTotal = 10;
    NumberOfBoxesRefreshedAfterEmptyingConveyorBelt = 3;
    SetNumberOfBoxes = false;
    AllowTripleTriple = false;
    PrioritiseSquares = false;
    NumberOfShapesBeforeGameOver = 0;
}

void SkillScalerScript::ClassicLevelSet(int ClassicLevel) {
    struct LevelSettings {
        float interval, reduction;
        int valueUpgrades, shapeUpgrades, shapesForLevelUp, droppingMode;
    };
    static constexpr LevelSettings kLevels[] = {
        {3.0f, 0.99f, 14, 7, 10, 0},
        {2.5f, 0.9801f, 20, 5, 10, 2},
        {2.0f, 0.99f, 10, 3, 2, 2},
    };
    if (ClassicLevel < 2 || ClassicLevel > 4) return;
    const LevelSettings& level = kLevels[ClassicLevel - 2];
    SetOpenBeltRules();
    TimeBetweenEachBoxAddition = level.interval;
    ReductionInTimeBetweenEachBox = level.reduction;
    NumberOfValueUpgradesPerLevel = level.valueUpgrades;
    NumberOfShapeUpgradesPerLevel = level.shapeUpgrades;
    NumberOfShapesThatAreNeededForLevelUp = level.shapesForLevelUp;
    DroppingMode = level.droppingMode;
}

void SkillScalerScript::MarathonLevelSet(int ClassicLevel) {
    if (ClassicLevel == 2) {
        SetNumberOfBoxes = false;
        NumberOfBoxesRefreshedAfterEmptyingConveyorBelt = 3;
        TimeBetweenEachBoxAddition = 3.0f;
        ReductionInTimeBetweenEachBox = 0.98f;
        NumberOfShapesBeforeGameOver = 0;
        NumberOfValueUpgradesPerLevel = 20;
        NumberOfShapeUpgradesPerLevel = 5;
        NumberOfShapesThatAreNeededForLevelUp = 10;
    } else if (ClassicLevel == 3) {
        DroppingMode = 2;
    }
}
