#include "game/presentation/WatchCaptions.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"

namespace WatchCaptions {
namespace {

constexpr eng::Vec3 kPlayingAt{-1.2f, 2.6f, 0};  // in the sky over the board, left of the moon
constexpr float kPlayingSize = 0.22f;
constexpr eng::Color kSkyInk{0.93f, 0.9f, 1, 1};

// The card stands where the game-over panels do, the same white card, its texts in their ink.
constexpr eng::Vec3 kCardAt{0, 0.4f, 0};
constexpr eng::Vec2 kCardSize{4.4f, 2.5f};
constexpr eng::Vec3 kCaptionAt{0, 0.68f, 0};
constexpr float kCaptionSize = 0.36f;
constexpr eng::Vec3 kNumberAt{0, -0.22f, 0};
constexpr float kNumberSize = 0.9f;
constexpr eng::Color kCardInk = eng::Color::Hex(0x2A2457);

eng::TextLabel* Label(const char* name, eng::Object* parent, eng::Vec3 at, float size, std::string text,
                      eng::Color colour, int order) {
    eng::Object* o = eng::World::Current().CreateObject(name, parent);
    o->LocalPosition = at;
    auto* label = o->AddComponent<eng::TextLabel>();
    label->Text = std::move(text);
    label->Size = size;
    label->Colour = colour;
    label->SortingOrder = order;
    return label;
}

}  // namespace

eng::TextLabel* ShowPlaying() {
    return Label(kPlayingName, nullptr, kPlayingAt, kPlayingSize, kPlayingText, kSkyInk, SortingOrders::Banner);
}

eng::Object* ShowFinalScore(std::int32_t score) {
    eng::World& world = eng::World::Current();
    if (eng::Object* playing = world.Find(kPlayingName)) eng::Destroy(playing);

    eng::Object* card = world.CreateObject(kFinalScoreName, nullptr);
    card->LocalPosition = kCardAt;
    auto* back = card->AddComponent<eng::SpriteRenderer>();
    back->Picture = eng::AssetStore::Get().GetSprite(AssetNames::Sprites::GameOverTab);
    back->Mode = eng::SpriteRenderer::DrawMode::Sliced;
    back->Size = kCardSize;
    back->SortingOrder = SortingOrders::Banner;
    // The card's picture hangs from its top-left corner; the texts sit on the card's middle.
    eng::Object* middle = world.CreateObject("Middle", card);
    middle->LocalPosition = {kCardSize.x * 0.5f, -kCardSize.y * 0.5f, 0};
    card->LocalPosition = kCardAt - middle->LocalPosition;
    Label(kFinalScoreCaptionName, middle, kCaptionAt, kCaptionSize, kFinalScoreCaption, kCardInk,
          SortingOrders::BannerText);
    Label(kFinalScoreNumberName, middle, kNumberAt, kNumberSize, std::to_string(score), kCardInk,
          SortingOrders::BannerText);
    return card;
}

}  // namespace WatchCaptions
