#include "game/achievements/AchievementMenuReport.h"

#include "engine/core/Json.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/AchievementMenuScript.h"
#include "game/achievements/AchievementRankScript.h"
#include "game/achievements/AchievementTabScript.h"

namespace {

std::string DescribeTab(const AchievementTabScript& tab) {
    int stars = 0;
    if (tab.StarTrans)
        for (const auto& star : *tab.StarTrans)
            if (star) ++stars;
    const bool barShown = tab.ProgressBarSR && tab.ProgressBarSR->Tint.a > 0;
    eng::Json bar;
    bar.Bool("shown", barShown).Number("length", barShown ? tab.ProgressBarSR->Size.x : 0);
    return eng::Json()
        .Number("tab", tab.TabInt)
        .String("target", tab.InfoTM ? tab.InfoTM->Text : "")
        .String("progress", tab.BarTM ? tab.BarTM->Text : "")
        .Raw("bar", bar.Close())
        .Number("stars", stars)
        .Bool("ready", tab.IsCollectStarAvailable)
        .Bool("sortingStars", tab.SortingStars)
        .Close();
}

}  // namespace

std::string DescribeAchievementMenu() {
    const auto* menu = eng::World::Current().FindComponent<AchievementMenuScript>();
    if (!menu) return "null";
    eng::JsonList tabs;
    for (const AchievementTabScript* tab : menu->AchievementTabScripts) tabs.Raw(DescribeTab(*tab));
    std::string badge = "null";
    if (const AchievementRankScript* rank = menu->_AchievementRankScript)
        badge = eng::Json().Number("stars", rank->Stars).String("rank", rank->RankTM ? rank->RankTM->Text : "").Close();
    return eng::Json()
        .Bool("busy", menu->Busy)
        .Bool("dragging", menu->Dragging())
        .Number("offset", menu->YPosOfAchievements)
        .Raw("tabs", tabs.Close())
        .Raw("badge", badge)
        .Close();
}
