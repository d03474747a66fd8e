#include "game/scenes/MenuStandInScene.h"

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/menus/CrateluneInfoBoxScript.h"
#include "game/menus/CrateluneTitleScript.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/presentation/TravelScrollerMasterScript.h"
#include "game/scenes/PanelWidgets.h"
#include "game/setup/Master.h"

namespace {

void StartGame(std::string_view mode) {
    if (!Master::Instance) return;
    Master::Instance->ModeSetForGame = std::string(mode);
    ScreenTransitionMasterScript::Instance().ChangeScene("MainGame");
}

// The box lies over the buttons: they go while it is open and come back once it has folded away.
void ShowInfoBox(eng::Object* buttons) {
    buttons->SetActive(false);
    auto* box = eng::Templates::Create(AssetNames::Templates::InfoBoxGO, {0, 0, 0}, nullptr)
                    ->GetComponent<CrateluneInfoBoxScript>();
    box->OnClosed = [buttons = eng::Ref<eng::Object>(buttons)] {
        if (buttons) buttons->SetActive(true);
    };
    box->Summon();
}

// The scene's objects wake only once it is built, so the title comes in when the scene starts.
class TitleOnStart : public eng::Component {
public:
    void Start() override {
        eng::Templates::Create(AssetNames::Templates::TitleGO)->GetComponent<CrateluneTitleScript>()->Summon();
    }
};

struct GameButton {
    const char* name;
    const char* caption;
    std::string_view mode;
};

constexpr GameButton kButtons[] = {
    {"PlayClassicButton", "Play Classic", Modes::Classic},
    {"PlayMarathonButton", "Play Marathon", Modes::Marathon},
    {"PracticeButton", "Practice", Modes::Practice},
    {"WatchClassicButton", "Watch Classic", Modes::ClassicAIMode},
    {"WatchMarathonButton", "Watch Marathon", Modes::MarathonAIMode},
};

constexpr float kFirstButtonY = 1.4f;
constexpr float kButtonSpacing = 1.05f;
constexpr eng::Vec3 kInfoButtonAt{0, -4.0f, 0};
constexpr eng::Vec2 kInfoButtonSize{1.6f, 0.7f};
constexpr eng::Vec3 kScrollerAt{0, -4, 0};

// Brings in the scrolling landscape once the scene is built, where the main menu will.
class MenuBackdropStarter : public eng::Component {
public:
    void Start() override {
        eng::Object* level = eng::Templates::Create(AssetNames::Templates::TravelLevelGO, kScrollerAt, nullptr);
        level->GetComponent<TravelScrollerMasterScript>()->CreateClassicTravelo();
    }
};

}  // namespace

void BuildMenuStandInScene() {
    using namespace PanelWidgets;
    eng::World& world = eng::World::Current();
    // The menu opens behind its own wipe.
    world.Find("Main Camera")->GetComponent<ScreenTransitionMasterScript>()->OpenOnStart = true;
    world.CreateObject("MenuBackdrop")->AddComponent<MenuBackdropStarter>();
    world.CreateObject("Title")->AddComponent<TitleOnStart>();
    eng::Object* buttons = world.CreateObject("Buttons");
    float y = kFirstButtonY;
    for (const GameButton& button : kButtons) {
        const std::string_view mode = button.mode;
        TextButton(button.name, button.caption, {0, y, 0}, {4.2f, 0.85f}, [mode] {
            StartGame(mode);
        })->SetParent(buttons, false);
        y -= kButtonSpacing;
    }
    TextButton("InfoButton", "Info", kInfoButtonAt, kInfoButtonSize, [buttons] {
        ShowInfoBox(buttons);
    })->SetParent(buttons, false);
}
