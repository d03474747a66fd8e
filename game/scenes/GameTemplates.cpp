#include "game/scenes/GameTemplates.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/GridGeometry.h"
#include "game/scenes/SortingOrders.h"
#include "game/setup/BaseUIScript.h"

namespace {

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

eng::SpriteRenderer* AddSprite(eng::Object* o, const char* path, int order) {
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->Picture = path ? eng::AssetStore::Get().GetSprite(path) : nullptr;
    sr->SortingOrder = order;
    return sr;
}

eng::TextLabel* AddText(eng::Object* o, const char* text, float size, int order, eng::TextAlign align) {
    auto* label = o->AddComponent<eng::TextLabel>();
    label->Text = text;
    label->Size = size;
    label->SortingOrder = order;
    label->Align = align;
    return label;
}

eng::Object* BaseGO(eng::Object* parent) {
    eng::Object* board = New("BaseGO", parent);
    AddSprite(board, nullptr, SortingOrders::Board);  // the art follows the rotation layout
    board->AddComponent<BaseUIScript>();
    eng::Object* backdrop = New("Background", board);
    AddSprite(backdrop, "Sprites/Backgrounds/Basic/00", SortingOrders::Background);
    return board;
}

eng::Object* EmptySpaceGO(eng::Object* parent) {
    eng::Object* space = New("EmptySpaceGO", parent);
    AddSprite(space, nullptr, SortingOrders::Spaces);
    auto* area = space->AddComponent<eng::TouchArea>();
    area->Size = {Grid::Step, Grid::Step};
    space->AddComponent<EmptySpaceScript>();
    return space;
}

eng::Object* ClassicScoreGO(eng::Object* parent) {
    eng::Object* score = New("ClassicScoreGO", parent);
    AddText(score, "0", 0.62f, SortingOrders::Score, eng::TextAlign::Left)->Colour = eng::Color::Hex(0xFFF4D6);
    return score;
}

eng::Object* FixBannerGO(eng::Object* parent) {
    eng::Object* banner = New("FixBannerGO", parent);
    banner->LocalPosition = {0, -0.52f, 0};
    AddSprite(banner, "Sprites/UIStuff/FixBanner", SortingOrders::Banner);
    eng::Object* label = New("Text", banner);
    AddText(label, "Tidying up the board...", 0.36f, SortingOrders::BannerText, eng::TextAlign::Centre)->Colour =
        eng::Color::Hex(0x3B2A12);
    return banner;
}

}  // namespace

void RegisterGameTemplates() {
    eng::Templates::Register("Prefabs/GamePrefabs/BaseGO", BaseGO);
    eng::Templates::Register("Prefabs/GamePrefabs/EmptySpaceGO", EmptySpaceGO);
    eng::Templates::Register("Prefabs/GamePrefabs/UIPrefabs/ClassicScoreGO", ClassicScoreGO);
    eng::Templates::Register("Prefabs/CratelunePrefabs/FixBannerGO", FixBannerGO);
}
