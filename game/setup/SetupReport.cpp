#include "game/setup/SetupReport.h"

#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateReport.h"
#include "game/setup/BusyScript.h"
#include "game/setup/Master.h"
#include "game/setup/ResumeReport.h"

void RegisterSetupReport() {
    using eng::Json;
    eng::StateReport& report = eng::StateReport::Get();
    report.Register(100, "scene", [] { return Json::Quote(eng::SceneManager::ActiveScene()); });
    report.Register(200, "mode", [] { return Json::Quote(Master::Instance ? Master::Instance->ModeSetForGame : ""); });
    report.RegisterFor<BusyScript>(700, "BUSY", [](const auto& busy) { return Json::BoolValue(busy.BUSY); });
    RegisterResumeReport();
}
