#include "app/StateDump.h"

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/GameObjectiveScript.h"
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
#include "game/common/GridGeometry.h"
#include "game/gameover/CrateluneGameOverScript.h"
#include "game/gameover/GameOverButtonSelectionScript.h"
#include "game/gameover/GameOverHintScript.h"
#include "game/gameover/GameOverModeScript.h"
#include "game/gameover/GameOverScoresScript.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "game/progression/GameOverContinueMenuScript.h"
#include "game/progression/GameOverScript.h"
#include "game/progression/PauseButtonScript.h"
#include "game/progression/PauseMenuScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"
#include "game/setup/Master.h"

namespace {

// spaces[x][y], as the grid is indexed; null for a space not built yet or gone with the game.
std::string Spaces(const SelectabilityGuruScript& sgs) {
    std::string out = "[";
    for (int x = 0; x < Grid::Size; ++x) {
        if (x) out += ',';
        out += '[';
        for (int y = 0; y < Grid::Size; ++y) {
            if (y) out += ',';
            const EmptySpaceScript* s = sgs.EmptySpaceSczs[x][y].get();
            if (!s) {
                out += "null";
                continue;
            }
            const SingleBoxScript* tile = s->GetSBSOccupying();
            eng::Json j;
            j.Bool("occupied", s->Occupied).Bool("boxed", s->Boxed).Bool("anchor", s->HoldsBigBox);
            j.Number("value", tile ? tile->ValueReference : 0);
            out += j.Close();
        }
        out += "]";
    }
    return out + "]";
}

std::string List(const std::vector<int>& numbers) {
    std::string out = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(numbers[i]);
    }
    out += ']';
    return out;
}

// A value grid as rows [x][y], the way ShapeGrid is indexed.
std::string Grid(const ShapeGrid& g) {
    std::string out = "[";
    for (int x = 0; x < g.Width(); ++x) {
        std::vector<int> column;
        for (int y = 0; y < g.Height(); ++y) column.push_back(g.At(x, y));
        if (x) out += ',';
        out += List(column);
    }
    return out + "]";
}

std::string Slots(const NextShapeCreatorScript* creator) {
    std::string out = "[";
    for (std::size_t i = 0; creator && i < creator->_PlayableShapeScripts.size(); ++i) {
        if (i) out += ',';
        const PlayableShapeScript* shape = creator->_PlayableShapeScripts[i].get();
        const auto& record = shape ? shape->_ShapeValueIntClass : nullptr;
        if (!record) {
            out += "null";
            continue;
        }
        eng::Json j;
        j.Number("shape", record->GetShapeReference()).Raw("values", Grid(record->GetIntValues()));
        out += j.Close();
    }
    return out + "]";
}

std::string Belt(const ConveyorBeltScript* belt) {
    std::string shapes = "[";
    for (const auto& box : belt->_ConveyorBoxScripts) {
        if (shapes.size() > 1) shapes += ',';
        const auto& record = box ? box->GetShapeValueClassInt() : nullptr;
        shapes += record ? std::to_string(record->GetShapeReference()) : "null";
    }
    eng::Json j;
    j.Number("count", belt->BoxCount()).Raw("shapes", shapes + "]");
    return j.Close();
}

std::string Boxes(const BoxCheckerScript* checker) {
    std::string out = "[";
    for (const auto& entry : checker->BigBoxList) {
        BigBoxScript* box = entry.get();
        if (!box) continue;
        if (out.size() > 1) out += ',';
        const BigBoxTextClass& value = box->GetBigBoxTextClass();
        const Vec2Int anchor = box->GetCoordVec2();
        eng::Json j;
        j.Raw("anchor", List({anchor.x, anchor.y}));
        j.Number("width", box->Width).Number("height", box->Height).String("name", box->GetBigBoxName());
        j.Number("value", value.GetBoxScore())
            .Number("basePoints", value.BasePoints)
            .Raw("multipliers", List(value.OtherMultipliers));
        j.String("tier", box->Tier().name);
        out += j.Close();
    }
    return out + "]";
}

// Game over as far as it has come: the offer, then the panels with what they read.
std::string GameOver(const eng::World& world, const SkillScalerScript* skill) {
    eng::Json j;
    const auto* gameOver = world.FindComponent<GameOverScript>();
    j.Bool("occurring", gameOver && gameOver->GameOverOccuring);
    j.Bool("continueAvailable", skill && skill->ContinueAvailable);
    if (const auto* offer = world.FindComponent<GameOverContinueMenuScript>()) {
        eng::Json o;
        o.Bool("busy", offer->Busy).Bool("waitingForAd", offer->WaitingForAd);
        j.Raw("offer", o.Close());
    } else {
        j.Raw("offer", "null");
    }
    const auto* scores = world.FindComponent<GameOverScoresScript>();
    const auto* hint = world.FindComponent<GameOverHintScript>();
    const auto* buttons = world.FindComponent<GameOverButtonSelectionScript>();
    if (scores || hint || buttons) {
        eng::Json p;
        p.Bool("title", world.FindComponent<GameOverModeScript>() != nullptr);
        p.String("score", scores && scores->ScoreTM ? scores->ScoreTM->Text : "");
        p.String("hiscore", scores && scores->HiScoreTM ? scores->HiScoreTM->Text : "");
        p.String("hint", hint && hint->HintTM ? hint->HintTM->Text : "");
        p.Bool("buttonsReady", buttons && !buttons->Busy);
        j.Raw("panels", p.Close());
    } else {
        j.Raw("panels", "null");
    }
    return j.Close();
}

std::string Pause(const eng::World& world) {
    const auto* menu = world.FindComponent<PauseMenuScript>();
    eng::Json j;
    j.Bool("menu", menu != nullptr).Bool("busy", menu && menu->Busy);
    j.Bool("button", world.FindComponent<BasicPauseButtonScript>() != nullptr);
    return j.Close();
}

}  // namespace

std::string DumpState() {
    eng::World& world = eng::World::Current();
    const auto* skill = world.FindComponent<SkillScalerScript>();
    const auto* busy = world.FindComponent<BusyScript>();
    eng::Json j;
    j.String("scene", eng::SceneManager::ActiveScene());
    j.String("mode", Master::Instance ? Master::Instance->ModeSetForGame : "");
    if (skill) {
        j.Number("level", skill->CurrentLevel);
        j.Bool("GameInMotion", skill->GameInMotion).Bool("GamePaused", skill->GamePaused);
    }
    if (const auto* leveling = world.FindComponent<ClassicInGameLevelingScript>())
        j.Number("ClassicLevel", leveling->ClassicLevel);
    if (busy) j.Bool("BUSY", busy->BUSY);
    if (const auto* counters = world.FindComponent<GameObjectiveScript>())
        j.Number("shapesPlayed", counters->GetShapesPlayed());
    if (const auto* score = world.FindComponent<ScoreScript>()) j.Number("score", score->ActualScore);
    if (const auto* checker = world.FindComponent<BoxCheckerScript>()) j.Raw("boxes", Boxes(checker));
    if (const auto* sgs = world.FindComponent<SelectabilityGuruScript>()) j.Raw("spaces", Spaces(*sgs));
    if (const auto* creator = world.FindComponent<NextShapeCreatorScript>()) j.Raw("slots", Slots(creator));
    if (const auto* belt = world.FindComponent<ConveyorBeltScript>()) j.Raw("belt", Belt(belt));
    if (skill || world.FindComponent<CrateluneGameOverScript>()) {
        j.Raw("gameOver", GameOver(world, skill));
        j.Raw("pause", Pause(world));
    }
    return j.Close();
}
