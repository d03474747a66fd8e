#include "game/scenes/ReportSections.h"

#include "game/achievements/AchievementsReport.h"
#include "game/board/BoardReport.h"
#include "game/boxes/BoxesReport.h"
#include "game/progression/ProgressionReport.h"
#include "game/setup/SetupReport.h"

// Each part places its sections by their order numbers, so the calls may come in any order.
void RegisterReportSections() {
    RegisterSetupReport();
    RegisterProgressionReport();
    RegisterAchievementsReport();
    RegisterBoxesReport();
    RegisterBoardReport();
}
