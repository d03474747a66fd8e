#pragma once
#include <memory>
#include <span>
#include <string>

#include "engine/Platform.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/Mixer.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"

namespace eng {

// The frame loop: input, touch areas, Start/Update, routines, removals and scene change, drawing
// and sound, in that order. One engine (and so one world) exists at a time.
class Engine {
public:
    Engine(Platform& platform, std::string assetRoot);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();

    void RunFrame();
    // Runs frames until the window closes or Quit is asked for.
    void Run();
    void Quit() { quit_ = true; }
    // Starts over as a new engine would, with a new world, clock and input; the asset store keeps
    // what it has read, so games played one after another load it once.
    void Restart();
    // A simulation plays the rules only: no touch dispatch, no draw list, nothing presented or heard.
    void SetSimulating(bool on);
    bool Simulating() const { return simulating_; }
    bool QuitRequested() const { return quit_; }

    // Pictures that may be drawn soon: a window decodes them ahead, on its workers.
    void ImagesAhead(std::span<const int> images) {
        if (!simulating_) platform_.ImagesAhead(images);
    }
    void SetFullScreen(bool on) { platform_.SetFullScreen(on); }
    bool IsFullScreen() const { return platform_.IsFullScreen(); }

    World& GetWorld() { return *world_; }
    AssetStore& Assets() { return assets_; }
    Mixer& Audio() { return mixer_; }
    Platform& GetPlatform() { return platform_; }
    const DrawList& LastDrawList() const { return drawList_; }

private:
    void Begin();
    void End();

    Platform& platform_;
    AssetStore assets_;
    Mixer mixer_;
    std::unique_ptr<World> world_;
    DrawList drawList_;
    // A busy frame of play draws about 500 items: room for them before the first one does.
    static constexpr std::size_t kDrawItemsAhead = 1024;
    DrawOrder drawOrder_;
    bool quit_ = false;
    bool simulating_ = false;
    bool sceneJustLoaded_ = false;
};

}  // namespace eng
