#include <gtest/gtest.h>

#include "app/Options.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/setup/Master.h"
#include "support/GameFixture.h"

namespace {

TEST(WordWrap, BreaksAtSpacesWithinTheLineLength) {
    struct Case {
        const char* text;
        int length;
        const char* wrapped;
    };
    const Case cases[] = {
        {"Drag the shapes onto the space and try to make a 3 by 3 box", 19,
         "Drag the shapes\nonto the space and\ntry to make a 3 by\n3 box"},
        {"exactly nineteen ch", 19, "exactly nineteen ch"},
        {"short", 19, "short"},
        {"", 13, ""},
        {"one two three four", 9, "one two\nthree\nfour"},
        // A word longer than a line stays whole and the line runs on to the next space.
        {"a extraordinarily long word", 6, "a\nextraordinarily\nlong\nword"},
        {"unbreakablewordhere", 5, "unbreakablewordhere"},
    };
    for (const Case& c : cases) EXPECT_EQ(Master::FixStringLineLength(c.text, c.length), c.wrapped) << c.text;
}

TEST(CommandLine, GoodAndBadArguments) {
    Options o;
    EXPECT_FALSE(ParseOptions({"--headless", "--frames", "120", "--seed", "7", "--mode", "Marathon"}, o));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.mode, "Marathon");
    EXPECT_EQ(o.renderer, eng::RendererPreference::Auto);
    EXPECT_FALSE(ParseOptions({"--renderer", "software"}, o));
    EXPECT_EQ(o.renderer, eng::RendererPreference::Software);
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},          {"--frames", "ten"}, {"--frames", "-1"},  {"--seed", "x"},
        {"--mode", "classic"}, {"--size", "100"},   {"--size", "10x10"}, {"--wat"},
        {"--renderer"},        {"--renderer", "GPU"}};
    for (const auto& args : bad) {
        Options ignored;
        EXPECT_TRUE(ParseOptions(args, ignored).has_value()) << args[0];
    }
}

TEST(CommandLine, LeaderboardUrlIsAnHttpAddressEndingInASlash) {
    const struct {
        std::string url;
        bool taken;
    } cases[] = {
        {"http://127.0.0.1:8000/lb/", true},
        {"https://boards.example.org/lb/", true},
        {"http://localhost/", true},
        {"http://" + std::string(kLongestLeaderboardUrl - 8, 'a') + "/", true},
        {"http://" + std::string(kLongestLeaderboardUrl - 7, 'a') + "/", false},
        {"http://127.0.0.1:8000/lb", false},
        {"ftp://127.0.0.1/lb/", false},
        {"file:///tmp/lb/", false},
        {"127.0.0.1/lb/", false},
        {"http:///lb/", false},
        {"http://host", false},
        {"http://host/l b/", false},
        {"http://host/l\x01b/", false},
        {"", false},
    };
    for (const auto& c : cases) {
        Options o;
        const auto problem = ParseOptions({"--leaderboard-url", c.url}, o);
        EXPECT_EQ(!problem.has_value(), c.taken) << c.url;
        EXPECT_EQ(o.leaderboardUrl, c.taken ? c.url : "") << c.url;
    }
    Options o;
    EXPECT_TRUE(ParseOptions({"--leaderboard-url"}, o).has_value());
}

using GameStart = GameFixture;

TEST_F(GameStart, FKeySwitchesFullScreenInEveryScene) {
    platform.PressKey(eng::Key::F);
    Frames(1);
    EXPECT_TRUE(platform.IsFullScreen());
    Master::Instance->ChangeScene("MainGame");  // Master survives the change
    Frames(2);
    platform.PressKey(eng::Key::F);
    Frames(1);
    EXPECT_FALSE(platform.IsFullScreen());
}

TEST_F(GameStart, BoardArtFollowsTheRotationLayout) {
    Frames(2);
    auto* board = World().Find("BaseGO");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetComponent<eng::SpriteRenderer>()->Picture,
              eng::AssetStore::Get().GetSprite("Sprites/UIStuff/NewUIStuff/ClassicUISingle"));

    Master::Instance->SingleBoxRotationSquare = false;
    Master::Instance->ChangeScene("MainGame");
    Frames(3);
    board = World().Find("BaseGO");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetComponent<eng::SpriteRenderer>()->Picture,
              eng::AssetStore::Get().GetSprite("Sprites/UIStuff/NewUIStuff/ClassicUIDouble"));
}

TEST_F(GameStart, ModeAndAppWideObjectSurviveASceneChange) {
    Master* master = Master::Instance;
    master->ModeSetForGame = "Marathon";
    master->ChangeScene("MainGame");
    Frames(2);
    EXPECT_EQ(Master::Instance, master);
    EXPECT_EQ(Master::Instance->ModeSetForGame, "Marathon");
    EXPECT_NE(World().Find("GameController"), nullptr);
}

}  // namespace
