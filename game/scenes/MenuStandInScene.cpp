#include "game/scenes/MenuStandInScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/common/AssetNames.h"
#include "game/menus/ClassicHiscoreScript.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/menus/CrateluneButtonScript.h"
#include "game/menus/CrateluneInfoBoxScript.h"
#include "game/menus/CrateluneTitleScript.h"
#include "game/menus/MenuPageButtons.h"
#include "game/menus/MenuScreenHooks.h"
#include "game/presentation/MusicMaster.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/presentation/TravelScrollerMasterScript.h"

namespace {

struct Placed {
    const char* path;
    eng::Vec3 at;
};

// The main page's places; the exit takes the corner of the settings row that achievements will
// take once they have a screen.
constexpr Placed kButtons[] = {
    {AssetNames::Templates::ClassicPlayButtonGO, {0, -2, 0}},
    {AssetNames::Templates::ClassicTutorialButtonGO, {1.5f, -0.5f, 0}},
    {AssetNames::Templates::ClassicAIChillButtonGO, {-1.5f, -0.5f, 0}},
    {AssetNames::Templates::MusicButtonGO, {-1.75f, 3.25f, 0}},
    {AssetNames::Templates::SFXButtonGO, {-0.875f, 3.25f, 0}},
    {AssetNames::Templates::GameModeButtonGO, {0, 0, 0}},
    {AssetNames::Templates::RotationButtonGO, {0, 3.25f, 0}},
    {AssetNames::Templates::InfoButtonGO, {0.875f, 3.25f, 0}},
};
constexpr Placed kExitGame{AssetNames::Templates::ExitGameButtonGO, {1.75f, 3.25f, 0}};
constexpr eng::Vec3 kHiscoreAt{0, -3.75f, 0};
constexpr eng::Vec3 kScrollerAt{0, -4, 0};

// Plays the main menu's part until its organiser arrives: the title, the landscape, the main
// page's buttons and the hiscore label, and the statistics box in place of the page.
class MenuStandInScript : public eng::Component {
public:
    void Start() override {
        MusicMaster::Instance().GetMainMenuMusic();
        eng::Templates::Create(AssetNames::Templates::TitleGO)->GetComponent<CrateluneTitleScript>()->Summon();
        eng::Templates::Create(AssetNames::Templates::TravelLevelGO, kScrollerAt, nullptr)
            ->GetComponent<TravelScrollerMasterScript>()
            ->CreateClassicTravelo();
        eng::Templates::Create(AssetNames::Templates::ClassicHiscoreGO, kHiscoreAt, nullptr)
            ->GetComponent<ClassicHiscoreScript>()
            ->FadeIn();
        StartRoutine(FirstPageRoutine());
        MenuScreenHooks& hooks = MenuScreenHooks::Instance();
        hooks.HideMenu = [this](bool AndDestroy) { StartRoutine(HideRoutine(AndDestroy)); };
        hooks.MenuBusy = [this] { return hiding_; };
        hooks.SwitchMenu = [this](const std::string& MenuString) {
            if (MenuString == "Info")
                StartRoutine(InfoRoutine());
            else
                CrateluneBusyScript::Instance().Busy = false;
        };
    }

private:
    void ShowPage() {
        buttons_.clear();
        for (const Placed& button : kButtons) Summon(button);
        if (CrateluneExitGameScript::kOffered) Summon(kExitGame);
    }
    void Summon(const Placed& placed) {
        auto* button = eng::Templates::Create(placed.path, placed.at, nullptr)->GetComponent<CrateluneButtonScript>();
        button->Summon(1);
        buttons_.emplace_back(button);
    }
    bool AnyButtonBusy() const {
        return std::any_of(buttons_.begin(), buttons_.end(), [](const auto& b) { return b && b->Busy; });
    }

    // The buttons come before the guidance, so a button and the message that introduces it appear
    // on the same visit.
    eng::Routine FirstPageRoutine() {
        ShowPage();
        co_await eng::WaitWhile([this] { return AnyButtonBusy(); });
        if (AchievementMasterScript* achievements = AchievementMasterScript::Instance)
            achievements->CreateRelevantMessage();
    }

    eng::Routine HideRoutine(bool AndDestroy) {
        hiding_ = true;
        for (const eng::Ref<CrateluneButtonScript>& button : buttons_)
            if (button) button->FadeOutQuick(AndDestroy);
        co_await eng::WaitWhile([this] { return AnyButtonBusy(); });
        hiding_ = false;
    }

    // The box lies where the page was; once it has folded away the page comes back.
    eng::Routine InfoRoutine() {
        co_await HideRoutine(true);
        auto* box = eng::Templates::Create(AssetNames::Templates::InfoBoxGO, {0, 0, 0}, nullptr)
                        ->GetComponent<CrateluneInfoBoxScript>();
        box->OnClosed = [this] { StartRoutine(BackToPageRoutine()); };
        box->Summon();
        for (eng::Ref<CrateluneInfoBoxScript> unfolding(box); unfolding && unfolding->Busy;) co_await eng::NextFrame();
        CrateluneBusyScript::Instance().Busy = false;
    }
    eng::Routine BackToPageRoutine() {
        ShowPage();
        co_await eng::WaitWhile([this] { return AnyButtonBusy(); });
        CrateluneBusyScript::Instance().Busy = false;
    }

    bool hiding_ = false;
    std::vector<eng::Ref<CrateluneButtonScript>> buttons_;
};

}  // namespace

void BuildMenuStandInScene() {
    eng::World& world = eng::World::Current();
    // The menu opens behind its own wipe.
    world.Find("Main Camera")->GetComponent<ScreenTransitionMasterScript>()->OpenOnStart = true;
    world.CreateObject("MenuScreenHooks")->AddComponent<MenuScreenHooks>();
    world.CreateObject("MenuStandIn")->AddComponent<MenuStandInScript>();
}
