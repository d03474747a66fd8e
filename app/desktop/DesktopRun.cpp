#include "app/desktop/DesktopRun.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/Game.h"
#include "app/desktop/FrameTimes.h"
#include "engine/Engine.h"
#include "engine/audio/ClipDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/services/AdService.h"
#include "engine/services/HttpClient.h"
#include "game/ads/TestModeAdService.h"
#include "game/common/AssetPreload.h"
#include "game/persistence/ResumeWriter.h"
#include "game/setup/ResumeKeeperScript.h"
#include "platform/curl/CurlHttpClient.h"
#include "platform/sdl/SdlPlatform.h"

int RunDesktop(const Options& options, const std::string& assets) {
#ifdef __GLIBC__
    // Pictures are decoded into buffers of megabytes, briefly. With a fixed threshold they are
    // always mapped on their own and go back to the system when freed; glibc's sliding one would
    // soon keep them in the heap, which does not shrink.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    const auto startUp = std::chrono::steady_clock::now();
    try {
        // The sounds decode while the window opens, which takes a while (a GL driver's start).
        std::unique_ptr<eng::ClipDecoder> sounds = DecodeEverySoundAhead(assets);
        eng::SdlPlatform platform("Cratelune", options.width, options.height, options.renderer);
        eng::Engine engine(platform, assets);
        engine.Assets().UseClipDecoder(std::move(sounds));
        auto attached = platform.Attach(engine.Assets(), engine.Audio());
        Options play = options;
        // A player's game differs each time unless a seed is asked for.
        if (!play.seedGiven)
            play.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        // Only the player's own game talks to the leaderboard service; headless runs stay offline.
        eng::Http::Use(std::make_shared<eng::CurlHttpClient>());
        eng::Ads::Use(std::make_shared<TestModeAdService>());
        if (!StartGame(engine, play)) return 2;
        // The first frame loads the first scene; the log tells when a frame first showed something.
        int frames = 0;
        do {
            engine.RunFrame();
            ++frames;
        } while (engine.LastDrawList().items.empty() && !engine.QuitRequested());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - startUp).count();
        char line[160];
        std::snprintf(line, sizeof line, "First frame of %s drawn %.3f s after start-up (frame %d, %s renderer)",
                      eng::SceneManager::ActiveScene().c_str(), seconds, frames, platform.RendererName().c_str());
        eng::Log::Debug(line);
        // The interrupted game's file is written off the frame: its disk sync can take a while.
        ResumeWriter::Get().UseThread(true);
        FrameTimes times;
        times.Start();
        while (!engine.QuitRequested()) {
            engine.RunFrame();
            times.FrameDone();
        }
        times.Summary();
        // Closing the window keeps the game on show, if it is at rest; otherwise its last keep stands.
        ResumeKeeperScript::KeepShowingGame();
        ResumeWriter::Get().UseThread(false);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cratelune: %s\n", e.what());
        return 1;
    }
}
