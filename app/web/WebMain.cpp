// The browser page's program: waits for the save folder to come back from IndexedDB, then plays
// one frame per animation frame of the page, while the page fetches the rest of the assets.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "app/LateAssets.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/core/StateReport.h"
#include "engine/services/AdService.h"
#include "engine/services/HttpClient.h"
#include "engine/services/SaveStorage.h"
#include "game/ads/TestModeAdService.h"
#include "game/setup/ResumeKeeperScript.h"
#include "platform/files/FolderStorage.h"
#include "platform/web/FetchHttpClient.h"
#include "platform/web/SyncingStorage.h"
#include "platform/web/WebPlatform.h"

namespace {

constexpr const char* kSaveFolder = "/save";
constexpr const char* kAssets = "/assets";

EM_JS(void, cratelune_mount_save, (const char* folder), { Module.cratelune.mountSave(UTF8ToString(folder)); });
EM_JS(int, cratelune_save_ready, (), { return Module.cratelune.saveReady ? 1 : 0; });
EM_JS(void, cratelune_sync_save, (), { Module.cratelune.syncSave(); });
EM_JS(int, cratelune_page_width, (), { return Math.max(1, Math.round(window.innerWidth)); });
EM_JS(int, cratelune_page_height, (), { return Math.max(1, Math.round(window.innerHeight)); });
EM_JS(void, cratelune_started, (), { Module.cratelune.started(); });
EM_JS(int, cratelune_late_ready, (), { return Module.cratelune.lateReady ? 1 : 0; });
// The page address's ?NAME=VALUE, at most `capacity` - 1 bytes; empty without one.
EM_JS(void, cratelune_page_query, (const char* name, char* out, int capacity), {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(name)) || '';
    stringToUTF8(value, out, capacity);
});

std::string PageQuery(const char* name) {
    char value[kLongestLeaderboardUrl + 2] = {};
    cratelune_page_query(name, value, sizeof value);
    return value;
}

// What the page's address asks for, read as the command line would read it: ?scene=NAME,
// ?mode=MODE, ?leaderboard=URL. A wrong one is reported and the address's options are ignored.
void TakePageOptions(Options& options) {
    std::vector<std::string> args;
    for (const auto& [query, option] :
         {std::pair{"scene", "--scene"}, {"mode", "--mode"}, {"leaderboard", "--leaderboard-url"}})
        if (std::string value = PageQuery(query); !value.empty()) {
            args.emplace_back(option);
            args.push_back(std::move(value));
        }
    Options asked = options;
    if (const auto error = ParseOptions(args, asked))
        std::fprintf(stderr, "cratelune: the page's address is ignored: %s\n", error->c_str());
    else
        options = asked;
}

struct Game {
    eng::WebPlatform platform{"Cratelune", cratelune_page_width(), cratelune_page_height()};
    eng::Engine engine{platform, kAssets};
    eng::SdlPlatform::Attachment attached = platform.Attach(engine.Assets(), engine.Audio());
};

std::unique_ptr<Game>& TheGame() {
    static std::unique_ptr<Game> game;
    return game;
}

bool Start() {
    eng::Storage::Use(std::make_shared<eng::SyncingStorage>(std::make_shared<eng::FolderStorage>(kSaveFolder),
                                                            [] { cratelune_sync_save(); }));
    eng::Http::Use(std::make_shared<eng::FetchHttpClient>());
    eng::Ads::Use(std::make_shared<TestModeAdService>());
    TheGame() = std::make_unique<Game>();
    AwaitLateAssets(TheGame()->engine);
    Options options;
    // A player's game differs each time.
    options.seed = static_cast<std::uint64_t>(emscripten_get_now() * 1000.0);
    TakePageOptions(options);
    return StartGame(TheGame()->engine, options);
}

// One frame of the page; before the game runs, a check whether the save folder is back yet.
void Frame() {
    auto& game = TheGame();
    try {
        if (!game) {
            if (!cratelune_save_ready()) return;
            if (!Start()) throw std::runtime_error("the game has no first scene");
            cratelune_started();
        }
        if (game->engine.Assets().AwaitingLateAssets() && cratelune_late_ready()) LateAssetsArrived(game->engine);
        game->engine.RunFrame();
        if (game->engine.QuitRequested()) emscripten_cancel_main_loop();
    } catch (const std::exception& e) {
        // As the desktop program does: say why and stop, rather than leave the page's runtime
        // with an exception it cannot name.
        std::fprintf(stderr, "cratelune: %s\n", e.what());
        emscripten_cancel_main_loop();
    }
}

}  // namespace

// The game's state report, for the page's tests; "{}" until the game has started.
extern "C" EMSCRIPTEN_KEEPALIVE const char* CrateluneDump() {
    static std::string report;
    report = TheGame() ? eng::StateReport::Get().Write() : "{}";
    return report.c_str();
}

// The page is going out of sight or away: animation frames stop now, so the game in progress is
// kept at once (as when a desktop window closes) rather than at its next quiet frame.
extern "C" EMSCRIPTEN_KEEPALIVE void CrateluneKeepGame() {
    if (TheGame()) ResumeKeeperScript::KeepShowingGame();
}

int main() {
    cratelune_mount_save(kSaveFolder);
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}
