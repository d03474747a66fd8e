#include "game/scenes/TitleTemplates.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/common/AssetNames.h"
#include "game/menus/CrateluneInfoBoxScript.h"
#include "game/menus/CrateluneTitleScript.h"

namespace {

// Over the menu's buttons, which it crosses as it rises, and under the info box.
constexpr int kBackgroundOrder = 5;
constexpr int kLetteringOrder = 6;
constexpr int kOutLineOrder = 7;
// The open box takes every touch on it, so the buttons under it stay out of reach.
constexpr int kInfoBoxTouchOrder = 10;

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

eng::SpriteRenderer* SpriteChild(const char* name, eng::Object* parent, const char* sprite, int order) {
    auto* sr = New(name, parent)->AddComponent<eng::SpriteRenderer>();
    if (sprite) sr->Picture = eng::AssetStore::Get().GetSprite(sprite);
    sr->SortingOrder = order;
    return sr;
}

// Background, lettering and outline, in that order: the title takes its first three sprites.
eng::Object* TitleGO(eng::Object* parent) {
    eng::Object* title = New("TitleGO", parent);
    SpriteChild("Background", title, AssetNames::Sprites::TitleBackground, kBackgroundOrder);
    SpriteChild("Title", title, AssetNames::Sprites::TitleLettering, kLetteringOrder);
    SpriteChild("OutLine", title, nullptr, kOutLineOrder);
    title->AddComponent<CrateluneTitleScript>();
    return title;
}

eng::Object* InfoBoxGO(eng::Object* parent) {
    eng::Object* box = New("InfoBoxGO", parent);
    auto* panel = box->AddComponent<eng::SpriteRenderer>();
    panel->Picture = eng::AssetStore::Get().GetSprite(AssetNames::Sprites::InfoBoxPanel);
    panel->Mode = eng::SpriteRenderer::DrawMode::Sliced;
    auto* touch = box->AddComponent<eng::TouchArea>();
    touch->Size = {CrateluneInfoBoxScript::kFoldedSide + CrateluneInfoBoxScript::kWidthGrowth,
                   CrateluneInfoBoxScript::kFoldedSide + CrateluneInfoBoxScript::kHeightGrowth};
    touch->Order = kInfoBoxTouchOrder;
    New("Text", box)->AddComponent<eng::TextLabel>();
    box->AddComponent<CrateluneInfoBoxScript>();
    return box;
}

}  // namespace

void RegisterTitleTemplates() {
    eng::Templates::Register(AssetNames::Templates::TitleGO, TitleGO);
    eng::Templates::Register(AssetNames::Templates::InfoBoxGO, InfoBoxGO);
}
