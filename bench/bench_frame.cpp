/*
 * Measures whole engine frames under a steady load: the scene is built once, then each timed pass
 * tops up the tweens and runs one frame. Restarting finished tweens is part of the measured time.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/Mover.h"
#include "platform/headless/HeadlessPlatform.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

// One headless frame (input, update, routines, draw list) with 500 sprites and 200 running tweens.
static void BM_HeadlessFrame_500Sprites_200Tweens(benchmark::State& state) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, CRATELUNE_TEST_ASSETS);
    eng::World& world = engine.GetWorld();
    world.CreateObject("Camera")->AddComponent<eng::Camera>();
    auto* mover = world.CreateObject("Services")->AddComponent<Mover>();
    const eng::Sprite* sprite = engine.Assets().GetSprite("Sprites/Particles/SoftDot");
    std::vector<eng::Object*> objects;
    for (int i = 0; i < 500; ++i) {
        eng::Object* o = world.CreateObject("Sprite");
        // Twenty columns by 25 rows: sprite 0 sits at (-2.5, -4.5), sprite 499 at (2.25, 3.9).
        o->LocalPosition = {static_cast<float>(i % 20) * 0.25f - 2.5f, static_cast<float>(i / 20) * 0.35f - 4.5f, 0};
        auto* sr = o->AddComponent<eng::SpriteRenderer>();
        sr->Picture = sprite;
        sr->SortingOrder = i % 7;
        objects.push_back(o);
    }
    // -1 marks an object without a tween yet; it is tested before the value serves as an index.
    std::vector<int> slots(200, -1);
    const auto keepTweening = [&] {
        for (int i = 0; i < 200; ++i) {
            // A slot whose flag is still set is left alone, so only ended tweens are replaced and
            // the first 200 objects stay busy.
            if (slots[i] >= 0 && mover->S2FBool[static_cast<std::size_t>(slots[i])]) continue;
            eng::Object* o = objects[static_cast<std::size_t>(i)];
            slots[i] = (i % 2) ? mover->MoveToPointBounceY(o, o->Position() * -1.f, 2.f, 0.5f)
                               : mover->BoinkToSize(o, {1, 1, 1}, 2.f, 1.25f, 0.75f);
        }
    };
    // One frame runs untimed, which keeps first-frame work out of the figures.
    engine.RunFrame();
    for (auto _ : state) {
        keepTweening();
        engine.RunFrame();
    }
    state.counters["draw_items"] = static_cast<double>(engine.LastDrawList().items.size());
}
BENCHMARK(BM_HeadlessFrame_500Sprites_200Tweens)->Unit(benchmark::kMicrosecond);
