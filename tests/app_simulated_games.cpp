#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/Options.h"
#include "app/SimulateRun.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "game/common/AssetPreload.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/RecordedWatchGames.h"

namespace {

// A simulation skips drawing, touches and particle motion, and reuses its engine: it must play
// the very same games as a drawing engine.
TEST(SimulatedGames, OneEngineInTurnPlaysTheRecordedGames) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, CRATELUNE_TEST_ASSETS);
    for (const RecordedGame& recorded : kRecordedWatchGames) {
        SCOPED_TRACE(std::string(recorded.mode) + " game " + std::to_string(recorded.index));
        Options options;
        options.headless = true;
        options.mode = recorded.mode;
        const SimulatedGame game = SimulateGame(engine, options, SimulatedGameSeed(7, recorded.index));
        EXPECT_FALSE(game.capped);
        EXPECT_EQ(game.score, recorded.score);
        EXPECT_EQ(game.shapesPlayed, recorded.shapesPlayed);
        EXPECT_EQ(game.frames, recorded.frames);
        EXPECT_EQ(game.boxesByTier, recorded.boxesByTier);
    }
}

// Every picture a game shows is read before the game starts, never mid-game from the disk.
TEST(SimulatedGames, PlayReadsNoPictureTheStartDidNotRead) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, CRATELUNE_TEST_ASSETS);
    ReadEveryAssetAhead(engine.Assets());
    const int read = engine.Assets().ImageCount();
    for (const char* mode : {"ClassicAIMode", "MarathonAIMode"}) {
        Options options;
        options.headless = true;
        options.mode = mode;
        SimulateGame(engine, options, SimulatedGameSeed(7, 0));
        EXPECT_EQ(engine.Assets().ImageCount(), read) << mode;
    }
}

}  // namespace
