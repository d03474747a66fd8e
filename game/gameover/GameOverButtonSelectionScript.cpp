#include "game/gameover/GameOverButtonSelectionScript.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/gameover/GameOverCrateluneButton.h"
#include "game/gameover/GameOverTabScript.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/presentation/TweenWait.h"

namespace {

constexpr float kContentX = GameOverTabScript::kWidth / 2;
constexpr eng::Color kPlayAgainColour{1, 1, 0, 1};
constexpr eng::Color kMenuColour{1, 0, 0, 1};
constexpr float kPlayAgainY = -1.25f;
constexpr float kMenuY = -3;
constexpr eng::Vec3 kStarStart{-5, 0, 0};
constexpr eng::Vec3 kStarBesideMenu{1.25f, 0.5f, 0};

}  // namespace

void GameOverButtonSelectionScript::Awake() {
    _GameOverTabScript = GetComponent<GameOverTabScript>();
    SelectionTrans = GetObject();
}

void GameOverButtonSelectionScript::Summon(float Y) { StartRoutine(SummonRoutine(Y)); }

GameOverCrateluneButton* GameOverButtonSelectionScript::CreateButton(const char* buttonString, float y) {
    eng::Object* object = eng::Templates::Create(GameOverButtonGO, SelectionTrans);
    object->LocalPosition = {kContentX, y, 0};
    auto* button = object->GetComponent<GameOverCrateluneButton>();
    button->SetUp(buttonString);
    return button;
}

eng::Routine GameOverButtonSelectionScript::SummonRoutine(float Y) {
    CrateluneBusyScript::Instance().Busy = true;
    Busy = true;
    GameOverTabScript* tab = _GameOverTabScript;
    tab->SetSizeOfTab(GameOverTabScript::kWidth, kStackLength - Y, {-kContentX, 1 - Y, 0}, eng::Color::White());
    co_await eng::WaitWhile([tab] { return tab->Busy; });

    CreateButton(GameOverCrateluneButton::kPlayAgain, kPlayAgainY)->Summon(kPlayAgainColour, 1);
    co_await eng::WaitSeconds(kButtonPause);
    GameOverCrateluneButton* menu = CreateButton(GameOverCrateluneButton::kMenu, kMenuY);
    menu->Summon(kMenuColour, 1);
    co_await eng::WaitSeconds(kButtonPause);

    const AchievementMasterScript* achievements = AchievementMasterScript::Instance;
    if (achievements && achievements->AreThereAnyStarsToCollect()) {
        eng::Object* star = eng::Templates::Create(AchievementStarPEGO, kStarStart, nullptr);
        const eng::Vec3 target = menu->GetTrans()->Position() + kStarBesideMenu;
        co_await WhileTweenRuns(Mover::Instance().MoveToPointBounceY(star, target, kStarFlightSeconds, 1));
    }
    co_await eng::WaitWhile([menu] { return menu->Busy; });
    CrateluneBusyScript::Instance().Busy = false;
    Busy = false;
}
