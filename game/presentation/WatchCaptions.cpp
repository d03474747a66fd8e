#include "game/presentation/WatchCaptions.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/common/SortingOrders.h"

namespace WatchCaptions {
namespace {

constexpr eng::Vec3 kPlayingAt{-1.2f, 2.6f, 0};  // in the sky over the board, left of the moon
constexpr float kPlayingSize = 0.22f;
constexpr eng::Vec3 kFinalScoreAt{0, 0.4f, 0};
constexpr float kFinalScoreSize = 0.5f;
constexpr eng::Color kInk{0.93f, 0.9f, 1, 1};

eng::TextLabel* Label(const char* name, eng::Vec3 at, float size, std::string text) {
    eng::Object* o = eng::World::Current().CreateObject(name, nullptr);
    o->LocalPosition = at;
    auto* label = o->AddComponent<eng::TextLabel>();
    label->Text = std::move(text);
    label->Size = size;
    label->Colour = kInk;
    label->SortingOrder = SortingOrders::Banner;
    return label;
}

}  // namespace

eng::TextLabel* ShowPlaying() { return Label(kPlayingName, kPlayingAt, kPlayingSize, kPlayingText); }

eng::TextLabel* ShowFinalScore(std::int32_t score) {
    return Label(kFinalScoreName, kFinalScoreAt, kFinalScoreSize, "Final score\n" + std::to_string(score));
}

}  // namespace WatchCaptions
