#include "game/menus/MenusReport.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/FloatText.h"
#include "engine/core/Object.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/menus/CosmeticShowScript.h"
#include "game/menus/CrateluneInfoBoxScript.h"
#include "game/menus/CrateluneMenuOrganiserScript.h"
#include "game/menus/CrateluneTitleScript.h"
#include "game/menus/DescribeMenuButtons.h"
#include "game/menus/MenuScreenHooks.h"

namespace {

// The shortest text that reads back as the same float; JSON has no infinities or NaN.
std::string Number(float value) {
    if (!std::isfinite(value)) return "null";
    return eng::ShortestFloatText(value);
}

std::string Bool(bool value) { return value ? "true" : "false"; }

std::string Alpha(const eng::SpriteRenderer* sr) { return sr ? Number(sr->Tint.a) : "null"; }

}  // namespace

std::string DescribeTitle() {
    const auto* title = eng::World::Current().FindComponent<CrateluneTitleScript>();
    if (!title) return "null";
    const eng::Vec3 at = title->BaseTrans->Position();
    return "{\"busy\":" + Bool(title->Busy) + ",\"idling\":" + Bool(title->Idling) + ",\"position\":[" + Number(at.x) +
           "," + Number(at.y) + "],\"background\":" + Alpha(title->BackgroundSR) +
           ",\"lettering\":" + Alpha(title->TitleSR) + ",\"outline\":" + Alpha(title->OutLineSR) +
           ",\"outlineShown\":" + Bool(title->OutLineSR && title->OutLineSR->Picture) + "}";
}

std::string DescribeInfoBox() {
    const auto* box = eng::World::Current().FindComponent<CrateluneInfoBoxScript>();
    if (!box) return "null";
    // Page names are fixed words of the game, never anything to escape.
    return "{\"busy\":" + Bool(box->Busy) + ",\"showing\":" + Bool(box->Showing) +
           ",\"dissolving\":" + Bool(box->Dissolving) + ",\"page\":\"" + box->SlideString + "\",\"size\":[" +
           Number(box->BoxSR->Size.x) + "," + Number(box->BoxSR->Size.y) +
           "],\"textAlpha\":" + Number(box->BoxTM->Colour.a) + ",\"characterSize\":" + Number(box->BoxTM->Size) + "}";
}

std::string DescribeMenuOrganiser() {
    const CrateluneMenuOrganiserScript* organiser = CrateluneMenuOrganiserScript::Find();
    if (!organiser) return "null";
    // Screen names are fixed words of the game, never anything to escape.
    return "{\"currentMenu\":\"" + organiser->CurrentMenuString + "\",\"busy\":" + Bool(organiser->Busy) + "}";
}

std::string DescribeCosmetics() {
    const auto* show = eng::World::Current().FindComponent<CosmeticShowScript>();
    if (!show) return "null";
    const auto shows = [](const std::vector<eng::SpriteRenderer*>& previews,
                          const std::vector<const eng::Sprite*>& look) {
        if (previews.empty() || look.size() < previews.size()) return false;
        for (std::size_t i = 0; i < previews.size(); ++i)
            if (previews[i]->Picture != look[i]) return false;
        return true;
    };
    const auto spacesShow = [&show](const eng::SpriteSet* free, const eng::SpriteSet* blocked) {
        const auto& spaces = show->EmptySpaceSRs;
        const auto within = [](const eng::SpriteRenderer* sr, const eng::SpriteSet* set) {
            return set && std::find(set->begin(), set->end(), sr->Picture) != set->end();
        };
        return spaces.size() == 4 && within(spaces[0], free) && within(spaces[1], free) && within(spaces[2], blocked) &&
               within(spaces[3], blocked);
    };
    const auto look = [](bool alternative, bool plain) -> std::string {
        return alternative ? "\"alternative\"" : plain ? "\"plain\"" : "\"changing\"";
    };
    const eng::Vec3 at = show->GetObject()->Position();
    return "{\"busy\":" + Bool(show->Busy) + ",\"position\":[" + Number(at.x) + "," + Number(at.y) + "],\"tiles\":" +
           look(shows(show->TileSRs, show->TileGlobduleSprites), shows(show->TileSRs, show->TileSprites)) +
           ",\"values\":" +
           look(shows(show->ValuesSRs, show->ValueBlobduleSprites), shows(show->ValuesSRs, show->ValueSprites)) +
           ",\"spaces\":" +
           look(spacesShow(show->EmptySpaceGreenTickSprites, show->EmptySpaceRedCrossSprites),
                spacesShow(show->EmptySpaceGreenSprites, show->EmptySpaceRedSprites)) +
           "}";
}

void RegisterMenusReport() {
    eng::StateReport& report = eng::StateReport::Get();
    report.Register(1700, "title", eng::StateReport::UnlessNull(DescribeTitle));
    report.RegisterFor<MenuScreenHooks>(1800, "menuButtons", [](const auto&) { return DescribeMenuButtons(); });
    report.Register(1750, "menuOrganiser", eng::StateReport::UnlessNull(DescribeMenuOrganiser));
    report.Register(1900, "infoBox", eng::StateReport::UnlessNull(DescribeInfoBox));
    report.Register(1950, "cosmetics", eng::StateReport::UnlessNull(DescribeCosmetics));
}
