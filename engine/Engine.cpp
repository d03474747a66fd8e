#include "engine/Engine.h"

#include <cassert>
#include <utility>

#include "engine/core/HeapWarmup.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"

namespace eng {

namespace {
Engine* g_engine = nullptr;
// Heap kept touched from the first drawn scene's load on: a watch game grows it by about 100 KB in
// play, and every page of it touched at the load is a fault the load frame pays instead.
constexpr std::size_t kWarmHeapBytes = 1024 * 1024;
}  // namespace

Engine::Engine(Platform& platform, std::string assetRoot) : platform_(platform), assets_(std::move(assetRoot)) {
    assert(!g_engine && "one engine at a time");
    g_engine = this;
    drawList_.ReserveItems(kDrawItemsAhead);
    Begin();
}

Engine::~Engine() {
    End();
    ParticleEmitter::FreeSpareStorage();  // after End(): the world's emitters leave theirs there
    SetSimulating(false);
    g_engine = nullptr;
}

void Engine::Begin() {
    Time::Reset();
    Input::Reset();
    ResetTouchState();
    SceneManager::Reset();
    world_ = std::make_unique<World>();
    quit_ = false;
}

void Engine::End() {
    world_.reset();
    mixer_.StopAll();
    ResetTouchState();
    drawList_.Clear();
    drawOrder_.Clear();
}

void Engine::Restart() {
    End();
    Begin();
}

Engine& Engine::Get() {
    assert(g_engine);
    return *g_engine;
}

void Engine::SetSimulating(bool on) {
    simulating_ = on;
    ParticleEmitter::MoveParticles = !on;
    mixer_.SetSilent(on);
}

void Engine::RunFrame() {
    InputFrame in;
    if (!platform_.PumpEvents(in)) quit_ = true;
    Time::BeginFrame(platform_.FrameSeconds());
    const Vec2 screen = platform_.ScreenSize();
    Input::Feed(in, Camera::ScreenToWorld(in.pointerScreen, screen));

    if (!simulating_) DispatchTouches(*world_);
    world_->StartAndUpdate();
    world_->StepRoutines();
    world_->RemoveDestroyed();
    // The frame that loads a scene does not draw it: its components have not started, so the
    // picture would be half-built (at start-up, empty). The last frame stays on the screen.
    const bool loaded = SceneManager::ApplyPendingLoad();
    if (loaded) sceneJustLoaded_ = true;
    if (loaded && !simulating_) WarmHeap(kWarmHeapBytes);

    platform_.SetTextInput(Input::TextInputWanted());
    if (!simulating_ && !loaded) {
        // The scene's objects have started by its first drawn frame: whatever they may show is known.
        if (std::exchange(sceneJustLoaded_, false)) platform_.ImagesAhead(ImagesOfTheWorld());
        drawOrder_.Build(*world_, drawList_);
        const Camera* cam = Camera::Main();
        platform_.Present(drawList_, {screen, Camera::Centre(), Camera::PixelsPerUnit(screen),
                                      cam ? cam->Background : Color{0, 0, 0, 1}});
    }
    platform_.AfterFrame(mixer_, Time::DeltaTime());
}

void Engine::Run() {
    while (!quit_) RunFrame();
}

}  // namespace eng
