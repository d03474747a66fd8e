#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/services/HttpClient.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/boxes/ScoreScript.h"
#include "game/common/AssetNames.h"
#include "game/gameover/CrateluneGameOverScript.h"
#include "game/gameover/EndOfGameHintClass.h"
#include "game/gameover/GameOverButtonSelectionScript.h"
#include "game/gameover/GameOverCrateluneButton.h"
#include "game/gameover/GameOverHintScript.h"
#include "game/gameover/GameOverScoresScript.h"
#include "game/gameover/GameOverTabScript.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/GlobalScript.h"
#include "game/presentation/BackgroundAnimatorScript.h"
#include "game/presentation/WatchCaptions.h"
#include "game/setup/UIKeeperScript.h"
#include "platform/headless/ScriptedHttpClient.h"
#include "support/GameFixture.h"
#include "support/GameOverFixture.h"
#include "support/TestSaveFolder.h"
#include "support/WipeFrames.h"

namespace {

// A game of the mode ended at once (too few shapes for the offer), with uploads kept in process.
class EndedGame : public WithGameOver<GameFixture> {
protected:
    explicit EndedGame(const char* mode = "Classic") : WithGameOver<GameFixture>(mode) {
        http->Answer = [](const std::string&) { return eng::HttpResult{true, {}, "OK"}; };
        eng::Http::Use(http);
        BuildGrid();
        RunUntil([this] { return Skill()->GameInMotion; });
    }
    ~EndedGame() override { eng::Http::Use(nullptr); }

    void EndWithScore(std::int32_t score) {
        Get<UIKeeperScript>()->_ScoreScript->ActualScore = score;
        GameOver()->StartGameOver();
    }
    GameOverScoresScript* Scores() { return World().FindComponent<GameOverScoresScript>(); }
    GameOverButtonSelectionScript* Buttons() { return World().FindComponent<GameOverButtonSelectionScript>(); }
    bool ButtonsReady() { return Buttons() && !Buttons()->Busy; }
    int Uploads() const {
        int n = 0;
        for (const std::string& url : http->Requested) n += url.find("/add/") != std::string::npos;
        return n;
    }
    eng::Vec3 ButtonAt(const char* buttonString) {
        for (auto* button : Buttons()->GetObject()->GetComponentsInChildren<GameOverCrateluneButton>())
            if (button->ButtonString == buttonString) return button->GetTrans()->Position();
        ADD_FAILURE() << "no " << buttonString << " button";
        return {};
    }

