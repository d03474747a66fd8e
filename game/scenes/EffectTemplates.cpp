#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"
#include "game/presentation/DestroyObjectAfterPeriodOfTime.h"
#include "game/presentation/FizzyCircleScript.h"
#include "game/scenes/GameTemplates.h"

namespace {

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

eng::ParticleEmitter* AddBurst(eng::Object* o, const char* sprite, int count) {
    auto* pe = o->AddComponent<eng::ParticleEmitter>();
    pe->Picture = eng::AssetStore::Get().GetSprite(sprite);
    pe->SortingOrder = SortingOrders::Effects;
    pe->Bursts = {{0, count}};
    pe->Duration = 0.5f;
    return pe;
}

// A merged tile lights up with a golden flash and a few plus sparks.
eng::Object* UpgradeTilePE(eng::Object* parent) {
    eng::Object* effect = New("UpgradeTilePE", parent);
    eng::ParticleEmitter* flash = AddBurst(effect, AssetNames::Sprites::MergeFlash, 1);
    flash->StartSpeed = {0, 0};
    flash->StartLifetime = {0.35f, 0.35f};
    flash->StartSize = {0.45f, 0.45f};
    flash->StartSizeMultiplier = 0.8f;
    flash->EndSizeMultiplier = 1.6f;
    flash->StartColour = eng::Color::White();
    flash->EndColour = eng::Color{1, 1, 1, 0};

    eng::ParticleEmitter* sparks = AddBurst(effect, AssetNames::Sprites::MergePlus, 8);
    sparks->StartSpeed = {0.8f, 1.8f};
    sparks->StartLifetime = {0.35f, 0.6f};
    sparks->StartSize = {0.12f, 0.22f};
    sparks->AngularVelocity = {-180, 180};
    sparks->Drag = 2;
    sparks->StartColour = eng::Color::White();
    sparks->EndColour = eng::Color{1, 1, 1, 0};

    effect->AddComponent<DestroyObjectAfterPeriodOfTime>()->PeriodOfTime = 1;
    return effect;
}

eng::Object* FizzyCircleGO(eng::Object* parent) {
    eng::Object* fizz = New("FizzyCircleGO", parent);
    fizz->AddComponent<eng::SpriteRenderer>()->SortingOrder = SortingOrders::Effects;
    fizz->AddComponent<FizzyCircleScript>();
    return fizz;
}

}  // namespace

void RegisterEffectTemplates() {
    eng::Templates::Register(AssetNames::Templates::UpgradeTilePE, UpgradeTilePE);
    eng::Templates::Register(AssetNames::Templates::FizzyCircleGO, FizzyCircleGO);
}
