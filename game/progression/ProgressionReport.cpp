#include "game/progression/ProgressionReport.h"

#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "game/gameover/CrateluneGameOverScript.h"
#include "game/gameover/GameOverReport.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "game/progression/GameOverContinueMenuScript.h"
#include "game/progression/GameOverScript.h"
#include "game/progression/PauseButtonScript.h"
#include "game/progression/PauseMenuScript.h"
#include "game/progression/SkillScalerScript.h"

namespace {

using eng::Json;

// Game over and pause stand in a game scene and in what is left of one once it is over.
bool InAGame() {
    const eng::World& world = eng::World::Current();
    return world.FindComponent<SkillScalerScript>() || world.FindComponent<CrateluneGameOverScript>();
}

// Game over as far as it has come: the offer, then the panels.
std::string GameOver() {
    const eng::World& world = eng::World::Current();
    const auto* skill = world.FindComponent<SkillScalerScript>();
    Json j;
    const auto* gameOver = world.FindComponent<GameOverScript>();
    j.Bool("occurring", gameOver && gameOver->GameOverOccuring);
    j.Bool("continueAvailable", skill && skill->ContinueAvailable);
    if (const auto* offer = world.FindComponent<GameOverContinueMenuScript>()) {
        Json o;
        o.Bool("busy", offer->Busy).Bool("waitingForAd", offer->WaitingForAd);
        j.Raw("offer", o.Close());
    } else {
        j.Raw("offer", "null");
    }
    j.Raw("panels", DescribeGameOverPanels());
    return j.Close();
}

std::string Pause() {
    const eng::World& world = eng::World::Current();
    const auto* menu = world.FindComponent<PauseMenuScript>();
    Json j;
    j.Bool("menu", menu != nullptr).Bool("busy", menu && menu->Busy);
    j.Bool("button", world.FindComponent<BasicPauseButtonScript>() != nullptr);
    return j.Close();
}

// A section that stands while InAGame.
eng::StateReport::Describe InAGameOnly(std::string (*describe)()) {
    return [describe]() -> std::optional<std::string> {
        if (!InAGame()) return std::nullopt;
        return describe();
    };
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
    report.Register(1400, "gameOver", InAGameOnly(GameOver));
    report.Register(1500, "pause", InAGameOnly(Pause));
}
