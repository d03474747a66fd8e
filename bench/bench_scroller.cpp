#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/common/AssetNames.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TravelScrollerMasterScript.h"
#include "game/scenes/ScrollerTemplates.h"
#include "platform/headless/HeadlessPlatform.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

// One headless frame of the menu's landscape once it scrolls: 27 pieces ticked and drawn.
static void BM_MenuScrollerFrame(benchmark::State& state) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, CRATELUNE_TEST_ASSETS);
    eng::World& world = engine.GetWorld();
    world.CreateObject("Camera")->AddComponent<eng::Camera>();
    world.CreateObject("Services")->AddComponent<Mover>();
    RegisterScrollerTemplates();
    auto* scroller = eng::Templates::Create(AssetNames::Templates::TravelLevelGO, {0, -4, 0}, nullptr)
                         ->GetComponent<TravelScrollerMasterScript>();
    scroller->CreateClassicTravelo();
    for (int f = 0; f < 600 && scroller->Busy; ++f) engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    state.counters["draw_items"] = static_cast<double>(engine.LastDrawList().items.size());
}
BENCHMARK(BM_MenuScrollerFrame)->Unit(benchmark::kMicrosecond);
