#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/Options.h"
#include "app/SimulateRun.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "game/common/AssetPreload.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// Watch games seeded 7, as the drawing engine played them: a simulation skips drawing, touches and
// particle motion, and reuses its engine, and must play the very same games.
struct RecordedGame {
    const char* mode;
    long index;
    std::int32_t score;
    std::int32_t shapesPlayed;
    long frames;
    std::array<int, kBoxTiers.size()> boxesByTier;
};

constexpr RecordedGame kRecorded[] = {
    {"ClassicAIMode", 0, 1685637, 252, 32480, {9, 30, 7, 2}},
    {"ClassicAIMode", 1, 4469096, 273, 35070, {9, 23, 14, 4}},
    {"ClassicAIMode", 2, 2158037, 251, 33065, {10, 35, 8, 0}},
    {"MarathonAIMode", 0, 9725634, 454, 59858, {20, 56, 17, 4}},
    {"MarathonAIMode", 1, 15083560, 480, 63266, {24, 60, 16, 3}},
};

TEST(SimulatedGames, OneEngineInTurnPlaysTheRecordedGames) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, CRATELUNE_TEST_ASSETS);
    for (const RecordedGame& recorded : kRecorded) {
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
