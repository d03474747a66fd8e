#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/ObjectiveCompleteScript.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"
#include "game/presentation/PEControlScript.h"
#include "game/scenes/GameTemplates.h"

namespace {

// The message sits left of the tick box, which hops to the middle once ticked.
constexpr eng::Vec3 kMessagePosition{-0.36f, 0, 0};
constexpr eng::Vec3 kTickBoxPosition{1.66f, 0, 0};
constexpr float kMessageLineHeight = 0.3f;

eng::Object* AchievementCompleteGO(eng::Object* parent) {
    auto& world = eng::World::Current();
    auto& assets = eng::AssetStore::Get();
    eng::Object* box = world.CreateObject("AchievementCompleteGO", parent);
    auto* panel = box->AddComponent<eng::SpriteRenderer>();
    panel->Picture = assets.GetSprite(AssetNames::Sprites::AchievementCompletePanel);
    panel->SortingOrder = SortingOrders::ObjectivePanel;

    eng::Object* message = world.CreateObject("Text", box);
    message->LocalPosition = kMessagePosition;
    auto* label = message->AddComponent<eng::TextLabel>();
    label->Size = kMessageLineHeight;
    label->Colour = eng::Color::Hex(0xFFF4D6);
    label->Align = eng::TextAlign::Centre;
    label->SortingOrder = SortingOrders::ObjectiveText;

    // Hidden until the box has landed; it then fades in and ticks.
    eng::Object* tick = world.CreateObject(ObjectiveCompleteScript::kTickBoxName, box);
    tick->LocalPosition = kTickBoxPosition;
    auto* tickSR = tick->AddComponent<eng::SpriteRenderer>();
    tickSR->SortingOrder = SortingOrders::ObjectiveTickBox;
    tickSR->Tint = eng::Color{1, 1, 1, 0};

    box->AddComponent<ObjectiveCompleteScript>();
    return box;
}

// Small bursts of gold stars over a tab's star base while its star waits to be collected. The
// tab lets it fizzle out; it goes once its last star has faded.
eng::Object* CollectAchievementStarPE(eng::Object* parent) {
    eng::Object* effect = eng::World::Current().CreateObject("CollectAchievementStarPE", parent);
    auto* stars = effect->AddComponent<eng::ParticleEmitter>();
    stars->Picture = eng::AssetStore::Get().GetSprite(AssetNames::Sprites::Star);
    stars->SortingOrder = SortingOrders::Effects;
    stars->Looping = true;
    stars->Duration = 0.6f;
    stars->Bursts = {{0, 3}};
    stars->ShapeScale = {1.0f, 1.0f, 0};
    stars->SimulationSpace = eng::ParticleEmitter::Space::Local;
    stars->StartLifetime = {0.5f, 0.9f};
    stars->StartSpeed = {0.3f, 0.8f};
    stars->StartSize = {0.12f, 0.24f};
    stars->AngularVelocity = {-120, 120};
    stars->Drag = 1;
    stars->StartColour = eng::Color::Hex(0xFFD54A);
    stars->EndColour = eng::Color{1, 0.85f, 0.3f, 0};
    stars->EndSizeMultiplier = 0.5f;
    stars->DestroyWhenDone = true;
    effect->AddComponent<PEControlScript>();
    return effect;
}

}  // namespace

void RegisterAchievementTemplates() {
    eng::Templates::Register(AssetNames::Templates::AchievementCompleteGO, AchievementCompleteGO);
    eng::Templates::Register(AssetNames::Templates::CollectAchievementStarPE, CollectAchievementStarPE);
}
