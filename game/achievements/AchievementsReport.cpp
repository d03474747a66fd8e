#include "game/achievements/AchievementsReport.h"

#include "engine/core/Json.h"
#include "engine/core/StateReport.h"
#include "game/achievements/AchievementMenuReport.h"
#include "game/achievements/GameObjectiveScript.h"

void RegisterAchievementsReport() {
    eng::StateReport::Get().RegisterFor<GameObjectiveScript>(
        800, "shapesPlayed", [](const auto& counters) { return eng::Json::NumberValue(counters.GetShapesPlayed()); });
    // Between the menu's buttons and its statistics box.
    eng::StateReport::Get().Register(1850, "achievementMenu", eng::StateReport::UnlessNull(DescribeAchievementMenu));
}
