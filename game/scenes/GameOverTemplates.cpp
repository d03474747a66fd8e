#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"
#include "game/gameover/CrateluneGameLootScript.h"
#include "game/gameover/CrateluneGameOverScript.h"
#include "game/gameover/GameOverButtonSelectionScript.h"
#include "game/gameover/GameOverContinueMenuScript.h"
#include "game/gameover/GameOverCrateluneButton.h"
#include "game/gameover/GameOverHintScript.h"
#include "game/gameover/GameOverModeScript.h"
#include "game/gameover/GameOverScoresScript.h"
#include "game/gameover/GameOverTabScript.h"
#include "game/presentation/BackdropWingsScript.h"
#include "game/presentation/BackgroundAnimatorScript.h"
#include "game/presentation/DestroyObjectAfterPeriodOfTime.h"
#include "game/progression/DecideButtons.h"
#include "game/scenes/GameTemplates.h"

namespace {

// The panels stack where the board was; it has dropped away by the time they come.
constexpr int kTabOrder = 2;
constexpr int kTabContentOrder = 3;
constexpr int kButtonOrder = 4;
constexpr int kStarOrder = 5;
// The panels drop in from above the screen.
constexpr eng::Vec3 kPanelStart{-GameOverTabScript::kWidth / 2, 6, 0};
constexpr eng::Vec2 kGameOverButtonSize{3.4f, 1.25f};

// The continue offer lies over the board and its effects; its texts go to 21 themselves.
constexpr int kOfferPanelOrder = SortingOrders::Effects - 1;
constexpr int kOfferButtonOrder = SortingOrders::Effects;
constexpr int kOfferTouchOrder = 100;  // over every touch of the board
constexpr float kOfferButtonSize = 1.4f;

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

eng::SpriteRenderer* AddSprite(eng::Object* o, const char* sprite, int order) {
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    if (sprite) sr->Picture = eng::AssetStore::Get().GetSprite(sprite);
    sr->SortingOrder = order;
    return sr;
}

eng::TextLabel* AddText(eng::Object* parent, const char* name, const char* text, float size, eng::Vec3 at) {
    eng::Object* o = New(name, parent);
    o->LocalPosition = at;
    auto* label = o->AddComponent<eng::TextLabel>();
    label->Text = text;
    label->Size = size;
    label->Align = eng::TextAlign::Centre;
    return label;
}

// The board takes its backdrop with it as it drops; the screen brings a calm one of its own,
// behind the falling board.
eng::Object* GameOverScreenGO(eng::Object* parent) {
    eng::Object* screen = New("GameOverScreenGO", parent);
    eng::Object* backdrop = New("Backdrop", screen);
    AddSprite(backdrop, nullptr, SortingOrders::Background - 1);
    backdrop->AddComponent<BackgroundAnimatorScript>();
    backdrop->AddComponent<BackdropWingsScript>();
    screen->AddComponent<CrateluneGameOverScript>();
    screen->AddComponent<CrateluneGameLootScript>();
    return screen;
}

// A panel background on its top-left corner; the panel's own script comes after it.
eng::Object* Tab(const char* name, eng::Object* parent) {
    eng::Object* tab = New(name, parent);
    tab->LocalPosition = kPanelStart;
    eng::SpriteRenderer* sr = AddSprite(tab, AssetNames::Sprites::GameOverTab, kTabOrder);
    sr->Mode = eng::SpriteRenderer::DrawMode::Sliced;
    sr->Size = {1, 1};
    tab->AddComponent<GameOverTabScript>();
    return tab;
}

eng::Object* GameModeGO(eng::Object* parent) {
    eng::Object* panel = Tab("GameOverGameModeGO", parent);
    AddSprite(New("Title", panel), nullptr, kTabContentOrder);
    panel->AddComponent<GameOverModeScript>();
    return panel;
}

eng::Object* ScoresGO(eng::Object* parent) {
    eng::Object* panel = Tab("GameOverScoresGO", parent);
    AddSprite(New("YourScore", panel), nullptr, kTabContentOrder);
    AddText(panel, "Score", "", 0.38f, {});
    AddText(panel, "HiScore", "", 0.2f, {});
    AddText(panel, "NewBest", "", 0.26f, {});
    panel->AddComponent<GameOverScoresScript>();
    return panel;
}

eng::Object* HintsGO(eng::Object* parent) {
    eng::Object* panel = Tab("GameOverHintsGO", parent);
    AddText(panel, "Hint", "", GameOverHintScript::kCharacterSize, {});
    panel->AddComponent<GameOverHintScript>();
    return panel;
}

eng::Object* ButtonSelectionGO(eng::Object* parent) {
    eng::Object* panel = Tab("GameOverButtonSelectionGO", parent);
    panel->AddComponent<GameOverButtonSelectionScript>();
    return panel;
}

eng::Object* GameOverButtonGO(eng::Object* parent) {
    eng::Object* button = New("GameOverButtonGO", parent);
    AddSprite(button, nullptr, kButtonOrder);
    button->AddComponent<eng::TouchArea>()->Size = kGameOverButtonSize;
    button->AddComponent<GameOverCrateluneButton>();
    return button;
}

// A star that waits beside the menu button: there is one to collect there.
eng::Object* AchievementStarPE(eng::Object* parent) {
    eng::Object* star = New("AchievementStarPE", parent);
    AddSprite(star, AssetNames::Sprites::Star, kStarOrder)->Tint = eng::Color::Hex(0xFFD54A);
    star->LocalScale = {0.6f, 0.6f, 1};
    auto* sparkle = star->AddComponent<eng::ParticleEmitter>();
    sparkle->Picture = eng::AssetStore::Get().GetSprite(AssetNames::Sprites::Spark);
    sparkle->SortingOrder = kStarOrder;
    sparkle->Looping = true;
    sparkle->RateOverTime = 10;
    sparkle->StartLifetime = {0.4f, 0.8f};
    sparkle->StartSpeed = {0.3f, 0.9f};
    sparkle->StartSize = {0.08f, 0.18f};
    sparkle->StartColour = eng::Color::Hex(0xFFF1B0);
    sparkle->EndColour = eng::Color{1, 0.9f, 0.5f, 0};
    return star;
}

// Gold stars burst from a new hiscore.
eng::Object* HiScorePE(eng::Object* parent) {
    eng::Object* burst = New("HiScorePE", parent);
    auto* stars = burst->AddComponent<eng::ParticleEmitter>();
    stars->Picture = eng::AssetStore::Get().GetSprite(AssetNames::Sprites::Star);
    stars->SortingOrder = kStarOrder;
    stars->Bursts = {{0, 16}};
    stars->Duration = 0.5f;
    stars->ShapeScale = {1.6f, 0.2f, 0};
    stars->StartLifetime = {0.6f, 1.1f};
    stars->StartSpeed = {1.2f, 2.6f};
    stars->StartSize = {0.12f, 0.26f};
    stars->AngularVelocity = {-200, 200};
    stars->Gravity = {0, -3, 0};
    stars->Drag = 1;
    stars->StartColour = eng::Color::Hex(0xFFD54A);
    stars->EndColour = eng::Color{1, 0.85f, 0.3f, 0};
    burst->AddComponent<DestroyObjectAfterPeriodOfTime>()->PeriodOfTime = 1.5f;
    return burst;
}

template <class Button>
eng::Object* OfferButton(const char* name, eng::Object* parent, eng::Vec3 at) {
    eng::Object* button = New(name, parent);
    button->LocalPosition = at;
    AddSprite(button, nullptr, kOfferButtonOrder);
    auto* area = button->AddComponent<eng::TouchArea>();
    area->Size = {kOfferButtonSize, kOfferButtonSize};
    area->Order = kOfferTouchOrder + 1;
    button->AddComponent<Button>();
    return button;
}

// Sprites in child order: the panel (grey), continue, its advertisement badge, give up (red).
eng::Object* ContinueMenuGO(eng::Object* parent) {
    eng::Object* menu = New("GameOverContinueMenuGO", parent);
    menu->LocalPosition = {0, 0.4f, 0};
    AddSprite(menu, AssetNames::Sprites::ContinueMenuPanel, kOfferPanelOrder);
    auto* blocker = menu->AddComponent<eng::TouchArea>();
    blocker->Size = {5.625f, 10};
    blocker->Order = kOfferTouchOrder;

    OfferButton<DecideContinueButtonScript>("ContinueButton", menu, {-0.95f, -0.55f, 0});
    AddSprite(New("AdBadge", menu), AssetNames::Sprites::ContinueAdBadge, kOfferButtonOrder + 1)
        ->GetObject()
        ->LocalPosition = {-0.45f, -0.05f, 0};
    OfferButton<DecideGameOverButtonScript>("GiveUpButton", menu, {0.95f, -0.55f, 0});

    AddText(menu, "Text", "Continue?", 0.56f, {0, 1.0f, 0});
    AddText(menu, "TextSmall", "Watch an ad to clear the board\nand keep this game going", 0.22f, {0, 0.45f, 0});
    menu->AddComponent<GameOverContinueMenuScript>();
    return menu;
}

}  // namespace

void RegisterGameOverTemplates() {
    eng::Templates::Register(AssetNames::Templates::GameOverScreenGO, GameOverScreenGO);
    eng::Templates::Register(AssetNames::Templates::GameOverGameModeGO, GameModeGO);
    eng::Templates::Register(AssetNames::Templates::GameOverScoresGO, ScoresGO);
    eng::Templates::Register(AssetNames::Templates::GameOverHintsGO, HintsGO);
    eng::Templates::Register(AssetNames::Templates::GameOverButtonSelectionGO, ButtonSelectionGO);
    eng::Templates::Register(AssetNames::Templates::GameOverButtonGO, GameOverButtonGO);
    eng::Templates::Register(AssetNames::Templates::AchievementStarPE, AchievementStarPE);
    eng::Templates::Register(AssetNames::Templates::HiScorePE, HiScorePE);
    eng::Templates::Register(AssetNames::Templates::GameOverContinueMenuGO, ContinueMenuGO);
}
