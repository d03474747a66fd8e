#include "game/progression/ProgressionReport.h"

#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "game/gameover/GameOverReport.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "game/progression/PauseButtonScript.h"
#include "game/progression/PauseMenuScript.h"
#include "game/progression/SkillScalerScript.h"

namespace {

using eng::Json;

std::string Pause() {
    const eng::World& world = eng::World::Current();
    const auto* menu = world.FindComponent<PauseMenuScript>();
    Json j;
    j.Bool("menu", menu != nullptr).Bool("busy", menu && menu->Busy);
    j.Bool("button", world.FindComponent<BasicPauseButtonScript>() != nullptr);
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
    report.Register(1500, "pause", []() -> std::optional<std::string> {
        if (!InAGameOrItsEnd()) return std::nullopt;
        return Pause();
    });
}
