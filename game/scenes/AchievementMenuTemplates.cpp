#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/achievements/AchievementMenuScript.h"
#include "game/achievements/AchievementRankScript.h"
#include "game/achievements/AchievementTabScript.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"
#include "game/presentation/BarDoScript.h"
#include "game/scenes/GameTemplates.h"

namespace {

namespace Sp = AssetNames::Sprites;

// Over the menu's landscape, under its buttons' sparkles; the texts and the middle star on top.
constexpr int kTabOrder = 6;
constexpr int kTabPartOrder = 7;
constexpr int kBarFillOrder = 8;
constexpr int kStarOrder = 9;

// The column stands a little left of the middle, leaving room for the scroll indicator.
constexpr eng::Vec3 kMenuAt{-0.1f, 0, 0};
constexpr eng::Vec3 kHeadingAt{-0.4f, 4.55f, 0};
constexpr float kHeadingSize = 0.5f;

// Inside a tab (5.2 x 1.3): the star base on the left, the target beside it, the progress and
// its bar on the right.
constexpr eng::Vec3 kStarBaseAt{-1.9f, 0, 0};
constexpr float kStarBaseScale = 0.84f;
constexpr eng::Vec3 kTargetAt{-0.3f, 0, 0};
constexpr float kTargetSize = 0.19f;  // five lines of thirteen characters fit the tab
constexpr eng::Vec3 kProgressAt{1.5f, 0.2f, 0};
constexpr float kProgressSize = 0.18f;
// The bar's own units are grid-sized (a full bar is 11.13 long); scaled down to the tab.
constexpr eng::Vec3 kBarAt{0.58f, -0.2f, 0};
constexpr float kBarScale = 0.15f;

// The badge under the column: its star with the count, the rank beside it.
constexpr eng::Vec3 kBadgeAt{0.1f, -4.45f, 0};
constexpr eng::Vec3 kStarCountAt{-0.55f, 0, 0};
constexpr float kStarCountSize = 0.36f;
constexpr eng::Vec3 kRankAt{1.1f, 0, 0};
constexpr float kRankSize = 0.25f;

// The indicator's knob runs from local -3.5 (top of the list) to about 7.16 (its bottom); the
// indicator is flipped and squeezed so that this spans the column's band, y 3.4 down to -3.4.
constexpr float kTrackX = 2.78f;
constexpr float kTrackTop = 3.4f, kTrackBottom = -3.4f;
constexpr float kKnobTop = -3.5f;
constexpr float kKnobBottom = (AchievementMenuScript::kBottomOfList - 0.5f) / -4.4f * 7 - 3.5f;
constexpr float kIndicatorScaleY = (kTrackBottom - kTrackTop) / (kKnobBottom - kKnobTop);
constexpr float kIndicatorY = kTrackTop - kKnobTop * kIndicatorScaleY;

const eng::Color kHeadingColour = eng::Color::White();
const eng::Color kTargetColour = eng::Color::Hex(0xFFF4D6);
const eng::Color kProgressColour = eng::Color::Hex(0xFFD54A);
const eng::Color kRankColour = eng::Color::Hex(0xFFF4D6);

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

eng::SpriteRenderer* Picture(eng::Object* object, const char* sprite, int order) {
    auto* sr = object->AddComponent<eng::SpriteRenderer>();
    if (sprite) sr->Picture = eng::AssetStore::Get().GetSprite(sprite);
    sr->SortingOrder = order;
    return sr;
}

eng::TextLabel* Label(eng::Object* parent, const char* name, eng::Vec3 at, float size, eng::Color colour) {
    eng::Object* object = New(name, parent);
    object->LocalPosition = at;
    auto* label = object->AddComponent<eng::TextLabel>();
    label->Size = size;
    label->Colour = colour;
    label->SortingOrder = AchievementTabScript::kTextOrder;
    return label;
}

eng::SpriteRenderer* Bar(eng::Object* tab, const char* name, const char* sprite, int order, float length) {
    eng::Object* bar = New(name, tab);
    bar->LocalPosition = kBarAt;
    bar->LocalScale = {kBarScale, kBarScale, 1};
    eng::SpriteRenderer* sr = Picture(bar, sprite, order);
    sr->Mode = eng::SpriteRenderer::DrawMode::Sliced;
    sr->Size = {length, AchievementTabScript::kBarHeight};
    return sr;
}

// The tab's parts in the order its script reads them: background, star base, bar background and
// fill; target text, then progress text. The menu sets the tab up for its achievement.
eng::Object* Tab(eng::Object* menu) {
    eng::Object* tab = New("AchievementTabGO", menu);
    Picture(tab, nullptr, kTabOrder);
    eng::Object* base = New("EmptyStarBase", tab);
    base->LocalPosition = kStarBaseAt;
    base->LocalScale = {kStarBaseScale, kStarBaseScale, 1};
    Picture(base, nullptr, kTabPartOrder);
    Bar(tab, "ProgressBarBase", Sp::AchievementProgressBarBase, kTabPartOrder, AchievementTabScript::kFullBar);
    Bar(tab, "ProgressBar", Sp::AchievementProgressBarFill, kBarFillOrder, 0);
    Label(tab, "Target", kTargetAt, kTargetSize, kTargetColour);
    Label(tab, "Progress", kProgressAt, kProgressSize, kProgressColour);
    auto* touch = tab->AddComponent<eng::TouchArea>();
    touch->Size = {5.2f, 1.3f};
    tab->AddComponent<AchievementTabScript>();
    return tab;
}

eng::Object* Badge(eng::Object* menu) {
    eng::Object* badge = New("AchievementRankGO", menu);
    badge->LocalPosition = kBadgeAt;
    Picture(badge, Sp::AchievementRankBadge, kTabOrder);
    Label(badge, "Stars", kStarCountAt, kStarCountSize, kHeadingColour);
    Label(badge, "Rank", kRankAt, kRankSize, kRankColour);
    badge->AddComponent<AchievementRankScript>();
    return badge;
}

eng::Object* ScrollIndicator(eng::Object* menu) {
    eng::Object* track = New("ScrollTrack", menu);
    track->LocalPosition = {kTrackX, (kTrackTop + kTrackBottom) / 2, 0};
    Picture(track, Sp::AchievementScrollTrack, kTabOrder);
    eng::Object* indicator = New("BarDoGO", menu);
    indicator->LocalPosition = {kTrackX, kIndicatorY, 0};
    indicator->LocalScale = {1, kIndicatorScaleY, 1};
    eng::Object* knob = New("Wiblet", indicator);
    knob->LocalScale = {1, 1 / kIndicatorScaleY, 1};  // the knob keeps its own shape
    knob->LocalPosition = {0, BarDoScript::KnobY(AchievementMenuScript::kTopOfList), 0};
    Picture(knob, Sp::AchievementScrollKnob, kTabPartOrder);
    indicator->AddComponent<BarDoScript>();
    return indicator;
}

// The heading first (the menu's first text label), the ten tabs in achievement order, the badge,
// then the scroll indicator.
eng::Object* AchievementMenuGO(eng::Object* parent) {
    eng::Object* menu = New("AchievementMenuGO", parent);
    menu->LocalPosition = kMenuAt;
    eng::TextLabel* heading = Label(menu, "Heading", kHeadingAt, kHeadingSize, kHeadingColour);
    heading->Text = "Achievements";
    for (int tab = 0; tab < AchievementMasterScript::kNumberOfAchievements; ++tab) {
        // Below the screen until the menu opens and slides the column up.
        Tab(menu)->LocalPosition = {0, -20, 0};
    }
    Badge(menu)->LocalScale = {0, 0, 0};
    ScrollIndicator(menu);
    menu->AddComponent<AchievementMenuScript>();
    return menu;
}

eng::Object* AchievementStarGO(eng::Object* parent) {
    eng::Object* star = New("AchievementStarGO", parent);
    Picture(star, Sp::AchievementStar, kStarOrder);
    return star;
}

// A ring of gold stars and a flash from the star base as its star is taken.
eng::Object* CollectStarPE(eng::Object* parent) {
    eng::Object* effect = New("CollectStarPE", parent);
    auto* stars = effect->AddComponent<eng::ParticleEmitter>();
    stars->Picture = eng::AssetStore::Get().GetSprite(Sp::Star);
    stars->SortingOrder = SortingOrders::Effects;
    stars->Duration = 0.5f;
    stars->Bursts = {{0, 16}};
    stars->StartLifetime = {0.45f, 0.8f};
    stars->StartSpeed = {1.5f, 3.0f};
    stars->StartSize = {0.14f, 0.28f};
    stars->AngularVelocity = {-240, 240};
    stars->Drag = 2.5f;
    stars->StartColour = eng::Color::Hex(0xFFE27A);
    stars->EndColour = eng::Color{1, 0.8f, 0.25f, 0};
    stars->EndSizeMultiplier = 0.4f;
    stars->DestroyWhenDone = true;
    eng::Object* flash = New("Flash", effect);
    auto* ring = flash->AddComponent<eng::ParticleEmitter>();
    ring->Picture = eng::AssetStore::Get().GetSprite(Sp::Ring);
    ring->SortingOrder = SortingOrders::Effects;
    ring->Duration = 0.4f;
    ring->Bursts = {{0, 1}};
    ring->StartLifetime = {0.35f, 0.35f};
    ring->StartSpeed = {0, 0};
    ring->StartSize = {0.6f, 0.6f};
    ring->StartColour = eng::Color::Hex(0xFFF4D6);
    ring->EndColour = eng::Color{1, 0.9f, 0.5f, 0};
    ring->EndSizeMultiplier = 3;
    return effect;
}

}  // namespace

void RegisterAchievementMenuTemplates() {
    eng::Templates::Register(AssetNames::Templates::AchievementMenuGO, AchievementMenuGO);
    eng::Templates::Register(AssetNames::Templates::AchievementStarGO, AchievementStarGO);
    eng::Templates::Register(AssetNames::Templates::CollectStarPE, CollectStarPE);
}
