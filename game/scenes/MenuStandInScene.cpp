#include "game/scenes/MenuStandInScene.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/scenes/PanelWidgets.h"
#include "game/setup/Master.h"
#include "game/setup/Modes.h"

void BuildMenuStandInScene() {
    using namespace PanelWidgets;
    eng::World::Current().CreateObject("Main Camera")->AddComponent<eng::Camera>();
    Text("Title", "Cratelune", {0, 2.2f, 0}, 0.8f, kLightText);
    TextButton("PlayClassicButton", "Play Classic", {0, 0, 0}, {3.2f, 0.95f}, [] {
        if (!Master::Instance) return;
        Master::Instance->ModeSetForGame = std::string(Modes::Classic);
        Master::Instance->ChangeScene("MainGame");
    });
}
