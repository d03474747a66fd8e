#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoxDownButtonScript.h"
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

// A round button in the round buttons' layer, over the shapes in play; its pictures come with it.
constexpr int kButtonOrder = SortingOrders::ShapeTileFace + 1;
constexpr float kButtonSize = 0.84f;

eng::Object* BoxDownButtonGO(eng::Object* parent) {
    eng::Object* button = eng::World::Current().CreateObject("BoxDownButtonGO", parent);
    button->AddComponent<eng::SpriteRenderer>()->SortingOrder = kButtonOrder;
    button->AddComponent<eng::TouchArea>()->Size = {kButtonSize, kButtonSize};
    button->AddComponent<BoxDownButtonScript>();
    return button;
}

}  // namespace

void RegisterDropTemplates() {
    eng::Templates::Register(AssetNames::Templates::ActionParticleGO, ActionParticleGO);
    eng::Templates::Register(AssetNames::Templates::BoxDownButtonGO, BoxDownButtonGO);
}
