#include "game/scenes/MenuScene.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/menus/CrateluneMenuOrganiserScript.h"
#include "game/menus/MenuScreenHooks.h"
#include "game/presentation/ScreenTransitionMasterScript.h"

void BuildMenuScene() {
    eng::World& world = eng::World::Current();
    // The menu opens behind its own wipe.
    world.Find("Main Camera")->GetComponent<ScreenTransitionMasterScript>()->OpenOnStart = true;
    world.CreateObject("MenuScreenHooks")->AddComponent<MenuScreenHooks>();
    world.CreateObject("CrateluneMenuOrganiser")->AddComponent<CrateluneMenuOrganiserScript>();
}
