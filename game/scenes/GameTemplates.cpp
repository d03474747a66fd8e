#include "game/scenes/GameTemplates.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/board/EmptySpaceScript.h"
#include "game/boxes/ScoreScript.h"
#include "game/common/AssetNames.h"
#include "game/common/GridGeometry.h"
#include "game/common/SortingOrders.h"
#include "game/presentation/BackdropWingsScript.h"
#include "game/presentation/BackgroundAnimatorScript.h"
#include "game/presentation/Mover.h"
#include "game/setup/BaseUIScript.h"
#include "game/setup/Master.h"

namespace {

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

eng::SpriteRenderer* AddSprite(eng::Object* o, const char* path, int order) {
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->Picture = path ? eng::AssetStore::Get().GetSprite(path) : nullptr;
    sr->SortingOrder = order;
    return sr;
}

eng::TextLabel* AddText(eng::Object* o, std::string text, float size, int order, eng::TextAlign align) {
    auto* label = o->AddComponent<eng::TextLabel>();
    label->Text = std::move(text);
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
    AddSprite(backdrop, nullptr, SortingOrders::Background);  // the frames follow the mode and stage
    backdrop->AddComponent<BackgroundAnimatorScript>();
    backdrop->AddComponent<BackdropWingsScript>();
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
    score->AddComponent<ScoreScript>();
    return score;
}

// Pops in over the board with a soft chime while the watchdog clears stuck flags.
struct FixBannerAppearance : eng::Component {
    void Start() override {
        GetObject()->LocalScale = {0.2f, 0.2f, 1};
        Mover::Instance().BoinkToSize(GetObject(), {1, 1, 1}, 0.3f, 1.15f, 0.6f);
        if (Master::Instance && Master::Instance->SFXToggle) GetComponent<eng::AudioSource>()->Play();
    }
};

eng::Object* FixBannerGO(eng::Object* parent) {
    eng::Object* banner = New("FixBannerGO", parent);
    banner->LocalPosition = {0, -0.52f, 0};
    AddSprite(banner, AssetNames::Sprites::FixBanner, SortingOrders::Banner);
    eng::Object* label = New("Text", banner);
    AddText(label, "Tidying up the board...", 0.36f, SortingOrders::BannerText, eng::TextAlign::Centre)->Colour =
        eng::Color::Hex(0x3B2A12);
    banner->AddComponent<FixBannerAppearance>();
    auto* chime = banner->AddComponent<eng::AudioSource>();
    chime->Clip = eng::AssetStore::Get().GetClip(AssetNames::Clips::UIFix);
    return banner;
}

// The board bursts apart at game over: sparks and wooden chunks flung out from the whole board.
constexpr std::size_t kBaseExplodeCounts[] = {90, 70, 40};

eng::Object* BaseExplodePE(eng::Object* parent) {
    eng::Object* effect = New("BaseExplodePE", parent);
    auto& assets = eng::AssetStore::Get();
    auto add = [&](const char* sprite, int count, eng::Color colour, float size, float speed) {
        auto* pe = effect->AddComponent<eng::ParticleEmitter>();
        pe->Picture = assets.GetSprite(sprite);
        pe->SortingOrder = SortingOrders::Effects;
        pe->Bursts = {{0, count}};
        pe->ShapeScale = {5.2f, 7.6f, 0};
        pe->StartLifetime = {0.6f, 1.4f};
        pe->StartSpeed = {speed * 0.4f, speed};
        pe->StartSize = {size * 0.5f, size};
        pe->AngularVelocity = {-360, 360};
        pe->StartColour = colour;
        pe->EndColour = eng::Color{colour.r, colour.g, colour.b, 0};
        pe->Gravity = {0, -9, 0};
        pe->Duration = 1.5f;
        pe->DestroyWhenDone = true;
    };
    add(AssetNames::Sprites::Spark, kBaseExplodeCounts[0], eng::Color::Hex(0xFFD877), 0.35f, 7);
    add(AssetNames::Sprites::Chunk, kBaseExplodeCounts[1], eng::Color::Hex(0x7A68D8), 0.3f, 5);
    add(AssetNames::Sprites::SoftDot, kBaseExplodeCounts[2], eng::Color::Hex(0xFFFFFF, 0.7f), 0.6f, 3);
    return effect;
}

}  // namespace

void RegisterGameTemplates() {
    RegisterPieceTemplates();
    RegisterBeltTemplates();
    RegisterBoxTemplates();
    RegisterDropTemplates();
    RegisterEffectTemplates();
    RegisterAchievementTemplates();
    RegisterAchievementMenuTemplates();
    RegisterPauseTemplates();
    RegisterGameOverTemplates();
    eng::Templates::Register(AssetNames::Templates::BaseGO, BaseGO);
    eng::Templates::Register(AssetNames::Templates::EmptySpaceGO, EmptySpaceGO);
    eng::Templates::Register(AssetNames::Templates::ClassicScoreGO, ClassicScoreGO);
    eng::Templates::Register(AssetNames::Templates::FixBannerGO, FixBannerGO);
    eng::Templates::Register(AssetNames::Templates::BaseExplodePE, BaseExplodePE);
}

void StockGameEffectStorage() { eng::ParticleEmitter::StockSpareStorage(kBaseExplodeCounts); }