    std::shared_ptr<eng::ScriptedHttpClient> http = std::make_shared<eng::ScriptedHttpClient>();
};

TEST_F(EndedGame, ThePanelsComeInOrderAFifthOfASecondApart) {
    EndWithScore(120);
    const char* names[] = {"GameOverGameModeGO", "GameOverScoresGO", "GameOverHintsGO", "GameOverButtonSelectionGO"};
    int appeared[4] = {-1, -1, -1, -1};
    for (int frame = 0; frame < 30 * kFramesPerSecond && appeared[2] < 0; ++frame) {
        Frames(1);
        for (int i = 0; i < 4; ++i)
            if (appeared[i] < 0 && World().Find(names[i])) appeared[i] = frame;
    }
    ASSERT_GE(appeared[0], 0);
    EXPECT_NEAR(appeared[1] - appeared[0], 12, 1);
    EXPECT_NEAR(appeared[2] - appeared[1], 12, 1);
    EXPECT_EQ(appeared[3], appeared[2]) << "the hint panel brings the buttons";
    ASSERT_TRUE(RunUntil([this] { return ButtonsReady(); }));
    // The stack runs from 4.5 down to -4.925 whatever the hint's length.
    const auto* hint = World().FindComponent<GameOverHintScript>();
    const float length = GameOverHintScript::LengthFor(hint->HintTM->Text);
    const eng::Object* buttons = Buttons()->GetObject();
    EXPECT_NEAR(buttons->Position().y, 1 - length, 1e-4);
    EXPECT_NEAR(buttons->Position().y - Buttons()->_GameOverTabScript->TabSR->Size.y, -4.925f, 1e-4);
}

struct HiscoreCase {
    const char* name;
    const char* mode;
    std::int32_t score, boardBest, localBest;
    std::string shown;
    bool uploads;
    bool raised;  // saved, flashing and announced as a new best
};
[[maybe_unused]] void PrintTo(const HiscoreCase& c, std::ostream* os) { *os << c.name; }

class Hiscores : public EndedGame, public ::testing::WithParamInterface<HiscoreCase> {
protected:
    Hiscores() : EndedGame(GetParam().mode) {}
};

TEST_P(Hiscores, RaiseSaveUploadAndFlashByTheRules) {
    const HiscoreCase& c = GetParam();
    const bool classic = std::string(c.mode) == "Classic";
    auto* board = LeaderboardNumberThree::Instance;
    auto* local = CrateluneMasterScript::Instance;
    (classic ? board->LBClassicHiscore : board->LBMarathonHiscore) = c.boardBest;
    (classic ? local->ClassicHiscore : local->MarathonHiscore) = c.localBest;
    EndWithScore(c.score);
    ASSERT_TRUE(RunUntil([this] { return Scores() && !Scores()->Busy; }));

    EXPECT_EQ(Scores()->ScoreTM->Text, std::to_string(c.score));
    EXPECT_EQ(Scores()->HiScoreTM->Text, c.shown);
    Frames(5);
    EXPECT_EQ(Uploads(), c.uploads ? 1 : 0);
    const bool flashing = Scores()->HiScoreTM->Colour != kGameOverInk;
    EXPECT_EQ(flashing, c.raised);
    EXPECT_EQ(Scores()->NewBestTM->Text, c.raised ? "New best!" : "");

    // The game-over routine saved before the panel; a raise is saved again with its new value.
    const std::int32_t raisedLocal = (classic ? local->ClassicHiscore : local->MarathonHiscore);
    (classic ? local->ClassicHiscore : local->MarathonHiscore) = -1;
    ASSERT_TRUE(DataScript::Instance->LoadGame());
    EXPECT_EQ(classic ? local->ClassicHiscore : local->MarathonHiscore, raisedLocal);
    EXPECT_EQ(raisedLocal, std::max(c.score, c.localBest));
}

INSTANTIATE_TEST_SUITE_P(
    GameOver, Hiscores,
    ::testing::Values(HiscoreCase{"AboveBoth", "Classic", 500, 100, 200, "HiScore: 500", true, true},
                      HiscoreCase{"AboveLocalOnly", "Classic", 500, 600, 200, "HiScore: 500", false, true},
                      HiscoreCase{"AboveBoardOnly", "Classic", 500, 100, 900, "HiScore: 500", true, true},
                      HiscoreCase{"EqualRaisesNothing", "Classic", 500, 500, 500, "HiScore: 500", false, false},
                      HiscoreCase{"BelowShowsTheLocalBest", "Classic", 40, 700, 600, "HiScore: 600", false, false},
                      HiscoreCase{"MarathonAboveBoth", "Marathon", 300, 0, 0, "HiScore: 300", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndedGame, TheUploadGoesToTheModesBoardWithTheRaisedBest) {
    LeaderboardNumberThree::Instance->LBNameString = "Ann|123456";
    EndWithScore(777);
    ASSERT_TRUE(RunUntil([this] { return Scores() && !Scores()->Busy; }));
    Frames(2);
    ASSERT_EQ(http->Requested.size(), 1u);
    const std::string& url = http->Requested.front();
    EXPECT_NE(url.find(LeaderboardNumberThree::Instance->Settings.PrivateCodeCLASSIC + "/add/Ann%7C123456/777"),
              std::string::npos)
        << url;
}

TEST_F(EndedGame, TheButtonsActOnlyOnceTheyHaveAllArrived) {
    EndWithScore(10);
    ASSERT_TRUE(RunUntil([this] { return Buttons() && World().FindComponent<GameOverCrateluneButton>(); }));
    ASSERT_FALSE(ButtonsReady());
    Tap(ButtonAt(GameOverCrateluneButton::kPlayAgain));
    Frames(1);
    EXPECT_NE(World().FindComponent<GameOverScoresScript>(), nullptr) << "no scene change yet";

    ASSERT_TRUE(RunUntil([this] { return ButtonsReady(); }));
    Tap(ButtonAt(GameOverCrateluneButton::kMenu));
    Frames(kWipeFrames);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene");
    EXPECT_EQ(Master::Instance->MenuString, "Classic");
}

TEST_F(EndedGame, AStarToCollectFliesToTheMenuButtonBeforeTheButtonsAct) {
    AchievementMasterScript::Instance->AddINTERNALAward(0);
    ASSERT_TRUE(AchievementMasterScript::Instance->AreThereAnyStarsToCollect());
    EndWithScore(10);
    ASSERT_TRUE(RunUntil([this] { return World().Find("AchievementStarPE") != nullptr; }));
    const eng::Vec3 menu = ButtonAt(GameOverCrateluneButton::kMenu);
    Seconds(0.5f);
    EXPECT_FALSE(ButtonsReady()) << "the star is still on its way";
    EXPECT_TRUE(CrateluneBusyScript::Instance().Busy);
    ASSERT_TRUE(RunUntil([this] { return ButtonsReady(); }));
    EXPECT_FALSE(CrateluneBusyScript::Instance().Busy);
    const eng::Vec3 star = World().Find("AchievementStarPE")->Position();
    EXPECT_NEAR(star.x, menu.x + 1.25f, 1e-3);
    EXPECT_NEAR(star.y, menu.y + 0.5f, 1e-3);
}

TEST_F(EndedGame, PlayAgainStartsTheSameModeAfresh) {
    EndWithScore(10);
    ASSERT_TRUE(RunUntil([this] { return ButtonsReady(); }));
    Tap(ButtonAt(GameOverCrateluneButton::kPlayAgain));
    Frames(kWipeFrames);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "MainGame");
    EXPECT_EQ(Master::Instance->ModeSetForGame, "Classic");
    EXPECT_EQ(World().FindComponent<GameOverScoresScript>(), nullptr);
}

TEST_F(EndedGame, ASlideOffAButtonDoesNotActButRestoresItsPicture) {
    EndWithScore(10);
    ASSERT_TRUE(RunUntil([this] { return ButtonsReady(); }));
    const eng::Vec3 at = ButtonAt(GameOverCrateluneButton::kMenu);
    platform.PointerToWorld(at);
    Frames(1);
    platform.Press();
    Frames(1);
    platform.PointerToWorld({at.x, at.y + 3, 0});
    Frames(2);
    platform.Release();
    Frames(2);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "MainGame");
    for (auto* button : Buttons()->GetObject()->GetComponentsInChildren<GameOverCrateluneButton>())
        EXPECT_EQ(button->GetSR()->Picture, button->ButtonUpSprite);
    Tap(at);
    Frames(kWipeFrames);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene") << "the lock was left clear";
}

struct HandOffCase {
    const char* mode;
    const char* scene;
    const char* nextMode;
    bool saves;
};
[[maybe_unused]] void PrintTo(const HandOffCase& c, std::ostream* os) { *os << c.mode; }

class HandOff : public EndedGame, public ::testing::WithParamInterface<HandOffCase> {
protected:
    HandOff() : EndedGame(GetParam().mode) {}
};

TEST_P(HandOff, GoesOnByMode) {
    const HandOffCase& c = GetParam();
    const auto save = TestSavePath();
    std::filesystem::remove(save);
    const int gamesBefore = GlobalScript::Instance->TotalGamesPlayed;
    const eng::Ref<GameOverScript> ending = GameOver();
    ending->StartGameOver();
    ASSERT_TRUE(RunUntil([&] { return !ending; }));
    EXPECT_EQ(eng::SceneManager::ActiveScene(), c.scene);
    EXPECT_EQ(Master::Instance->ModeSetForGame, c.nextMode);
    EXPECT_EQ(std::filesystem::exists(save), c.saves);
    EXPECT_EQ(GlobalScript::Instance->TotalGamesPlayed, gamesBefore + (c.saves ? 1 : 0));
    EXPECT_EQ(World().FindComponent<GameOverScoresScript>(), nullptr);
}

class WatchEnding : public EndedGame {
protected:
    WatchEnding() : EndedGame("ClassicAIMode") {}

