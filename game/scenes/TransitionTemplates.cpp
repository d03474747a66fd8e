#include "game/scenes/TransitionTemplates.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"
#include "game/presentation/ClassicBackGroundScreenTransitionScript.h"
#include "game/presentation/ScreenTransitionerTwoScript.h"

namespace {

// Larger than any window: while the wipe lives, no touch reaches the scene under it.
constexpr eng::Vec2 kSwallowEveryTouch{1000, 1000};
constexpr int kSwallowOrder = 1000;

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

void AddPanel(const char* name, const char* sprite, eng::Object* parent) {
    auto* sr = New(name, parent)->AddComponent<eng::SpriteRenderer>();
    sr->Picture = eng::AssetStore::Get().GetSprite(sprite);
    sr->SortingOrder = SortingOrders::ScreenTransition;
}

eng::Object* ScreenTransitionerTwoGO(eng::Object* parent) {
    eng::Object* wipe = New("ScreenTransitionerTwoGO", parent);
    AddPanel("LeftScreen", AssetNames::Sprites::ScreenTransitionLeft, wipe);
    AddPanel("RightScreen", AssetNames::Sprites::ScreenTransitionRight, wipe);
    auto* blocker = wipe->AddComponent<eng::TouchArea>();
    blocker->Size = kSwallowEveryTouch;
    blocker->Order = kSwallowOrder;
    wipe->AddComponent<ScreenTransitionerTwoScript>();
    return wipe;
}

// The still of the old backdrop lies just over the new one, and shows only inside the mask.
eng::Object* ClassicScreenTransitionGO(eng::Object* parent) {
    eng::Object* reveal = New("ClassicScreenTransitionGO", parent);
    auto* sr = reveal->AddComponent<eng::SpriteRenderer>();
    sr->SortingOrder = SortingOrders::BackgroundReveal;
    sr->VisibleInsideMask = true;
    New("Mask", reveal)->AddComponent<eng::SpriteMask>()->SortingOrder = SortingOrders::BackgroundReveal;
    reveal->AddComponent<ClassicBackGroundScreenTransitionScript>();
    return reveal;
}

}  // namespace

void RegisterTransitionTemplates() {
    eng::Templates::Register(AssetNames::Templates::ScreenTransitionerTwoGO, ScreenTransitionerTwoGO);
    eng::Templates::Register(AssetNames::Templates::ClassicScreenTransitionGO, ClassicScreenTransitionGO);
}
