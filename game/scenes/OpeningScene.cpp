#include "game/scenes/OpeningScene.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menus/CrateluneOpeningScript.h"

void BuildOpeningScene() {
    eng::Object* picture = eng::World::Current().CreateObject("CrateluneOpening");
    picture->AddComponent<eng::SpriteRenderer>();
    picture->AddComponent<CrateluneOpeningScript>();
}
