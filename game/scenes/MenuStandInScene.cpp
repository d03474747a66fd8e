#include "game/scenes/MenuStandInScene.h"

#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/common/Modes.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/presentation/Mover.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/scenes/PanelWidgets.h"
#include "game/setup/Master.h"

namespace {

void StartGame(std::string_view mode) {
    if (!Master::Instance) return;
    Master::Instance->ModeSetForGame = std::string(mode);
    ScreenTransitionMasterScript::Instance().ChangeScene("MainGame");
}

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

constexpr float kFirstButtonY = 0.9f;
constexpr float kButtonSpacing = 1.1f;

}  // namespace

void BuildMenuStandInScene() {
    using namespace PanelWidgets;
    eng::World& world = eng::World::Current();
    eng::Object* camera = world.CreateObject("Main Camera");
    camera->AddComponent<eng::Camera>();
    camera->AddComponent<ScreenTransitionMasterScript>()->OpenOnStart = true;
    world.CreateObject("Services")->AddComponent<Mover>();
    world.CreateObject("CrateluneBusy")->AddComponent<CrateluneBusyScript>();
    Text("Title", "Cratelune", {0, 2.6f, 0}, 0.8f, kLightText);
    float y = kFirstButtonY;
    for (const GameButton& button : kButtons) {
        const std::string_view mode = button.mode;
        TextButton(button.name, button.caption, {0, y, 0}, {4.2f, 0.85f}, [mode] { StartGame(mode); });
        y -= kButtonSpacing;
    }
}