    // The text of a label on the final-score card; empty when there is none.
    std::string FinalScoreText(const char* name) {
        const eng::Object* card = World().Find(WatchCaptions::kFinalScoreName);
        if (!card) return {};
        for (const auto* label : card->GetComponentsInChildren<eng::TextLabel>())
            if (label->GetObject()->Name == name) return label->Text;
        return {};
    }
};

// A watched game says the computer plays, shows its final score, and only then goes to the menu.
TEST_F(WatchEnding, TheComputersGameIsLabelledAndHoldsItsFinalScore) {
    ASSERT_TRUE(RunUntil([this] { return World().Find(WatchCaptions::kPlayingName) != nullptr; }));
    EXPECT_EQ(World().Find(WatchCaptions::kPlayingName)->GetComponent<eng::TextLabel>()->Text,
              WatchCaptions::kPlayingText);
    const eng::Ref<GameOverScript> ending = GameOver();
    ending->StartGameOver();
    ASSERT_TRUE(RunUntil([this] { return World().Find(WatchCaptions::kFinalScoreName) != nullptr; }));
    EXPECT_EQ(FinalScoreText(WatchCaptions::kFinalScoreCaptionName), WatchCaptions::kFinalScoreCaption);
    EXPECT_EQ(FinalScoreText(WatchCaptions::kFinalScoreNumberName),
              std::to_string(World().FindComponent<ScoreScript>()->ActualScore));
    Seconds(WatchCaptions::kFinalScoreSeconds - 0.1f);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "MainGame");
    EXPECT_NE(World().Find(WatchCaptions::kFinalScoreName), nullptr);
    ASSERT_TRUE(RunUntil([] { return eng::SceneManager::ActiveScene() == "CrateluneMenuScene"; }));
}

