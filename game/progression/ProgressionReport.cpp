#include "game/progression/ProgressionReport.h"

#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "game/board/BoxDownButtonScript.h"
#include "game/gameover/GameOverReport.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "game/progression/GameTowerScript.h"
#include "game/progression/PauseButtonScript.h"
#include "game/progression/PauseMenuScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/UIKeeperScript.h"

namespace {

using eng::Json;
using eng::JsonList;

std::string Pause() {
    const eng::World& world = eng::World::Current();
    const auto* menu = world.FindComponent<PauseMenuScript>();
    Json j;
    j.Bool("menu", menu != nullptr).Bool("busy", menu && menu->Busy);
    j.Bool("button", world.FindComponent<BasicPauseButtonScript>() != nullptr);
    return j.Close();
}

// Each waiting row, lowest first, as six flags: a brick in that column.
std::string WaitingRows(const GameTowerScript& tower) {
    JsonList rows;
    for (const GameTowerScript::TileRow& row : tower.NextSixSingleBlockRows) {
        JsonList cells;
        for (const auto& tile : row) cells.Raw(Json::BoolValue(static_cast<bool>(tile)));
        rows.Raw(cells.Close());
    }
    return rows.Close();
}

std::optional<std::string> Tower() {
    const eng::World& world = eng::World::Current();
    const auto* skill = world.FindComponent<SkillScalerScript>();
    const auto* tower = world.FindComponent<GameTowerScript>();
    if (!skill || !tower || !skill->TowerMode) return std::nullopt;
    Json j;
    j.Number("remainingRows", static_cast<double>(tower->TowerIntList.size()));
    j.Raw("waitingRows", WaitingRows(*tower)).Number("shapesLeft", tower->ShapesLeft()).Bool("busy", tower->Busy);
    return j.Close();
}

std::optional<std::string> DropButton() {
    const auto* keeper = eng::World::Current().FindComponent<UIKeeperScript>();
    const BoxDownButtonScript* button = keeper ? keeper->_BoxDownButtonScript.get() : nullptr;
    if (!button) return std::nullopt;
    Json j;
    j.Bool("flashing", button->FlashingRed).Bool("gameOverReady", button->GameOverReady).Bool("busy", button->Busy);
    return j.Close();
}

}  // namespace

void RegisterProgressionReport() {
    eng::StateReport& report = eng::StateReport::Get();
    report.RegisterFor<SkillScalerScript>(300, "level",
                                          [](const auto& s) { return Json::NumberValue(s.CurrentLevel); });
    report.RegisterFor<SkillScalerScript>(400, "GameInMotion",
                                          [](const auto& s) { return Json::BoolValue(s.GameInMotion); });
    report.RegisterFor<SkillScalerScript>(500, "GamePaused",
                                          [](const auto& s) { return Json::BoolValue(s.GamePaused); });
    report.RegisterFor<ClassicInGameLevelingScript>(600, "ClassicLevel",
                                                    [](const auto& l) { return Json::NumberValue(l.ClassicLevel); });
    report.Register(1350, "tower", Tower);
    report.Register(1360, "dropButton", DropButton);
    report.Register(1500, "pause", []() -> std::optional<std::string> {
        if (!InAGameOrItsEnd()) return std::nullopt;
        return Pause();
    });
}
