#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/boxes/BigBoxScript.h"
#include "game/boxes/BoxPEScalerScript.h"
#include "game/boxes/ScoreTextScript.h"
#include "game/common/BoxTiers.h"
#include "game/common/AssetNames.h"
#include "game/common/GridGeometry.h"
#include "game/common/SortingOrders.h"
#include "game/scenes/GameTemplates.h"

namespace {

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

// The box picture, the shine over it and the value on top; sized by the box itself.
eng::Object* BigBoxGO(eng::Object* parent) {
    eng::Object* box = New("BigBoxGO", parent);
    box->AddComponent<eng::SpriteRenderer>()->SortingOrder = SortingOrders::BigBox;
    New("Shine", box)->AddComponent<eng::SpriteRenderer>()->SortingOrder = SortingOrders::BigBoxShine;
    auto* value = New("Value", box)->AddComponent<eng::TextLabel>();
    value->Size = 0.62f;
    value->Colour = eng::Color::Hex(0xFFF8E8);
    value->SortingOrder = SortingOrders::BigBoxText;
    // Above the spaces under it, so a tap on the box is the box's.
    box->AddComponent<eng::TouchArea>()->Order = 1;
    box->AddComponent<BigBoxScript>();
    return box;
}

eng::Object* ScoreTextGO(eng::Object* parent) {
    eng::Object* text = New("ScoreTextGO", parent);
    auto* label = text->AddComponent<eng::TextLabel>();
    label->Size = 0.8f;
    label->Colour = eng::Color::Hex(0xFFD23F);
    label->SortingOrder = SortingOrders::FloatingScore;
    text->AddComponent<ScoreTextScript>();
    return text;
}

struct Burst {
    const char* sprite;
    int count;
    eng::Color colour;
    float size;
    float speed;
};

eng::ParticleEmitter* AddBurst(eng::Object* effect, const Burst& b) {
    auto* pe = effect->AddComponent<eng::ParticleEmitter>();
    pe->Picture = eng::AssetStore::Get().GetSprite(b.sprite);
    pe->SortingOrder = SortingOrders::Effects;
    pe->PlayOnAwake = false;
    pe->Bursts = {{0, b.count}};
    pe->StartColour = b.colour;
    pe->EndColour = eng::Color{b.colour.r, b.colour.g, b.colour.b, 0};
    pe->StartLifetime = {0.45f, 0.9f};
    pe->StartSpeed = {b.speed * 0.35f, b.speed};
    pe->StartSize = {b.size * 0.5f, b.size};
    pe->AngularVelocity = {-400, 400};
    pe->EndSizeMultiplier = 0.4f;
    pe->Gravity = {0, -6, 0};
    pe->Drag = 1.5f;
    pe->Duration = 1;
    pe->MaxParticles = 300;
    return pe;
}

// A burst over the whole box, fitted to it by its scaler: splinters and dust for wood, sparks
// for steel, embers for red, and glittering stars for diamond.
eng::Templates::Factory SmashPE(std::string name, std::initializer_list<Burst> bursts) {
    return [name = std::move(name), bursts = std::vector<Burst>(bursts)](eng::Object* parent) {
        eng::Object* effect = New(name.c_str(), parent);
        for (const Burst& b : bursts) AddBurst(effect, b);
        effect->AddComponent<BoxPEScalerScript>();
        return effect;
    };
}

// Flames lick up off a space as the board is burnt clear.
eng::Object* BoxBurnPE(eng::Object* parent) {
    eng::Object* effect = New("BoxBurnPE", parent);
    auto* flames = AddBurst(effect, {AssetNames::Sprites::SoftDot, 16, eng::Color::Hex(0xFF8A2A), 0.35f, 1.6f});
    flames->PlayOnAwake = true;
    flames->DestroyWhenDone = true;
    flames->ShapeScale = {Grid::Step, Grid::Step, 0};
    flames->DirectionMode = eng::ParticleEmitter::Direction::ConeUp;
    flames->ConeSpread = 40;
    flames->Gravity = {0, 2, 0};
    flames->EndColour = eng::Color::Hex(0x5A2A10, 0);
    return effect;
}

}  // namespace

void RegisterBoxTemplates() {
    eng::Templates::Register(AssetNames::Templates::BigBoxGO, BigBoxGO);
    eng::Templates::Register(AssetNames::Templates::ScoreTextGO, ScoreTextGO);
    // Each tier's effect object is named after the last part of its template path.
    const auto smash = [](BoxTierId tier, std::initializer_list<Burst> bursts) {
        const std::string path = TierOf(tier).smashEffect;
        eng::Templates::Register(path, SmashPE(path.substr(path.rfind('/') + 1), bursts));
    };
    smash(BoxTierId::Wooden, {{AssetNames::Sprites::Chunk, 40, eng::Color::Hex(0xB07A43), 0.3f, 5},
                              {AssetNames::Sprites::Shard, 20, eng::Color::Hex(0xE2B77A), 0.22f, 6},
                              {AssetNames::Sprites::SoftDot, 18, eng::Color::Hex(0xF3E6C8, 0.7f), 0.5f, 2}});
    smash(BoxTierId::Steel, {{AssetNames::Sprites::Chunk, 50, eng::Color::Hex(0x9AA7B4), 0.3f, 6},
                             {AssetNames::Sprites::Spark, 40, eng::Color::Hex(0xFFF0B0), 0.25f, 8},
                             {AssetNames::Sprites::SoftDot, 20, eng::Color::Hex(0xDDE6EE, 0.7f), 0.5f, 2}});
    smash(BoxTierId::Red, {{AssetNames::Sprites::Chunk, 60, eng::Color::Hex(0xD8453B), 0.32f, 7},
                           {AssetNames::Sprites::Spark, 60, eng::Color::Hex(0xFFB347), 0.28f, 9},
                           {AssetNames::Sprites::Ring, 6, eng::Color::Hex(0xFFE0C0, 0.8f), 0.9f, 1.5f}});
    smash(BoxTierId::Diamond, {{AssetNames::Sprites::Shard, 80, eng::Color::Hex(0x8FF3FF), 0.3f, 9},
                               {AssetNames::Sprites::Star, 40, eng::Color::Hex(0xFFFFFF), 0.35f, 6},
                               {AssetNames::Sprites::Spark, 70, eng::Color::Hex(0xC8A8FF), 0.28f, 10},
                               {AssetNames::Sprites::Ring, 8, eng::Color::Hex(0xE8FFFF, 0.8f), 1.1f, 1.8f}});
    eng::Templates::Register(AssetNames::Templates::BoxBurnPE, BoxBurnPE);
}
