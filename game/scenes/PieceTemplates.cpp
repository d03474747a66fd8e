#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/ShapeRotaterScript.h"
#include "game/board/SingleBoxScript.h"
#include "game/common/AssetNames.h"
#include "game/common/GridGeometry.h"
#include "game/common/SortingOrders.h"
#include "game/scenes/GameTemplates.h"

namespace {

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

eng::SpriteRenderer* AddSprite(eng::Object* o, int order) {
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->SortingOrder = order;
    return sr;
}

// The base sprite on the tile itself; one child carries the value face, the other the outline
// that shows while the tile is held faded.
eng::Object* SingleBlockGO(eng::Object* parent) {
    eng::Object* tile = New("SingleBlockGO", parent);
    AddSprite(tile, SortingOrders::ShapeTile);
    AddSprite(New("Value", tile), SortingOrders::ShapeTileFace);
    AddSprite(New("Outline", tile), SortingOrders::ShapeTileFace)->Picture =
        eng::AssetStore::Get().GetSprite(AssetNames::Sprites::HeldTileOutline);
    tile->AddComponent<SingleBoxScript>();
    return tile;
}

// No touch area of its own: the spaces under a dragged shape must keep getting the pointer.
eng::Object* PlayableShapeGO(eng::Object* parent) {
    eng::Object* shape = New("PlayableShapeGO", parent);
    shape->AddComponent<PlayableShapeScript>();
    return shape;
}

// Half a slot wide: two of them share a slot in the two-area layout.
eng::Object* SpecificShapeRotaterGO(eng::Object* parent) {
    eng::Object* rotater = New("SpecificShapeRotaterGO", parent);
    auto* area = rotater->AddComponent<eng::TouchArea>();
    area->Size = {ArtPixels(32), ArtPixels(64)};
    rotater->AddComponent<SpecificShapeRotaterScript>();
    return rotater;
}

eng::ParticleEmitter* AddBurst(eng::Object* o, const char* sprite, int count, eng::Color colour) {
    auto* pe = o->AddComponent<eng::ParticleEmitter>();
    pe->Picture = eng::AssetStore::Get().GetSprite(sprite);
    pe->SortingOrder = SortingOrders::Effects;
    pe->Bursts = {{0, count}};
    pe->StartColour = colour;
    pe->EndColour = eng::Color{colour.r, colour.g, colour.b, 0};
    pe->DestroyWhenDone = true;
    return pe;
}

// A puff of dust from under the tile's edges as it settles.
eng::Object* SingleTileLandPE(eng::Object* parent) {
    eng::Object* effect = New("SingleTileLandPE", parent);
    auto* dust = AddBurst(effect, AssetNames::Sprites::SoftDot, 10, eng::Color::Hex(0xF3E6C8, 0.8f));
    dust->ShapeScale = {Grid::Step, Grid::Step, 0};
    dust->StartLifetime = {0.25f, 0.45f};
    dust->StartSpeed = {0.5f, 1.3f};
    dust->StartSize = {0.1f, 0.2f};
    dust->EndSizeMultiplier = 1.8f;
    dust->Drag = 4;
    dust->Duration = 0.5f;
    return effect;
}

// Golden sparks burst from a tile that became a multiplier.
eng::Object* SingleTileMultiplierPE(eng::Object* parent) {
    eng::Object* effect = New("SingleTileMultiplierPE", parent);
    auto* sparks = AddBurst(effect, AssetNames::Sprites::Spark, 14, eng::Color::Hex(0xFFE36B));
    sparks->StartLifetime = {0.4f, 0.7f};
    sparks->StartSpeed = {1.f, 2.5f};
    sparks->StartSize = {0.15f, 0.3f};
    sparks->AngularVelocity = {-270, 270};
    sparks->EndSizeMultiplier = 0.2f;
    sparks->Drag = 2;
    sparks->Duration = 0.8f;
    return effect;
}

}  // namespace

void RegisterPieceTemplates() {
    eng::Templates::Register(AssetNames::Templates::SingleBlockGO, SingleBlockGO);
    eng::Templates::Register(AssetNames::Templates::PlayableShapeGO, PlayableShapeGO);
    eng::Templates::Register(AssetNames::Templates::SpecificShapeRotaterGO, SpecificShapeRotaterGO);
    eng::Templates::Register(AssetNames::Templates::SingleTileLandPE, SingleTileLandPE);
    eng::Templates::Register(AssetNames::Templates::SingleTileMultiplierPE, SingleTileMultiplierPE);
}
