#include "game/scenes/ReportSections.h"

#include <string>

#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateReport.h"
#include "game/achievements/AchievementsReport.h"
#include "game/board/BoardReport.h"
#include "game/boxes/BoxesReport.h"
#include "game/progression/ProgressionReport.h"
#include "game/setup/BusyScript.h"
#include "game/setup/Master.h"

void RegisterReportSections() {
    RegisterAchievementsReport();
    RegisterBoardReport();
    RegisterBoxesReport();
    RegisterProgressionReport();
    eng::StateReport& report = eng::StateReport::Get();
    report.Register(100, "scene", [] { return eng::Json::Quote(eng::SceneManager::ActiveScene()); });
    report.Register(200, "mode",
                    [] { return eng::Json::Quote(Master::Instance ? Master::Instance->ModeSetForGame : ""); });
    report.RegisterFor<BusyScript>(700, "BUSY", [](const auto& b) { return eng::Json::BoolValue(b.BUSY); });
}
