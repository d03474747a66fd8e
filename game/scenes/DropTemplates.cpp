#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"
#include "game/presentation/ActionParticleScript.h"
#include "game/scenes/GameTemplates.h"

namespace {

// A banner over the whole board; its frames come with the summon.
eng::Object* ActionParticleGO(eng::Object* parent) {
    eng::Object* banner = eng::World::Current().CreateObject("ActionParticleGO", parent);
    banner->AddComponent<eng::SpriteRenderer>()->SortingOrder = SortingOrders::Banner;
    banner->AddComponent<ActionParticleScript>();
    return banner;
}

}  // namespace

void RegisterDropTemplates() { eng::Templates::Register(AssetNames::Templates::ActionParticleGO, ActionParticleGO); }
