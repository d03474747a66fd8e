#include "game/setup/ResumeGame.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/board/BlockShapeScript.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/ConveyorBoxScript.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/SingleBoxScript.h"
#include "game/boxes/BigBoxScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/ScoreScript.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/gameover/GameOverScript.h"
#include "game/presentation/BackgroundAnimatorScript.h"
#include "game/presentation/MusicMaster.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"
#include "game/setup/UIKeeperScript.h"
#include "game/tutorial/ClassicPracticeScript.h"

namespace ResumeGame {

namespace {

ResumeShape ShapeOf(const ShapeValueIntClass& record, const BlockShapeScript& shapes, bool upgraded) {
    return {record.IntValues, record.ShapeReference, shapes.LookIndex(record.ConveyorBoxSprite), upgraded};
}

std::shared_ptr<ShapeValueIntClass> RecordOf(const ResumeShape& shape, const BlockShapeScript& shapes) {
    auto record = std::make_shared<ShapeValueIntClass>();
    record->IntValues = shape.Values;
    record->ShapeReference = shape.Reference;
    const bool known = shape.Look >= BlockShapeScript::LightBox && shape.Look <= BlockShapeScript::GoldStarBox;
    record->ConveyorBoxSprite =
        known ? shapes.Look(static_cast<BlockShapeScript::BoxLook>(shape.Look)) : shapes.GetBoxSprite(shape.Values);
    return record;
}

// The sparkle a special belt box wears, from its look; Marathon's stars wear none.
std::string SpecialEffectOf(int look, const std::string& mode) {
    if (look == BlockShapeScript::SkullBox) return AssetNames::Templates::SpecialConveyorBoxPESkull;
    if (mode == Modes::Marathon) return {};
    if (look == BlockShapeScript::SilverStarBox) return AssetNames::Templates::SpecialConveyorBoxPESilverStar;
    if (look == BlockShapeScript::GoldStarBox) return AssetNames::Templates::SpecialConveyorBoxPEGoldStar;
    return {};
}

bool BoardAtRest(const SelectabilityGuruScript& sgs, const BoxCheckerScript& boxes) {
    if (sgs.PlayableShapeSelected || boxes.Busy || boxes.MakingBigBox) return false;
    for (const auto& box : boxes.BigBoxList)
        if (!box || box->Busy || box->AIBusy || box->DestroyingSelf) return false;
    for (const auto& column : sgs.EmptySpaceSczs)
        for (const auto& space : column)
            if (!space || space->Busy) return false;
    return true;
}

bool SlotsAtRest(const NextShapeCreatorScript& creator) {
    if (creator.Busy || creator.ShapesAreBusy) return false;
    for (const auto& shape : creator._PlayableShapeScripts)
        if (shape && (shape->Busy || shape->Rotating)) return false;
    const ConveyorBeltScript* belt = creator._ConveyorBeltScript.get();
    if (!belt || belt->Busy || belt->CreatingBunchOfNewBoxes) return false;
    for (const auto& box : belt->_ConveyorBoxScripts)
        if (!box || box->Busy) return false;
    return true;
}

}  // namespace

bool KeptMode(std::string_view mode) {
    return mode == Modes::Classic || mode == Modes::Marathon || mode == Modes::Practice;
}

bool Quiet(eng::Object& controller) {
    auto* skill = controller.GetComponent<SkillScalerScript>();
    auto* busy = controller.GetComponent<BusyScript>();
    auto* gameOver = controller.GetComponent<GameOverScript>();
    auto* sgs = controller.GetComponent<SelectabilityGuruScript>();
    auto* boxes = controller.GetComponent<BoxCheckerScript>();
    auto* creator = controller.GetComponent<NextShapeCreatorScript>();
    auto* levels = controller.GetComponent<ClassicInGameLevelingScript>();
    if (!skill || !busy || !gameOver || !sgs || !boxes || !creator || !levels) return false;
    if (!skill->GameInMotion || skill->AIModeOn || busy->BUSY || gameOver->GameOverOccuring || levels->Busy)
        return false;
    return BoardAtRest(*sgs, *boxes) && SlotsAtRest(*creator);
}

std::optional<ResumeState> Capture(eng::Object& controller) {
    auto* skill = controller.GetComponent<SkillScalerScript>();
    auto* levels = controller.GetComponent<ClassicInGameLevelingScript>();
    auto* creator = controller.GetComponent<NextShapeCreatorScript>();
    auto* shapes = controller.GetComponent<BlockShapeScript>();
    auto* sgs = controller.GetComponent<SelectabilityGuruScript>();
    auto* boxes = controller.GetComponent<BoxCheckerScript>();
    auto* objectives = controller.GetComponent<GameObjectiveScript>();
    auto* ui = controller.GetComponent<UIKeeperScript>();
    if (!skill || !levels || !creator || !shapes || !sgs || !boxes || !objectives || !ui) return std::nullopt;
    const ConveyorBeltScript* belt = creator->_ConveyorBeltScript.get();
    if (!KeptMode(skill->Mode) || skill->AIModeOn || !belt || !ui->_ScoreScript) return std::nullopt;

    ResumeState s;
    s.Mode = skill->Mode;
    s.CurrentLevel = skill->CurrentLevel;
    s.ShapesPlaced = skill->ShapesPlaced;
    s.ValueChances = skill->ValueChances;
    s.SpecialValueChances = skill->SpecialValueChances;
    s.ShapeChances = skill->ShapeChances;
    s.TimeBetweenEachBoxAddition = skill->TimeBetweenEachBoxAddition;
    s.ReductionInTimeBetweenEachBox = skill->ReductionInTimeBetweenEachBox;
    s.ConveyorBoxTotal = skill->ConveyorBoxTotal;
    s.NumberOfBoxesRefreshedAfterEmptyingConveyorBelt = skill->NumberOfBoxesRefreshedAfterEmptyingConveyorBelt;
    s.NumberOfValueUpgradesPerLevel = skill->NumberOfValueUpgradesPerLevel;
    s.NumberOfShapeUpgradesPerLevel = skill->NumberOfShapeUpgradesPerLevel;
    s.NumberOfShapesThatAreNeededForLevelUp = skill->NumberOfShapesThatAreNeededForLevelUp;
    s.AllowTripleTriple = skill->AllowTripleTriple;
    s.PrioritiseSquares = skill->PrioritiseSquares;
    s.DroppingMode = skill->DroppingMode;
    s.GameTimer = skill->GameTimer;
    s.NumberOfValueUpgrades = skill->NumberOfValueUpgrades;
    s.NOVUFromLevels = skill->NOVUFromLevels;
    s.NOVUFromEmptyConveyor = skill->NOVUFromEmptyConveyor;
    s.NOVUFromBoxes = skill->NOVUFromBoxes;
    s.ContinueAvailable = skill->ContinueAvailable;
    s.ClassicLevel = levels->ClassicLevel;
    s.ShapesInCurrentLevel = levels->ShapesInCurrentLevel;
    s.ShapesNeededForNextLevel = levels->ShapesNeededForNextLevel;

    s.BeltTimer = belt->TimerSeconds;
    for (const auto& box : belt->_ConveyorBoxScripts)
        if (box && box->GetShapeValueClassInt())
            s.Belt.push_back(ShapeOf(*box->GetShapeValueClassInt(), *shapes, false));
    for (int i = 0; i < ResumeState::kSlots; ++i) {
        const PlayableShapeScript* shape = creator->_PlayableShapeScripts[static_cast<std::size_t>(i)].get();
        if (shape && shape->_ShapeValueIntClass)
            s.Slots[static_cast<std::size_t>(i)] = ShapeOf(*shape->_ShapeValueIntClass, *shapes, shape->Upgraded);
    }

    for (int x = 0; x < ResumeState::kGridSize; ++x)
        for (int y = 0; y < ResumeState::kGridSize; ++y) {
            const EmptySpaceScript* space = sgs->EmptySpaceSczs[x][y].get();
            ResumeSpace& kept = s.Spaces[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (!space) continue;
            kept.Occupied = space->Occupied;
            kept.Boxed = space->Boxed;
            if (const SingleBoxScript* tile = space->GetSBSOccupying()) {
                const auto& value = tile->_SingleBoxDataClass;
                kept.Tile = ResumeTile{tile->ValueReference, value.has_value(), value ? value->ValueType : 0,
                                       value ? value->ValueInt : 0};
            }
        }
    for (const auto& box : boxes->BigBoxList) {
        if (!box) continue;
        const BigBoxTextClass& text = box->_BigBoxTextClass;
        s.Boxes.push_back({box->ESSCoordVec2.x, box->ESSCoordVec2.y, box->Width, box->Height, box->BigBoxName,
                           text.BasePoints, text.BoxMultiplier, text.OtherMultipliers, text.ActualPointTotal});
    }

    s.Score = ui->_ScoreScript->ActualScore;
    s.WoodenBoxes = objectives->WoodenBoxesCollected;
    s.SteelBoxes = objectives->SteelBoxesCollected;
    s.RedBoxes = objectives->RedBoxesCollected;
    s.DiamondBoxes = objectives->DiamondBoxesCollected;
    s.ShapesPlayed = objectives->ShapesPlayed;
    s.TotalBoxes = objectives->TotalBoxesCollected;
    s.HighestScoreFromOneBox = objectives->HighestScoreFromOneBox;
    if (const auto* practice = controller.GetComponent<ClassicPracticeScript>()) {
        s.PracticeStep = practice->Step();
        s.PracticeShapesAtThirdTip = practice->ShapesAtThirdTip();
    }
    const eng::Random::State random = eng::Random::GetState();
    s.RandomState = random.state;
    s.RandomIncrement = random.inc;
    return s;
}

void DealShapes(eng::Object& controller, const ResumeState& state) {
    auto* creator = controller.GetComponent<NextShapeCreatorScript>();
    auto* shapes = controller.GetComponent<BlockShapeScript>();
    ConveyorBeltScript* belt = creator->_ConveyorBeltScript.get();
    for (const ResumeShape& shape : state.Belt)
        belt->CreateNewBox(RecordOf(shape, *shapes), SpecialEffectOf(shape.Look, state.Mode), true);
    for (int i = 0; i < ResumeState::kSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (!state.Slots[slot]) {
            creator->CreateNextShape(i, true);
            continue;
        }
        creator->PutShapeInSlot(i, RecordOf(*state.Slots[slot], *shapes), creator->NextShapePlacementVecs[slot]);
        if (state.Slots[slot]->Upgraded) creator->_PlayableShapeScripts[slot]->SetUpgraded();
    }
}

void LayBoard(eng::Object& controller, const ResumeState& state) {
    auto* sgs = controller.GetComponent<SelectabilityGuruScript>();
    auto* creator = controller.GetComponent<NextShapeCreatorScript>();
    auto* boxes = controller.GetComponent<BoxCheckerScript>();
    for (int x = 0; x < ResumeState::kGridSize; ++x)
        for (int y = 0; y < ResumeState::kGridSize; ++y) {
            EmptySpaceScript* space = sgs->EmptySpaceSczs[x][y].get();
            const ResumeSpace& kept = state.Spaces[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (!space) continue;
            if (kept.Tile) {
                SingleBoxScript* tile = space->LayTile(kept.Tile->ValueReference, creator->_SingleBoxDesignerClass);
                const std::optional<SingleBoxDataClass> value =
                    kept.Tile->HasValue ? std::optional<SingleBoxDataClass>(
                                              SingleBoxDataClass{kept.Tile->ValueType, kept.Tile->ValueInt})
                                        : std::nullopt;
                const bool darkened = value && value->ValueType == SingleBoxDataClass::Points && value->ValueInt == 0 &&
                                      kept.Tile->ValueReference != 0;
                if (darkened) tile->DarkenSingleBox();
                tile->_SingleBoxDataClass = value;
            }
            space->Occupied = kept.Occupied;
            space->Boxed = kept.Boxed;
        }
    for (const ResumeBox& kept : state.Boxes) {
        EmptySpaceScript* anchor = sgs->EmptySpaceSczs[kept.X][kept.Y].get();
        if (!anchor) continue;
        eng::Object* o =
            eng::Templates::Create(boxes->BigBoxGO, anchor->GetObject()->Position(), anchor->GetObject()->Parent());
        auto* box = o->GetComponent<BigBoxScript>();
        boxes->AddBigBoxToList(box);
        box->SetAllBigBoxValues(kept.X, kept.Y, kept.Name, boxes->Collaborators(), &boxes->BBC, {}, boxes->ScoreTextGO,
                                kept.Width, kept.Height, true);
        BigBoxTextClass& text = box->_BigBoxTextClass;
        text.BasePoints = kept.BasePoints;
        text.OtherMultipliers = kept.Multipliers;
        text.SortTextAndScore({}, kept.BoxMultiplier, kept.Width);
    }
}

void ApplyRules(eng::Object& controller, const ResumeState& state) {
    auto* skill = controller.GetComponent<SkillScalerScript>();
    auto* levels = controller.GetComponent<ClassicInGameLevelingScript>();
    auto* creator = controller.GetComponent<NextShapeCreatorScript>();
    auto* objectives = controller.GetComponent<GameObjectiveScript>();
    auto* ui = controller.GetComponent<UIKeeperScript>();
    skill->CurrentLevel = state.CurrentLevel;
    skill->ShapesPlaced = state.ShapesPlaced;
    skill->ValueChances = state.ValueChances;
    skill->SpecialValueChances = state.SpecialValueChances;
    skill->ShapeChances = state.ShapeChances;
    skill->TimeBetweenEachBoxAddition = state.TimeBetweenEachBoxAddition;
    skill->ReductionInTimeBetweenEachBox = state.ReductionInTimeBetweenEachBox;
    skill->ConveyorBoxTotal = state.ConveyorBoxTotal;
    skill->NumberOfBoxesRefreshedAfterEmptyingConveyorBelt = state.NumberOfBoxesRefreshedAfterEmptyingConveyorBelt;
    skill->NumberOfValueUpgradesPerLevel = state.NumberOfValueUpgradesPerLevel;
    skill->NumberOfShapeUpgradesPerLevel = state.NumberOfShapeUpgradesPerLevel;
    skill->NumberOfShapesThatAreNeededForLevelUp = state.NumberOfShapesThatAreNeededForLevelUp;
    skill->AllowTripleTriple = state.AllowTripleTriple;
    skill->PrioritiseSquares = state.PrioritiseSquares;
    skill->DroppingMode = state.DroppingMode;
    skill->GameTimer = state.GameTimer;
    skill->NumberOfValueUpgrades = state.NumberOfValueUpgrades;
    skill->NOVUFromLevels = state.NOVUFromLevels;
    skill->NOVUFromEmptyConveyor = state.NOVUFromEmptyConveyor;
    skill->NOVUFromBoxes = state.NOVUFromBoxes;
    skill->ContinueAvailable = state.ContinueAvailable;

    levels->ClassicLevel = state.ClassicLevel;
    levels->ShapesInCurrentLevel = state.ShapesInCurrentLevel;
    levels->ShapesNeededForNextLevel = state.ShapesNeededForNextLevel;
    if (state.ClassicLevel > 1) {
        MusicMaster::Instance().GetClassicMusic(state.ClassicLevel);
        if (BackgroundAnimatorScript* background = levels->_BackgroundAnimatorScript.get())
            background->ChooseBackground(state.ClassicLevel);
    }
    if (ConveyorBeltScript* belt = creator->_ConveyorBeltScript.get()) belt->TimerSeconds = state.BeltTimer;

    if (ui->_ScoreScript) ui->_ScoreScript->SetScore(state.Score);
    objectives->WoodenBoxesCollected = state.WoodenBoxes;
    objectives->SteelBoxesCollected = state.SteelBoxes;
    objectives->RedBoxesCollected = state.RedBoxes;
    objectives->DiamondBoxesCollected = state.DiamondBoxes;
    objectives->ShapesPlayed = state.ShapesPlayed;
    objectives->TotalBoxesCollected = state.TotalBoxes;
    objectives->HighestScoreFromOneBox = state.HighestScoreFromOneBox;

    eng::Random::SetState({state.RandomState, state.RandomIncrement});
}

}  // namespace ResumeGame
