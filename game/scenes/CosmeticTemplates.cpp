#include "game/scenes/CosmeticTemplates.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/common/CosmeticLayout.h"
#include "game/common/MenuButtonSizes.h"
#include "game/menus/AlterCosmeticsButtonScript.h"
#include "game/menus/CosmeticShowScript.h"

namespace {

// Under the menu's buttons (order 5), which sit beside the panel.
constexpr int kPanelOrder = 3;
constexpr int kPreviewOrder = 4;
constexpr int kButtonOrder = 5;
using namespace CosmeticLayout;

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

void Preview(const char* name, eng::Object* panel, float x, float y) {
    eng::Object* preview = New(name, panel);
    preview->LocalPosition = {x, y, 0};
    preview->AddComponent<eng::SpriteRenderer>()->SortingOrder = kPreviewOrder;
}

// Four previews in a square, left to right then top to bottom.
void Square(const char* name, eng::Object* panel, float row) {
    for (float y : {row + kHalfStep, row - kHalfStep})
        for (float x : {-kHalfStep, kHalfStep}) Preview(name, panel, x, y);
}

// The children in the order the display reads them: free spaces on top, blocked ones below them,
// then the tiles, then the values.
eng::Object* CosmeticShowGO(eng::Object* parent) {
    eng::Object* panel = New("CosmeticShowGO", parent);
    panel->LocalPosition = CosmeticShowScript::kAway;
    auto* sr = panel->AddComponent<eng::SpriteRenderer>();
    sr->Picture = eng::AssetStore::Get().GetSprite(AssetNames::Sprites::CosmeticShowPanel);
    sr->SortingOrder = kPanelOrder;
    Square("SpacePreview", panel, kSpacesRow);
    Square("TilePreview", panel, kTilesRow);
    Square("ValuePreview", panel, kValuesRow);
    panel->AddComponent<CosmeticShowScript>();
    return panel;
}

// Shows no picture until the menu tells it which look it switches.
eng::Object* AlterCosmeticButtonGO(eng::Object* parent) {
    eng::Object* button = New("AlterCosmeticButtonGO", parent);
    button->AddComponent<eng::SpriteRenderer>()->SortingOrder = kButtonOrder;
    button->AddComponent<eng::TouchArea>()->Size = {MenuButtonSizes::kSmall, MenuButtonSizes::kSmall};
    button->AddComponent<AlterCosmeticsButtonScript>();
    return button;
}

}  // namespace

void RegisterCosmeticTemplates() {
    eng::Templates::Register(AssetNames::Templates::CosmeticShowGO, CosmeticShowGO);
    eng::Templates::Register(AssetNames::Templates::AlterCosmeticButtonGO, AlterCosmeticButtonGO);
}
