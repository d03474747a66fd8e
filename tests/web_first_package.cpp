#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/Game.h"
#include "app/LateAssets.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/OpeningScene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/RunCommand.h"
#include "support/TestSaveFolder.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif
#ifndef CRATELUNE_SOURCE_DIR
#define CRATELUNE_SOURCE_DIR ""
#endif

namespace {

namespace fs = std::filesystem;

// The browser's two asset packages, split as the page's build splits them.
class FirstPackage : public ::testing::Test {
protected:
    FirstPackage() {
        fs::remove_all(root_);
        fs::create_directories(root_);
        const CommandOutcome split =
            RunCommand(std::string(CRATELUNE_SOURCE_DIR) + "/scripts/split-web-assets.sh '" + CRATELUNE_TEST_ASSETS +
                       "' '" + first_.string() + "' '" + late_.string() + "' 2>&1");
        EXPECT_EQ(split.status, 0) << split.out;
    }
    ~FirstPackage() override { fs::remove_all(root_); }

    void Frames(eng::Engine& engine, int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }

    // One folder per process, so that two test runs side by side keep apart.
    const fs::path root_ = fs::path(::testing::TempDir()) / ("cratelune_first_package-" + std::to_string(::getpid()));
    const fs::path first_ = root_ / "first";
    const fs::path late_ = root_ / "late";
};

// The opening plays on the first package alone; its change of scene waits for the rest, and once
// that has arrived the next scene finds every asset it asks for.
TEST_F(FirstPackage, CarriesTheOpeningAndTheNextSceneWaitsForTheRest) {
    ASSERT_TRUE(fs::exists(first_ / ".generated"));
    fs::remove(TestSavePath());
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, first_.string());
    AwaitLateAssets(engine);
    ASSERT_TRUE(StartGame(engine, Options{}));
    // Long past the opening's own end, when it asks for the next scene.
    Frames(engine, 20 * 60);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), kOpeningSceneName);
    EXPECT_EQ(engine.Assets().NotYetThere(), std::vector<std::string>{});
    EXPECT_EQ(engine.Assets().Missing(), std::vector<std::string>{});

    fs::copy(late_, first_, fs::copy_options::recursive | fs::copy_options::skip_existing);
    LateAssetsArrived(engine);
    Frames(engine, 2);
    EXPECT_NE(eng::SceneManager::ActiveScene(), kOpeningSceneName);
    Frames(engine, 5 * 60);
    EXPECT_EQ(engine.Assets().Missing(), std::vector<std::string>{});
}

}  // namespace
