#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/ConveyorBoxScript.h"
#include "game/board/ConveyorBoxSpecialPE.h"
#include "game/board/WarningUIScript.h"
#include "game/boxes/BoxPEScalerScript.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"
#include "game/menus/LetsBoxOpenerScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/scenes/GameTemplates.h"

namespace {

// The warning light sits in its socket at the right end of the belt housing.
constexpr eng::Vec3 kWarningOnBelt{4.502f, 0.248f, 0};

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

eng::SpriteRenderer* AddSprite(eng::Object* o, int order) {
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->SortingOrder = order;
    return sr;
}

struct EffectLook {
    const char* sprite;
    eng::Color colour;
    float size;
    float speed;
    float lifetime;
};

eng::ParticleEmitter* AddEmitter(eng::Object* o, const EffectLook& look) {
    auto* pe = o->AddComponent<eng::ParticleEmitter>();
    pe->Picture = eng::AssetStore::Get().GetSprite(look.sprite);
    pe->SortingOrder = SortingOrders::Effects;
    pe->StartColour = look.colour;
    pe->EndColour = eng::Color{look.colour.r, look.colour.g, look.colour.b, 0};
    pe->StartSize = {look.size * 0.5f, look.size};
    pe->StartSpeed = {look.speed * 0.4f, look.speed};
    pe->StartLifetime = {look.lifetime * 0.6f, look.lifetime};
    return pe;
}

// Fire and forget: one burst, then the object goes.
eng::ParticleEmitter* AddBurst(eng::Object* o, const EffectLook& look, int count) {
    auto* pe = AddEmitter(o, look);
    pe->Bursts = {{0, count}};
    pe->Duration = look.lifetime;
    pe->DestroyWhenDone = true;
    return pe;
}

eng::Object* ConveyorBeltGO(eng::Object* parent) {
    eng::Object* belt = New("ConveyorBeltGO", parent);
    AddSprite(belt, SortingOrders::Belt);
    belt->AddComponent<ConveyorBeltScript>();
    eng::Object* warning = New("WarningUI", belt);
    warning->LocalPosition = kWarningOnBelt;
    AddSprite(warning, SortingOrders::BeltWarning);
    warning->AddComponent<WarningUIScript>();
    return belt;
}

eng::Object* ConveyorBoxGO(eng::Object* parent) {
    eng::Object* box = New("ConveyorBoxGO", parent);
    AddSprite(box, SortingOrders::BeltBox);
    box->AddComponent<ConveyorBoxScript>();
    return box;
}

eng::Object* ConveyorBoxSmashPE(eng::Object* parent) {
    eng::Object* effect = New("ConveyorBoxSmashPE", parent);
    auto* chunks = AddBurst(effect, {AssetNames::Sprites::Chunk, eng::Color::Hex(0xC98B4A), 0.16f, 3.f, 0.5f}, 14);
    chunks->Gravity = {0, -8, 0};
    chunks->AngularVelocity = {-540, 540};
    AddBurst(effect, {AssetNames::Sprites::SoftDot, eng::Color::Hex(0xFFF4D6, 0.7f), 0.3f, 1.2f, 0.35f}, 6);
    return effect;
}

// A slow sparkle riding on its box; the box tells it when to burst.
eng::Templates::Factory SpecialBoxPE(const char* name, eng::Color colour) {
    return [name, colour](eng::Object* parent) {
        eng::Object* effect = New(name, parent);
        auto* pe = AddEmitter(effect, {AssetNames::Sprites::Spark, colour, 0.14f, 0.6f, 0.7f});
        pe->Looping = true;
        pe->ShapeScale = {0.3f, 0.3f, 0};
        pe->SimulationSpace = eng::ParticleEmitter::Space::World;
        effect->AddComponent<ConveyorBoxSpecialPE>();
        return effect;
    };
}

eng::Object* LetsBoxOpener(eng::Object* parent) {
    eng::Object* opener = New("LetsBoxOpener", parent);
    AddSprite(opener, SortingOrders::Opener);
    opener->AddComponent<LetsBoxOpenerScript>();
    return opener;
}

eng::Templates::Factory WordBurst(const char* name, eng::Color colour) {
    return [name, colour](eng::Object* parent) {
        eng::Object* effect = New(name, parent);
        auto* pe = AddBurst(effect, {AssetNames::Sprites::Spark, colour, 0.3f, 4.f, 0.6f}, 40);
        pe->SortingOrder = SortingOrders::Opener + 1;
        pe->ShapeScale = {2, 2, 0};
        effect->AddComponent<BoxPEScalerScript>();
        return effect;
    };
}

}  // namespace

void RegisterBeltTemplates() {
    using eng::Templates;
    Templates::Register(AssetNames::Templates::ConveyorBeltGO, ConveyorBeltGO);
    Templates::Register(AssetNames::Templates::ConveyorBoxGO, ConveyorBoxGO);
    Templates::Register(AssetNames::Templates::ConveyorBoxSmashPE, ConveyorBoxSmashPE);
    Templates::Register(AssetNames::Templates::SpecialConveyorBoxPESkull,
                        SpecialBoxPE("SpecialConveyorBoxPESkull", eng::Color::Hex(0xB58CFF)));
    Templates::Register(AssetNames::Templates::SpecialConveyorBoxPESilverStar,
                        SpecialBoxPE("SpecialConveyorBoxPESilverStar", eng::Color::Hex(0xE8F0FF)));
    Templates::Register(AssetNames::Templates::SpecialConveyorBoxPEGoldStar,
                        SpecialBoxPE("SpecialConveyorBoxPEGoldStar", eng::Color::Hex(0xFFD24A)));
    Templates::Register(AssetNames::Templates::LetsBoxOpener, LetsBoxOpener);
    const eng::Color wordColours[LetsBoxOpenerScript::kWordCount] = {
        eng::Color::Hex(0xFFD877), eng::Color::Hex(0x8FE3FF), eng::Color::Hex(0xFF9AD5)};
    const char* wordNames[LetsBoxOpenerScript::kWordCount] = {"LetsPE", "BoxPE", "ClosePE"};
    for (int i = 0; i < LetsBoxOpenerScript::kWordCount; ++i)
        Templates::Register(LetsBoxOpenerScript::LetsBoxPEs[i], WordBurst(wordNames[i], wordColours[i]));
}
