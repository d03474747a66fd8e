#include "game/ads/TestAdScript.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/common/AssetNames.h"
#include "game/common/TapActionScript.h"

namespace {

constexpr eng::Color kInk = eng::Color::Hex(0x2A2457);
constexpr eng::Color kPaper = eng::Color::Hex(0xFFF3D6);
constexpr eng::Color kStripe = eng::Color::Hex(0xF2C94C);
constexpr eng::Vec2 kButtonSize{1.8f, 0.7f};
constexpr eng::Color kShade{0.04f, 0.035f, 0.09f, 0.92f};
constexpr eng::Vec2 kSize{5.625f, 10};  // the advertisement's own picture
constexpr float kShadeOverhang = 1;
constexpr float kBarHeight = 0.3f;
constexpr eng::Color kTrack = eng::Color::Hex(0x3A3550);

eng::SpriteRenderer* Sprite(eng::Object* o, const char* picture, int order) {
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->Picture = eng::AssetStore::Get().GetSprite(picture);
    sr->SortingOrder = order;
    return sr;
}

eng::TextLabel* Text(eng::Object* parent, const std::string& text, eng::Vec3 at, float size, eng::Color colour) {
    eng::Object* o = eng::World::Current().CreateObject("Text", parent);
    o->LocalPosition = at;
    auto* label = o->AddComponent<eng::TextLabel>();
    label->Text = text;
    label->Size = size;
    label->Colour = colour;
    label->SortingOrder = TestAdScript::kOrder + 2;
    return label;
}

eng::Object* Button(eng::Object* parent, const char* caption, eng::Vec3 at, eng::Color colour,
                    std::function<void()> action) {
    eng::Object* button = eng::World::Current().CreateObject(caption, parent);
    button->LocalPosition = at;
    eng::SpriteRenderer* sr = Sprite(button, AssetNames::Sprites::TestAdButton, TestAdScript::kOrder + 1);
    sr->Mode = eng::SpriteRenderer::DrawMode::Sliced;
    sr->Size = kButtonSize;
    sr->Tint = colour;
    auto* area = button->AddComponent<eng::TouchArea>();
    area->Size = kButtonSize;
    area->Order = TestAdScript::kOrder + 1;
    button->AddComponent<TapActionScript>()->Action = std::move(action);
    Text(button, caption, {}, 0.3f, kInk);
    return button;
}

}  // namespace

TestAdScript* TestAdScript::Create(const std::string& gameId, bool testMode,
                                   std::function<void(eng::ShowResult)> done) {
    eng::Object* ad = eng::World::Current().CreateObject("TestAdvertisement");
    Sprite(ad, AssetNames::Sprites::TestAdBackdrop, kOrder);
    auto* script = ad->AddComponent<TestAdScript>();
    script->done_ = std::move(done);
    // A window wider or taller than the advertisement shows the game beside it: a shade covers
    // that and, with the blocker, keeps its taps from the game.
    script->blocker_ = ad->AddComponent<eng::TouchArea>();
    script->blocker_->Order = kOrder;
    script->shade_ =
        Sprite(eng::World::Current().CreateObject("Shade", ad), AssetNames::Sprites::TestAdButton, kOrder - 1);
    script->shade_->Mode = eng::SpriteRenderer::DrawMode::Sliced;
    script->shade_->Tint = kShade;

    script->title_ = Text(ad, "TEST ADVERTISEMENT", {0, 2.6f, 0}, 0.42f, kStripe);
    Text(ad, testMode ? "Test mode: no real advertisement" : "No real advertisement", {0, 2.0f, 0}, 0.22f, kPaper);
    Text(ad, "Game: " + gameId, {0, 1.65f, 0}, 0.2f, kPaper);
    script->countdown_ = Text(ad, "", {0, 0.2f, 0}, 0.5f, kPaper);

    // The bar fills a dark track, so that it reads as progress from its first moment.
    eng::Object* track = eng::World::Current().CreateObject("ProgressTrack", ad);
    track->LocalPosition = {0, -0.6f, 0};
    eng::SpriteRenderer* trackSR = Sprite(track, AssetNames::Sprites::TestAdButton, kOrder + 1);
    trackSR->Mode = eng::SpriteRenderer::DrawMode::Sliced;
    trackSR->Size = {kBarWidth, kBarHeight};
    trackSR->Tint = kTrack;
    eng::Object* bar = eng::World::Current().CreateObject("Progress", ad);
    bar->LocalPosition = {-kBarWidth / 2, -0.6f, 0};
    script->bar_ = Sprite(bar, AssetNames::Sprites::TestAdButton, kOrder + 2);
    script->bar_->Mode = eng::SpriteRenderer::DrawMode::Sliced;
    script->bar_->Tint = kStripe;

    eng::Ref<TestAdScript> self(script);
    script->skip_ = Button(ad, "Skip", {-1.2f, -2.4f, 0}, eng::Color::Hex(0xC9C9D6), [self] {
        if (self) self->Answer(eng::ShowResult::Skipped);
    });
    script->close_ = Button(ad, "Close", {1.2f, -2.4f, 0}, eng::Color::Hex(0x7BE08A), [self] {
        if (self) self->Answer(eng::ShowResult::Finished);
    });
    script->close_->SetActive(false);
    script->Update();
    return script;
}

void TestAdScript::FitToView() {
    const eng::Vec2 screen = eng::Engine::Get().GetPlatform().ScreenSize();
    const float ppu = eng::Camera::PixelsPerUnit(screen);
    const eng::Vec2 view = ppu > 0 ? eng::Vec2{screen.x / ppu, screen.y / ppu} : eng::Vec2{};
    const eng::Vec2 covered{std::max(view.x, kSize.x), std::max(view.y, kSize.y)};
    blocker_->Size = covered;
    // Past the window's edges, so that the shade's rounded corners stay out of sight.
    shade_->Size = {covered.x + 2 * kShadeOverhang, covered.y + 2 * kShadeOverhang};
}

void TestAdScript::Update() {
    FitToView();
    Remaining = std::max(0.0f, Remaining - eng::Time::DeltaTime());
    const float done = 1 - Remaining / kSeconds;
    // The bar grows from its left end; a sliced sprite draws around its centre, so it moves along.
    bar_->Size = {std::max(kBarHeight, done * kBarWidth), kBarHeight};
    bar_->GetObject()->LocalPosition.x = -kBarWidth / 2 + bar_->Size.x / 2;
    pulse_ += eng::Time::DeltaTime();
    title_->Colour.a = 0.75f + 0.25f * std::sin(pulse_ * 4);
    if (Remaining > 0) {
        countdown_->Text = "Reward in " + std::to_string(static_cast<int>(std::ceil(Remaining)));
    } else if (!close_->ActiveSelf()) {
        // Once earned, the reward cannot be thrown away: Close, in the middle, is the only way out.
        countdown_->Text = "Reward earned!";
        skip_->SetActive(false);
        close_->LocalPosition.x = 0;
        close_->SetActive(true);
    }
}

void TestAdScript::Answer(eng::ShowResult result) {
    if (!done_) return;
    auto done = std::move(done_);
    done_ = nullptr;
    done(result);
    eng::Destroy(GetObject());
}

void TestAdScript::OnDestroy() {
    if (!done_) return;
    auto done = std::move(done_);
    done_ = nullptr;
    done(eng::ShowResult::Failed);
}
