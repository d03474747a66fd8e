#include "game/presentation/TravelScrollerMasterScript.h"

#include <cstddef>
#include <iterator>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/common/AssetNames.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TravelScrollerScript.h"
#include "game/presentation/TweenWait.h"

namespace {

struct LayerPlan {
    int pieces;
    int spacing;  // steps between neighbours
    int jitter;   // each piece also starts up to jitter - 1 steps nearer the right edge
    float y;
    int ticksPerStep;
};

// Back, middle, path, floor, foreground: nearer layers step more often, so they pass faster.
constexpr LayerPlan kLayers[] = {
    {3, 212, 0, 0, 16}, {6, 106, 0, -1, 8}, {6, 106, 0, -3.8f, 4}, {6, 106, 0, -5.4f, 2}, {6, 106, 50, -3.55f, 2},
};

constexpr std::size_t PieceCount() {
    std::size_t n = 0;
    for (const LayerPlan& plan : kLayers) n += static_cast<std::size_t>(plan.pieces);
    return n;
}

}  // namespace

void TravelScrollerMasterScript::ServiceAwake() {
    ScrollerGO = AssetNames::Templates::ScrollerGO;
    auto& assets = eng::AssetStore::Get();
    BackSprites = assets.GetSpriteSet(AssetNames::SpriteSets::TravelBackSprites);
    MidSprites = assets.GetSpriteSet(AssetNames::SpriteSets::TravelMidSprites);
    PathSprites = assets.GetSpriteSet(AssetNames::SpriteSets::TravelPathSprites);
    ForeSprites = assets.GetSpriteSet(AssetNames::SpriteSets::TravelForeSprites);
    ForeFloorSprites = assets.GetSpriteSet(AssetNames::SpriteSets::TravelForeFloorSprites);
    _TravelScrollerScripts.reserve(PieceCount());
}

void TravelScrollerMasterScript::CreateClassicTravelo() {
    if (Busy || !_TravelScrollerScripts.empty()) return;
    StartRoutine(CreateClassicTraveloRoutine());
}

eng::Routine TravelScrollerMasterScript::CreateClassicTraveloRoutine() {
    Busy = true;
    const eng::SpriteSet* pictures[] = {&BackSprites, &MidSprites, &PathSprites, &ForeFloorSprites, &ForeSprites};
    for (int layer = 0; layer < static_cast<int>(std::size(kLayers)); ++layer) CreateLayer(layer, *pictures[layer]);
    int lastRise = -1;
    for (const eng::Ref<TravelScrollerScript>& piece : _TravelScrollerScripts) {
        if (!piece) continue;
        eng::Object* node = piece->GetTrans();
        const eng::Vec3 place = node->Position();
        node->SetPosition(place - eng::Vec3{0, kRiseDepth / static_cast<float>(piece->NumberOfTicksNeeded), 0});
        lastRise = Mover::Instance().MoveToPoint(node, place, kRiseSeconds);
    }
    float t = 0;
    while (TweenRunning(lastRise)) {
        SetSky(t);
        co_await eng::NextFrame();
        t += eng::Time::DeltaTime();
    }
    SetSky(1);
    Busy = false;
    StartScrolling();
}

void TravelScrollerMasterScript::CreateLayer(int layer, const eng::SpriteSet& pictures) {
    const LayerPlan& plan = kLayers[layer];
    for (int i = 0; i < plan.pieces; ++i) {
        eng::Object* node = eng::Templates::Create(ScrollerGO, GetObject());
        auto* piece = node->GetComponent<TravelScrollerScript>();
        const eng::Sprite* picture =
            pictures.empty()
                ? nullptr
                : pictures[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(pictures.size())))];
        const int jogs = i * plan.spacing - (plan.jitter > 0 ? eng::Random::Range(0, plan.jitter) : 0);
        piece->SetUp({kRightEdgeX, plan.y, 0}, plan.ticksPerStep, jogs, kJogsPerLap, -kRightEdgeX, picture, layer);
        _TravelScrollerScripts.push_back(piece);
    }
}

void TravelScrollerMasterScript::SetSky(float t) {
    const eng::Camera* main = eng::Camera::Main();
    if (!main) return;
    auto* camera = main->GetObject()->GetComponent<eng::Camera>();
    camera->Background = {t * kSky.r, t * kSky.g, t * kSky.b, 1};
}

void TravelScrollerMasterScript::StartScrolling() {
    Scrolling = true;
    tickTime_ = 0;
}

void TravelScrollerMasterScript::Update() {
    if (!Scrolling) return;
    tickTime_ += eng::Time::DeltaTime();
    constexpr float kTickSeconds = 1 / kTicksPerSecond;
    if (tickTime_ < kTickSeconds) return;
    tickTime_ -= kTickSeconds;
    for (const eng::Ref<TravelScrollerScript>& piece : _TravelScrollerScripts)
        if (TravelScrollerScript* alive = piece.get()) alive->TickForward();
}
