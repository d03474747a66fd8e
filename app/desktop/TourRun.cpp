/*
 * Runs a scenario script on a headless platform that borrows a real window for text widths and for
 * the frames to be captured. RunTour checks the shots folder and the script before opening the
 * window, then starts the game and hands the script to a ScenarioRunner. Each shot arms the
 * window's capture, asks for one drawn frame and runs the engine once. Set-up failures return 2; a
 * failed script, missing assets or an exception return 1.
 */
#include "app/desktop/TourRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <utility>

#include "app/Game.h"
#include "app/HeadlessRun.h"
#include "app/ScenarioRunner.h"
#include "app/desktop/TourAdService.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/services/HttpClient.h"
#include "platform/curl/CurlHttpClient.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

// Scripted input and a fixed step, as headless; text measured by the window's font and the frames
// of the pictures drawn in the window, so the pictures are the player's. The frames between are not
// drawn: nobody sees them, and the window would pace each to a sixtieth of a second.
class TourPlatform : public eng::HeadlessPlatform {
public:
    TourPlatform(eng::SdlPlatform& window, eng::Vec2 size) : HeadlessPlatform(kDefaultStep, size), window_(window) {}

    void DrawNextFrame() { drawNext_ = true; }

    bool PumpEvents(eng::InputFrame& frame) override {
        eng::InputFrame ignored;  // the window's own events must not steer a scripted game
        // Still pumped each frame although the result is dropped; what this method returns comes
        // from the headless side alone.
        window_.PumpEvents(ignored);
        return HeadlessPlatform::PumpEvents(frame);
    }
    void Present(const eng::DrawList& list, const eng::View& view) override {
        HeadlessPlatform::Present(list, view);
        // The exchange clears the request as it reads it, so one DrawNextFrame() draws one frame
        // and later ones skip the window again.
        if (std::exchange(drawNext_, false)) window_.Present(list, view);
    }
    float TextWidth(std::string_view line, float lineHeight) override { return window_.TextWidth(line, lineHeight); }

private:
    eng::SdlPlatform& window_;
    bool drawNext_ = false;
};

bool FolderExists(const std::string& path) {
    std::error_code error;
    // With the error code overload, a path that cannot be examined counts as no folder instead of
    // throwing outside RunTour's try block.
    return std::filesystem::is_directory(path, error);
}

}  // namespace

int RunTour(const Options& options, const std::string& assets) {
    if (!FolderExists(options.shots)) {
        std::fprintf(stderr, "cratelune: --shots \"%s\" is no folder\n", options.shots.c_str());
        return 2;
    }
    std::ifstream script;
    if (options.tour == "-" || !OpenScript(options.tour, script)) {
        if (options.tour == "-") std::fprintf(stderr, "cratelune: --tour needs a file\n");
        return 2;
    }
    try {
        eng::SdlPlatform window("Cratelune tour", options.width, options.height, options.renderer);
        // Declared after the window because it keeps a reference to it; locals are destroyed in
        // reverse, so the window outlives it.
        TourPlatform platform(window, {static_cast<float>(options.width), static_cast<float>(options.height)});
        if (!options.leaderboardUrl.empty()) eng::Http::Use(std::make_shared<eng::CurlHttpClient>());
        eng::Engine engine(platform, assets);
        auto attached = window.Attach(engine.Assets(), engine.Audio());
        if (!StartGame(engine, options)) return 2;
        engine.RunFrame();
        ScenarioRunner runner(engine, platform, std::cout);
        // Installed only now because the service answers from the runner's own scripted
        // advertisements, which do not exist before the runner.
        eng::Ads::Use(std::make_shared<TourAdService>(runner.Ads()));
        runner.SetShotTaker([&](const std::string& name, std::string& error) {
            const std::string path = (std::filesystem::path(options.shots) / (name + ".png")).string();
            // Capture and drawing are both requested before the frame runs, as Present happens
            // within it. A shot therefore also moves the game on by one frame.
            window.CaptureNextPresent(path);
            platform.DrawNextFrame();
            engine.RunFrame();
            if (!window.CaptureError().empty()) return error = "shot " + window.CaptureError(), false;
            return true;
        });
        std::string error;
        if (!runner.Run(script, error)) {
            std::fprintf(stderr, "cratelune: tour %s\n", error.c_str());
            return 1;
        }
        const auto& missing = engine.Assets().Missing();
        for (const std::string& what : missing) std::fprintf(stderr, "cratelune: tour: missing %s\n", what.c_str());
        return missing.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cratelune: %s\n", e.what());
        return 1;
    }
}
