#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/boxes/ScoreScript.h"
#include "game/gameover/GameOverScript.h"
#include "game/menus/ContinueGameButtonScript.h"
#include "game/menus/CrateluneMenuOrganiserScript.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/ResumeFile.h"
#include "game/progression/PauseMenuButtons.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/ResumeMasterScript.h"
#include "game/setup/UIKeeperScript.h"
#include "support/FolderFiles.h"
#include "support/MenuSettled.h"
#include "support/ScenarioPlay.h"
#include "support/TestSaveFolder.h"

namespace {

class ResumeGameTest : public ScenarioPlay {
public:
    // For the table of endings below.
    using ScenarioPlay::Frames;
    using ScenarioPlay::Play;
    using ScenarioPlay::StartFresh;
    using ScenarioPlay::World;

protected:
    // A Classic game kept at a pause, with a score the menu will show.
    void KeepAGame(int score = 321) {
        Play("settle 900\n");
        World().FindComponent<UIKeeperScript>()->_ScoreScript->SetScore(score);
        Play("key back\nframes 40\n");
        ASSERT_TRUE(ResumeFile::Present());
    }
    void GoToMenu() {
        eng::SceneManager::LoadScene("CrateluneMenuScene");
        Frames(1);
        ASSERT_TRUE(RunUntilMenuSettled([this] { Frames(1); }));
    }
    ContinueGameButtonScript* Offer() { return World().FindComponent<ContinueGameButtonScript>(); }
};

TEST_F(ResumeGameTest, TheMenuOffersTheKeptGameWithItsModeAndScoreAndATapRebuildsItPaused) {
    KeepAGame(321);
    GoToMenu();
    ContinueGameButtonScript* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->GetObject()->Position().x, CrateluneMenuOrganiserScript::kContinueGameAt.x);
    EXPECT_EQ(offer->GetObject()->Position().y, CrateluneMenuOrganiserScript::kContinueGameAt.y);
    ASSERT_NE(offer->Label, nullptr);
    EXPECT_EQ(offer->Label->Text, "Continue your game\nClassic\nScore 321");
    const std::string dump = Play("dump\n");
    EXPECT_NE(dump.find("\"resumeOffer\":{\"mode\":\"Classic\",\"score\":321,"), std::string::npos) << dump;

    TapAt(offer->GetObject()->Position());
    for (int i = 0; i < 900 && eng::SceneManager::ActiveScene() != "MainGame"; ++i) Frames(1);
    const std::string rebuilt = Play("settle\nframes 60\ndump\n");
    EXPECT_NE(rebuilt.find("\"score\":321,"), std::string::npos) << rebuilt;
    EXPECT_NE(rebuilt.find("\"GamePaused\":true"), std::string::npos) << rebuilt;
    EXPECT_NE(rebuilt.find("\"pause\":{\"menu\":true"), std::string::npos) << rebuilt;
}

TEST_F(ResumeGameTest, NothingKeptMeansNoOffer) {
    GoToMenu();
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_NE(Play("dump\n").find("\"resumeOffer\":null"), std::string::npos);
}

// Each way a game ends or is replaced leaves nothing to resume.
struct Ending {
    const char* Name;
    std::function<void(ResumeGameTest&)> Apply;
};

class ResumeEndingTest : public ResumeGameTest, public ::testing::WithParamInterface<Ending> {};

const Ending kEndings[] = {
    {"GameOver",
     [](ResumeGameTest& t) {
         t.Play("key back\nframes 40\nkey back\nframes 40\n");
         t.World().FindComponent<GameOverScript>()->StartGameOver();  // too few shapes for a continue
         t.Frames(120);
     }},
    {"GiveUp",
     [](ResumeGameTest& t) {
         t.Play("key back\nframes 40\nkey back\nframes 40\n");
         t.World().FindComponent<GameObjectiveScript>()->ShapesPlayed = 11;
         t.World().FindComponent<GameOverScript>()->StartGameOver();
         t.Play("frames 120\ncontinue no\nframes 120\n");
     }},
    {"BackToMenu",
     [](ResumeGameTest& t) {
         auto* back = t.World().FindComponent<BasicPauseBackToMenuScript>();
         ASSERT_NE(back, nullptr);
         const eng::Vec3 at = back->GetObject()->Position();
         t.Play("tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nframes 120\n");
         EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene");
     }},
    {"AnotherGame",
     [](ResumeGameTest& t) {
         t.StartFresh("Marathon", 5);
         t.Frames(3);
     }},
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.Name; }

TEST_P(ResumeEndingTest, DiscardsTheKeptGame) {
    KeepAGame();
    ASSERT_TRUE(ResumeMasterScript::Instance->Kept);
    GetParam().Apply(*this);
    EXPECT_FALSE(ResumeFile::Present());
    EXPECT_FALSE(ResumeMasterScript::Instance->Kept);
    EXPECT_FALSE(ResumeFile::Load());
}

INSTANTIATE_TEST_SUITE_P(Endings, ResumeEndingTest, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.Name); });

// The watch modes and the tutorials are not the player's games: none is kept, and starting one
// leaves the kept game alone.
TEST_F(ResumeGameTest, OnlyThePlayersOwnModesAreKept) {
    KeepAGame();
    for (const char* mode : {"ClassicAIMode", "Tutorial01"}) {
        StartFresh(mode, 3);
        Play("settle 900\nframes 400\n");
        std::string error;
        EXPECT_FALSE(TryPlay("resume keep\n", error)) << mode;
        ASSERT_TRUE(ResumeMasterScript::Instance->Kept) << mode;
        EXPECT_EQ(ResumeMasterScript::Instance->Kept->Mode, "Classic");
    }
}

// Without a pause the game is kept every few seconds, and at once when the window goes away.
TEST_F(ResumeGameTest, ARunningGameIsKeptEveryFewSecondsAndWhenItGoesToTheBackground) {
    StartFresh("Practice", 4);
    Play("settle 900\n");
    ScoreScript* score = World().FindComponent<UIKeeperScript>()->_ScoreScript.get();
    score->SetScore(55);
    Play("frames 200\n");  // a little over three seconds
    ASSERT_TRUE(ResumeFile::Load());
    EXPECT_EQ(ResumeFile::Load()->Score, 55);

    score->SetScore(66);
    Play("focus lost\nframes 1\n");
    EXPECT_EQ(ResumeFile::Load()->Score, 66);
    Play("focus back\n");
}

// A damaged resume file is set aside at start-up; the save loads and the menu builds as ever.
TEST_F(ResumeGameTest, ADamagedFileNeitherBlocksStartUpNorTheSave) {
    KeepAGame();
    ASSERT_TRUE(DataScript::Instance->SaveGame());
    const auto path = TestSaveFolder() / std::string(ResumeFile::kFileName);
    std::vector<std::uint8_t> bytes = FileBytes(path);
    bytes.resize(bytes.size() / 2);
    WriteBytes(path, bytes);
    eng::Log::Clear();

    ResumeMasterScript::Instance->Kept = ResumeFile::Load();  // as the start-up does
    EXPECT_TRUE(DataScript::Instance->LoadGame());
    GoToMenu();
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