// The final score stands on the game-over screen's night sky, as the player's panels do, not on an
// empty screen once the board has dropped away.
TEST_F(WatchEnding, TheFinalScoreStandsOnTheGameOverBackdrop) {
    GameOver()->StartGameOver();
    ASSERT_TRUE(RunUntil([this] { return World().Find(WatchCaptions::kFinalScoreName) != nullptr; }));
    const auto* backdrop = World()
                               .FindComponent<CrateluneGameOverScript>()
                               ->GetObject()
                               ->GetComponentInChildren<BackgroundAnimatorScript>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_NE(backdrop->ChumInt, -1) << "no backdrop animation runs";
    ASSERT_NE(backdrop->BackgroundSR, nullptr);
    EXPECT_NE(backdrop->BackgroundSR->Picture, nullptr);
}

// The final score is a finished moment: the number on a card of the game-over panels' kind, bigger
// than its caption, and the caption of the game in play gone.
TEST_F(WatchEnding, TheFinalScoreStandsOnACardWithoutThePlayingCaption) {
    ASSERT_TRUE(RunUntil([this] { return World().Find(WatchCaptions::kPlayingName) != nullptr; }));
    GameOver()->StartGameOver();
    ASSERT_TRUE(RunUntil([this] { return World().Find(WatchCaptions::kFinalScoreName) != nullptr; }));
    Frames(1);
    EXPECT_EQ(World().Find(WatchCaptions::kPlayingName), nullptr);
    const eng::Object* card = World().Find(WatchCaptions::kFinalScoreName);
    const auto* back = card->GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Picture, eng::AssetStore::Get().GetSprite(AssetNames::Sprites::GameOverTab));
    float caption = 0, number = 0;
    for (const auto* label : card->GetComponentsInChildren<eng::TextLabel>()) {
        EXPECT_GT(label->SortingOrder, back->SortingOrder) << label->Text;
        (label->GetObject()->Name == WatchCaptions::kFinalScoreNumberName ? number : caption) = label->Size;
    }
    EXPECT_GT(number, caption);
}

