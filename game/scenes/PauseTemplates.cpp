#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"
#include "game/progression/PauseButtonScript.h"
#include "game/progression/PauseMenuButtons.h"
#include "game/progression/PauseMenuScript.h"
#include "game/progression/PausePlayFromPracticeButton.h"
#include "game/scenes/GameTemplates.h"

namespace {

// The round buttons sit in the board's socket, over the shapes in play; the menu lies over the
// effects, its text (put at 21 by the menu itself) on top.
constexpr int kRoundButtonOrder = SortingOrders::ShapeTileFace + 1;
constexpr int kMenuPanelOrder = SortingOrders::Effects - 1;
constexpr int kMenuButtonOrder = SortingOrders::Effects;
// The menu's panel takes every touch of the screen, so nothing under it can be played.
constexpr int kMenuTouchOrder = 100;
constexpr float kRoundButtonSize = 0.84f;
constexpr float kMenuButtonSize = 1.2f;

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

eng::TouchArea* AddTouch(eng::Object* o, eng::Vec2 size, int order) {
    auto* area = o->AddComponent<eng::TouchArea>();
    area->Size = size;
    area->Order = order;
    return area;
}

// A button's sprite starts empty: the button loads its pictures on its first frame.
template <class Button>
eng::Object* ButtonGO(const char* name, eng::Object* parent, int order, float size, int touchOrder) {
    eng::Object* button = New(name, parent);
    button->AddComponent<eng::SpriteRenderer>()->SortingOrder = order;
    AddTouch(button, {size, size}, touchOrder);
    button->AddComponent<Button>();
    return button;
}

eng::Object* PauseGO(eng::Object* parent) {
    return ButtonGO<BasicPauseButtonScript>("PauseGO", parent, kRoundButtonOrder, kRoundButtonSize, 0);
}

eng::Object* PlayFromPracticeGO(eng::Object* parent) {
    return ButtonGO<BasicPlayFromPracticeButton>("PlayFromPracticeGO", parent, kRoundButtonOrder, kRoundButtonSize, 0);
}

eng::Object* PauseMenuGO(eng::Object* parent) {
    eng::Object* menu = New("PauseMenuGO", parent);
    auto* panel = menu->AddComponent<eng::SpriteRenderer>();
    panel->Picture = eng::AssetStore::Get().GetSprite(AssetNames::Sprites::PauseMenuPanel);
    panel->SortingOrder = kMenuPanelOrder;
    AddTouch(menu, {5.625f, 10}, kMenuTouchOrder);

    ButtonGO<BasicPauseResumeButton>("ResumeButton", menu, kMenuButtonOrder, kMenuButtonSize, kMenuTouchOrder + 1)
        ->LocalPosition = {-0.95f, -0.35f, 0};
    ButtonGO<BasicPauseBackToMenuScript>("BackToMenuButton", menu, kMenuButtonOrder, kMenuButtonSize,
                                         kMenuTouchOrder + 1)
        ->LocalPosition = {0.95f, -0.35f, 0};

    eng::Object* title = New("Text", menu);
    title->LocalPosition = {0, 0.9f, 0};
    auto* label = title->AddComponent<eng::TextLabel>();
    label->Text = "Paused";
    label->Size = 0.56f;
    label->Align = eng::TextAlign::Centre;

    menu->AddComponent<PauseMenuScript>();
    return menu;
}

}  // namespace

void RegisterPauseTemplates() {
    eng::Templates::Register(AssetNames::Templates::PauseGO, PauseGO);
    eng::Templates::Register(AssetNames::Templates::PauseMenuGO, PauseMenuGO);
    eng::Templates::Register(AssetNames::Templates::PlayFromPracticeGO, PlayFromPracticeGO);
}
