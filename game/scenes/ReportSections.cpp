#include "game/scenes/ReportSections.h"

#include "game/achievements/AchievementsReport.h"
#include "game/board/BoardReport.h"
#include "game/boxes/BoxesReport.h"
#include "game/gameover/GameOverReport.h"
#include "game/leaderboard/LeaderboardReport.h"
#include "game/menus/MenusReport.h"
#include "game/presentation/PresentationReport.h"
#include "game/progression/ProgressionReport.h"
#include "game/setup/SetupReport.h"
#include "game/tutorial/TutorialReport.h"

// Each part places its sections by their order numbers, so the calls may come in any order.
void RegisterReportSections() {
    RegisterSetupReport();
    RegisterProgressionReport();
    RegisterGameOverReport();
    RegisterAchievementsReport();
    RegisterBoxesReport();
    RegisterBoardReport();
    RegisterTutorialReport();
    RegisterMenusReport();
    RegisterLeaderboardReport();
    RegisterPresentationReport();
}