INSTANTIATE_TEST_SUITE_P(GameOver, HandOff,
                         ::testing::Values(HandOffCase{"Practice", "MainGame", "Classic", true},
                                           HandOffCase{"ClassicAIMode", "CrateluneMenuScene", "Classic", false},
                                           HandOffCase{"MarathonAIMode", "CrateluneMenuScene", "Marathon", false}),
                         [](const auto& info) { return std::string(info.param.mode); });

struct WrapCase {
    std::string text;
    std::string wrapped;
};
[[maybe_unused]] void PrintTo(const WrapCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class HintWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(HintWrap, BreaksLinesOfTwentyOne) {
    EXPECT_EQ(EndOfGameHintClass::FixString(GetParam().text), GetParam().wrapped);
}

INSTANTIATE_TEST_SUITE_P(GameOver, HintWrap,
                         ::testing::Values(
                             // The third break falls on the space that is the 22nd character of its line.
                             WrapCase{"If the conveyor belt at the bottom gets full, it will be game over",
                                      "If the conveyor belt\nat the bottom gets\nfull, it will be game\nover"},
                             WrapCase{"Short hint", "Short hint"},
                             // No space within reach: the break lands 12 characters back, on a letter.
                             WrapCase{"abcdefghijklmnopqrstuvwxyz", "abcdefghi\nklmnopqrstuvwxyz"},
                             WrapCase{"A steel box gives you a *2 multiplier",
                                      "A steel box gives you\na *2 multiplier"}));

TEST(GameOverHints, PanelLengthsFollowTheLineCount) {
    const std::string fourLines = "a\nb\nc\nd";
    EXPECT_EQ(EndOfGameHintClass::NumberOfLineBreaks(fourLines), 3);
    EXPECT_FLOAT_EQ(GameOverHintScript::LengthFor(fourLines), 1.225f);
    EXPECT_FLOAT_EQ(GameOverButtonSelectionScript::kStackLength - GameOverHintScript::LengthFor(fourLines), 4.7f);
}

class HintChoice : public GameFixture {};

TEST_F(HintChoice, AdvancedHintsComeOnlyPastAThousandAndThenAboutHalfTheTime) {
    const std::set<std::string> advanced{
        "Once you have played a total of 75 Shapes in a game, the tiles will drop after you smash a box",
        "Once you have played a total of 125 Shapes in a game, the conveyor belt fills up very quickly",
        "If you get a box that is 5x5 of bigger, it empties your conveyor belt a bit",
        "If you get a tile with a * symbol on, it means it will multiply the score of the box"};
    EndOfGameHintClass hints;
    const auto advancedShare = [&](std::int32_t hiscore) {
        CrateluneMasterScript::Instance->ClassicHiscore = hiscore;
        int n = 0;
        for (int i = 0; i < 400; ++i) n += advanced.count(hints.GetClassicHint()) ? 1 : 0;
        return n / 400.0;
    };
    EXPECT_EQ(advancedShare(1000), 0);
    EXPECT_NEAR(advancedShare(1001), 0.5, 0.1);
}

}  // namespace
