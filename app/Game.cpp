#include "app/Game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "game/common/AssetPreload.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/scenes/Scenes.h"
#include "game/setup/Master.h"

#ifndef CRATELUNE_DEFAULT_ASSETS
#define CRATELUNE_DEFAULT_ASSETS "assets"
#endif

bool StartGame(eng::Engine& engine, const Options& options) {
    RegisterScenes();
    const std::string scene = FirstScene(options);
    if (!eng::SceneManager::Has(scene)) {
        std::fprintf(stderr, "cratelune: there is no scene \"%s\"\n", scene.c_str());
        return false;
    }
    CreateAppWideObject();
    LeaderboardSettings& leaderboard = LeaderboardNumberThree::Instance->Settings;
    if (!options.leaderboardUrl.empty()) {
        leaderboard.WebURL = options.leaderboardUrl;
    } else if (const auto problem = LeaderboardUrlProblem(leaderboard.WebURL)) {
        // Held to the option's rule; a stray variable only costs the player the network.
        std::fprintf(stderr, "cratelune: $CRATELUNE_LEADERBOARD_URL %s; the built-in address is used\n",
                     problem->c_str());
        leaderboard.WebURL = LeaderboardSettings{}.WebURL;
    }
    Master::Instance->ModeSetForGame = options.mode;
    eng::Random::Seed(options.seed);
    // The app-wide objects' pictures (the screen transition) and what the scene opens with are
    // decoded from now, while every other asset is read and the scene loads.
    std::vector<int> opening = eng::ImagesOfTheWorld();
    for (int image : OpeningPictures(engine.Assets(), scene, options.mode, Master::Instance->SingleBoxRotationSquare))
        opening.push_back(image);
    engine.GetPlatform().ImagesAhead(opening);
    // Assets still on their way are read ahead once they are there (LateAssetsArrived). A
    // simulated game plays no sound, so it decodes none.
    if (!engine.Assets().AwaitingLateAssets())
        engine.Simulating() ? ReadEveryPictureAhead(engine.Assets()) : ReadEveryAssetAhead(engine.Assets());
    eng::SceneManager::LoadScene(scene);
    return true;
}

std::string FindAssets(const Options& options, const char* argv0) {
    namespace fs = std::filesystem;
    if (!options.assets.empty()) return options.assets;
    if (const char* env = std::getenv("CRATELUNE_ASSETS"); env && *env) return env;
    std::error_code ec;
    const fs::path beside = fs::weakly_canonical(fs::path(argv0), ec).parent_path() / "assets";
    if (!ec && fs::exists(beside / ".generated", ec)) return beside.string();
    return CRATELUNE_DEFAULT_ASSETS;
}
