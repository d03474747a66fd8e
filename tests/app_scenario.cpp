/*
 * Feeds short text scripts to ScenarioRunner and checks the JSON it prints, the error it leaves
 * and the live game objects. The scripts of one test share the fixture's engine, so each goes on
 * from where the one before stopped, and a test may change the game directly between two of them.
 * Most scripts begin with "settle 900", because the grid and the slots do not exist before the
 * first frames have run. A further "settle" after a command lets its effects finish before the
 * next command or the dump.
 */
#include <gtest/gtest.h>

#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "app/ScenarioRunner.h"
#include "engine/core/World.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/gameover/GameOverScript.h"
#include "game/setup/Master.h"
#include "support/GameFixture.h"

namespace {

class Scenario : public GameFixture {
protected:
    // Runs the script and returns what it printed; `ok` tells whether every line was good.
    std::string Play(const std::string& script, bool expectOk = true) {
        std::istringstream in(script);
        std::ostringstream out;
        // A new runner for each call starts its line count at 1 again, while the engine and
        // platform keep the game as the last script left it.
        ScenarioRunner runner(engine, platform, out);
        // Without this, a test that only asks for some error could pass on the message of an
        // earlier script.
        error.clear();
        // EXPECT, not ASSERT: an ASSERT returns without a value, which a function that returns a
        // string cannot do.
        EXPECT_EQ(runner.Run(in, error), expectOk) << error;
        return out.str();
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    // Each dump is printed as one line, so the size of the result is the number of dumps.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::string error;
};

TEST_F(Scenario, DragLandsAShapeWhereItsPivotGoes) {
    const std::string out = Play(
        "settle 900\n"
        "# a 2 × 2 square of threes into the top right corner\n"
        "slot 1 30 3\n"
        "settle\n"
        "drag 1 4 4\n"
        "settle\n"
        "dump\n");
    // spaces[x][y]: columns 4 and 5 end with two threes at rows 4 and 5.
    EXPECT_TRUE(Has(out, "\"shapesPlayed\":1")) << out;
    const std::string three = "{\"occupied\":true,\"boxed\":false,\"anchor\":false,\"value\":3}";
    const std::string free = "{\"occupied\":false,\"boxed\":false,\"anchor\":false,\"value\":0}";
    // Six spaces from row 0 to row 5: four free, then two threes. The extra "]" in the check below
    // closes the outer array, which pins the two columns to its end, x = 4 and x = 5, rather than
    // to any two neighbours.
    const std::string column = "[" + free + "," + free + "," + free + "," + free + "," + three + "," + three + "]";
    EXPECT_TRUE(Has(out, column + "," + column + "]")) << out;
}

TEST_F(Scenario, ShapeThatDoesNotFitReturnsTurned) {
    const std::string out = Play(
        "settle 900\n"
        "slot 0 31\n"  // the four-long bar
        "settle\n"
        "drag 0 4 0\n"  // would run off the right edge
        "settle\n"
        "dump\n");
    EXPECT_TRUE(Has(out, "\"shapesPlayed\":0")) << out;
    // The refused shape is back in its slot under the same reference, 31, which is family 3,
    // member 1. The values are listed by column, so one inner list of four is a bar one wide and
    // four high; lying flat it would be four lists of one.
    EXPECT_TRUE(Has(out, "\"slots\":[{\"shape\":31,\"values\":[[1,1,1,1]]}")) << out;  // now upright
}

TEST_F(Scenario, TileFixtureBlocksALanding) {
    const std::string out = Play(
        "settle 900\n"
        "tile 2 2 5\n"
        "slot 2 0 1\n"
        "settle\n"
        "drag 2 2 2\n"
        "settle\n"
        "dump\n");
    EXPECT_TRUE(Has(out, "\"value\":5")) << out;
    EXPECT_TRUE(Has(out, "\"shapesPlayed\":0")) << out;
}

TEST_F(Scenario, TheContinueOfferIsAnsweredAndShownInTheDump) {
    Play("settle 900\n");
    // Eleven shapes are enough to earn the continue offer, as the jam test below also shows, where
    // three are not. Setting the count and calling StartGameOver spares the script from playing a
    // whole game to its end.
    World().FindComponent<GameObjectiveScript>()->ShapesPlayed = 11;
    World().FindComponent<GameOverScript>()->StartGameOver();
    const std::string out = Play(
        "dump\n"
        "frames 90\n"
        "continue yes\n"
        "dump\n"
        "ad finished\n"
        "settle 900\n"
        "frames 600\n"
        "dump\n");
    // One line for each dump, in script order: with the offer open, after "yes" while the
    // advertisement is awaited, and after the advertisement has finished and the game goes on.
    std::istringstream lines(out);
    std::string offered, waiting, resumed;
    std::getline(lines, offered);
    std::getline(lines, waiting);
    std::getline(lines, resumed);
    EXPECT_TRUE(Has(offered, "\"offer\":{\"busy\":true,\"waitingForAd\":false}")) << offered;
    EXPECT_TRUE(Has(offered, "\"GamePaused\":true")) << offered;
    EXPECT_TRUE(Has(waiting, "\"waitingForAd\":true")) << waiting;
    EXPECT_TRUE(Has(resumed, "\"gameOver\":{\"occurring\":false,\"continueAvailable\":false,\"offer\":null"))
        << resumed;
    EXPECT_TRUE(Has(resumed, "\"GamePaused\":false")) << resumed;
}

// The waiting shapes of the jam tests: a square, a T and an L, none of them one space wide.
constexpr const char* kWideShapes = "slot 0 30 2\nslot 1 32 3\nslot 2 33 4\nsettle\n";

// A jammed board is found as after a landing; what comes of it is the mode's own rule: a scored game
// drops the board, finds it still jammed and ends, through the offer once it has earned one.
TEST_F(Scenario, AJamEndsAGameByTheModesRules) {
    struct Case {
        const char* mode;
        int shapesPlayed;
        const char* after;  // in the last dump
    };
    // The two Classic rows differ only in the shapes played: 11 bring the offer, 3 end the game
    // without one. Marathon ends without an offer here, and Practice does not end at all.
    const Case cases[] = {
        {"Classic", 11, "\"offer\":{\"busy\":false,\"waitingForAd\":false}"},
        {"Classic", 3, "\"newBest\":false,\"hint\""},
        {"Marathon", 0, "\"newBest\":false,\"hint\""},
        {"Practice", 0, "\"gameOver\":{\"occurring\":false"},
    };
    for (const Case& c : cases) {
        // The mode is set before the scene is loaded, so each case begins a new game in its own
        // mode instead of going on with the ended one.
        Play(std::string("mode ") + c.mode + "\nscene MainGame\nsettle 900\n");
        World().FindComponent<GameObjectiveScript>()->ShapesPlayed = c.shapesPlayed;
        // The wide shapes must be in the slots before "jam", which is refused while a waiting
        // shape still fits. The filling leaves shafts one space wide, and a one-wide bar could
        // still drop into them. The first dump shows the board just after the jam, the second what
        // the mode made of it.
        const std::vector<std::string> dumps =
            Lines(Play(std::string(kWideShapes) + "jam\ndump\nsettle\nframes 400\ndump\n"));
        ASSERT_EQ(dumps.size(), 2u) << c.mode;
        // Every free space but two shafts filled with loose tiles, and no box among them.
        EXPECT_TRUE(Has(dumps[0], "\"boxes\":[],")) << c.mode << dumps[0];
        EXPECT_TRUE(Has(dumps[1], c.after)) << c.mode << " " << c.shapesPlayed << ": " << dumps[1];
    }
}

TEST_F(Scenario, AJamNeedsABoardAtRestThatItCanJam) {
    struct Case {
        const char* script;
        const char* message;
    };
    // In the box case eight ones leave out only (2, 2), and the dropped single fills it to make a
    // 3 × 3 box. In the last case columns 0, 3 and 5 hold rows 3 to 5, and columns 2 and 4 hold
    // rows 0 to 2, so full neighbours share no row and no square of ones arises. Column 1 is
    // empty, but its partner, column 4, holds three tiles, and the pairs 0 and 3, and 2 and 5, are
    // both too full.
    const Case cases[] = {
        {"jam\n", "there is no grid now"},
        {"settle 900\njam 1\n", "\"jam\" takes 0 arguments"},
        {"settle 900\nslot 1 31\nsettle\njam\n", "a waiting shape still fits"},
        {"settle 900\ntile 0 0 1\ntile 0 1 1\ntile 0 2 1\ntile 1 0 1\ntile 1 1 1\ntile 1 2 1\ntile 2 0 1\n"
         "tile 2 1 1\nslot 0 0 1\nsettle\ndrag 0 2 2\nsettle\njam\n",
         "a box stands on the board"},
        // Every column but the second holds three tiles: no two columns three apart can be shafts.
        {"settle 900\ntile 0 3 1\ntile 0 4 1\ntile 0 5 1\ntile 2 0 1\ntile 2 1 1\ntile 2 2 1\ntile 3 3 1\n"
         "tile 3 4 1\ntile 3 5 1\ntile 4 0 1\ntile 4 1 1\ntile 4 2 1\ntile 5 3 1\ntile 5 4 1\ntile 5 5 1\n"
         "jam\n",
         "no two columns three apart hold at most two tiles each"},
    };
    for (const Case& c : cases) {
        // Loading the scene first gives each case an empty board. It also moves the line numbers
        // by one, so the messages are listed without them.
        Play(std::string("scene MainGame\n") + c.script, false);
        EXPECT_TRUE(Has(error, c.message)) << c.script << " gave " << error;
    }
    Play("scene MainGame\nsettle 900\n");
    World().FindComponent<GameOverScript>()->StartGameOver();
    Play("jam\n", false);
    EXPECT_EQ(error, "line 1: the game is already ending");
}

// A square of ones whose last corner a dropped tile fills becomes one box of that side.
TEST_F(Scenario, TheDumpNamesTheTierOfEachBox) {
    const std::pair<int, const char*> cases[] = {{3, "wooden"}, {4, "steel"}, {5, "red"}, {6, "diamond"}};
    for (const auto& [side, tier] : cases) {
        std::string script = "scene MainGame\nsettle 900\n";
        // Lays side × side - 1 ones and leaves out the corner (side - 1, side - 1). For side 3
        // that is eight tiles without (2, 2); for side 6 it is 35 tiles, the whole board but one
        // space. The single from slot 2 then lands in the gap.
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y)
                if (x < side - 1 || y < side - 1)
                    script += "tile " + std::to_string(x) + " " + std::to_string(y) + " 1\n";
        const std::string corner = std::to_string(side - 1);
        script += "slot 2 0 1\nsettle\ndrag 2 " + corner + " " + corner + "\nsettle\ndump\n";
        const std::string out = Play(script);
        const std::string name = std::to_string(side) + "X" + std::to_string(side) + "Standard";
        EXPECT_TRUE(Has(out, "\"name\":\"" + name + "\"")) << out;
        // The "}]" after the tier closes the list of boxes, so the tier checked is that of its
        // last entry.
        EXPECT_TRUE(Has(out, "\"tier\":\"" + std::string(tier) + "\"}]")) << out;
    }
}

TEST_F(Scenario, AnswersNeedSomethingToAnswer) {
    // The first two lines are well formed but have no offer or advertisement to act on; the other
    // two use a word the command does not know. The script after the loop shows commands that need
    // nothing to answer and so must succeed.
    for (const char* line : {"continue yes\n", "ad finished\n", "continue maybe\n", "ads sometimes\n"}) {
        Play(line, false);
        EXPECT_FALSE(error.empty()) << line;
    }
    Play("ads none\nkey back\ndump\n");
}

TEST_F(Scenario, BadLinesStopWithTheirNumber) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Blank lines and comments count towards the line number, as the "tap" case shows. Both sides
    // of a limit matter: 216000 frames, an hour at 60 a second, is the most allowed, so 216001 is
    // refused. "nan" is tried because it parses as a number yet lies in no range. Control
    // characters are never echoed raw: an unknown command shows the escape byte as the text \x1B,
    // and a record name that holds one is left out of the message.
    const Case cases[] = {
        {"frames 2\nfly 1 2\n", "line 2: unknown command \"fly\""},
        {"frames two\n", "line 1: frames needs a whole number"},
        {"\n# comment\ntap 1\n", "line 3: \"tap\" takes 2 arguments"},
        {"drag 3 0 0\n", "line 1: a slot is 0, 1 or 2"},
        {"drag 0 6 0\n", "line 1: a space is X Y, each 0 to 5"},
        {"mode Chess\n", "line 1: unknown mode \"Chess\""},
        {"settle 900\nslot 0 79\n", "line 2: no catalogue shape 79"},
        {"settle 900\ntile 0 0 1\ntile 0 0 2\n", "line 3: that space is not free"},
        {"key space\n", "line 1: key is back or F"},
        {"slot 0 0 2147483647\n", "line 1: a value reference is a whole number from 1 to 65"},
        {"tile 0 0 66\n", "line 1: a value reference is a whole number from 1 to 65"},
        {"slot 0 -1\n", "line 1: a shape reference is family × 10 + member"},
        {"frames 216001\n", "line 1: frames needs a whole number from 0 to 216000"},
        {"settle 216001\n", "line 1: settle needs a whole number of frames from 0 to 216000"},
        {"tap nan 0\n", "line 1: tap needs a world point X Y, each from -100 to 100"},
        {"tap 0 1e30\n", "line 1: tap needs a world point X Y, each from -100 to 100"},
        {"fly\x1b[2J\n", "line 1: unknown command \"fly\\x1B[2J\""},
        {"record set Stars 3\n", "line 1: the record has no member \"Stars\""},
        {"record set Stars\x1b[2J 3\n", "line 1: the record has no member of that name"},
        {"frames 1\nrecord set MenuHandInt -1\n", "line 2: MenuHandInt takes a whole number from 0 to 1000000000"},
        {"record set MenuHandInt 1000000001\n", "line 1: MenuHandInt takes a whole number from 0 to 1000000000"},
        {"record set MusicToggle yes\n", "line 1: MusicToggle takes true or false"},
        {"record set LBNameString x\n", "line 1: LBNameString is not a whole number or true/false member"},
        {"record set MenuHandInt\n", "line 1: \"record\" takes nothing, or set NAME VALUE"},
    };
    for (const Case& c : cases) {
        Play(c.script, false);
        // Only a part of the error is compared, so a message may say more than the text listed
        // here.
        EXPECT_TRUE(Has(error, c.message)) << c.script << " gave " << error;
    }
}

// What a check needs to open the menu as a player with stars and guidance behind them.
TEST_F(Scenario, RecordSetReachesTheGameAndTheSaveFile) {
    // "record" with no arguments prints the record, so the values are checked in the live objects
    // and in the printed text. An award count of 4 gives two stars; the first star collected in
    // the later menu test leaves it at 2, so each star takes two steps.
    const std::string printed =
        Play("record set MenuHandInt 7\nrecord set ShapesPlayedAwardInt 4\nrecord set MusicToggle false\nrecord\n");
    EXPECT_EQ(AchievementMasterScript::Instance->MenuHandInt, 7);
    EXPECT_EQ(AchievementMasterScript::Instance->GetNumberOfStars(), 2);
    EXPECT_FALSE(Master::Instance->MusicToggle);
    EXPECT_TRUE(Has(printed, "\"MusicToggle\":false")) << printed;
    EXPECT_TRUE(Has(printed, "\"ShapesPlayedAwardInt\":4")) << printed;
    EXPECT_TRUE(Has(printed, "\"MenuHandInt\":7")) << printed;
}

TEST_F(Scenario, LosingFocusPausesAndComingBackLeavesThePauseMenuOpen) {
    const std::string out = Play(
        "settle 900\n"
        "focus lost\n"
        "frames 30\n"
        "focus back\n"
        "dump\n");
    // The dump comes after "focus back", so the pause must outlast the return of focus and wait
    // for the player.
    EXPECT_TRUE(Has(out, "\"GamePaused\":true")) << out;
    EXPECT_TRUE(Has(out, "\"pause\":{\"menu\":true")) << out;
    Play("focus away\n", false);
    EXPECT_TRUE(Has(error, "line 1: focus is lost or back")) << error;
}

// Before the first shapes come and once the board has gone with the game, a command that acts on
// the board, its slots or its offer says that it is not there.
TEST_F(Scenario, CommandsRefuseWhatIsNotThere) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"slot 1 21 10\n", "line 1: there are no slots now"}, {"drag 0 1 1\n", "line 1: there are no slots now"},
        {"turn 0 cw\n", "line 1: there are no slots now"},    {"turn 0 ccw\n", "line 1: there are no slots now"},
        {"tile 1 1 1\n", "line 1: there is no grid now"},     {"tapbox\n", "line 1: no box stands on the board"},
        {"continue no\n", "line 1: no continue is on offer"}, {"ad failed\n", "line 1: no advertisement is showing"},
    };
    // Each line runs as a script of its own, so its number is 1 and one refusal does not keep the
    // others from being tried. The arguments are well formed, which leaves the absent thing as the
    // reason, and the whole message is compared.
    const auto refuseAll = [&](const char* when) {
        for (const Case& c : cases) {
            Play(c.line, false);
            EXPECT_EQ(error, c.message) << when << ": " << c.line;
        }
    };
    refuseAll("before the first frames");
    Play("settle 900\n");
    World().FindComponent<GameOverScript>()->StartGameOver();  // too few shapes for a continue
    // The board, the slots and the offer are gone only after the game over has played out, so
    // these frames must run before the second round.
    Play("frames 600\n");
    refuseAll("after game over");
}

TEST_F(Scenario, TheDumpShowsNoGridWhereNoneStands) {
    EXPECT_TRUE(Has(Play("settle 900\ndump\n"), "\"spaces\":[[{\"occupied\":false"));
    EXPECT_FALSE(Has(Play("scene NameSortScene\ndump\n"), "\"spaces\""));
}

// The keys of a dump's top level object, in the order written.
std::vector<std::string> TopLevelKeys(const std::string& json) {
    std::vector<std::string> keys;
    int depth = 0;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') --depth;
        if (c != '"') continue;
        std::string text;
        for (++i; i < json.size() && json[i] != '"'; ++i) text += json[i] == '\\' ? json[++i] : json[i];
        if (depth == 1 && i + 1 < json.size() && json[i + 1] == ':') keys.push_back(text);
    }
    return keys;
}

// Each part of the game adds its own sections; together they keep one order, each key once.
TEST_F(Scenario, TheDumpKeepsItsKeysInTheirOrder) {
    const std::vector<std::string> inAGame = {
        "scene", "mode",  "level",  "GameInMotion", "GamePaused", "ClassicLevel", "BUSY",  "shapesPlayed",
        "score", "boxes", "spaces", "slots",        "belt",       "gameOver",     "pause", "transition"};
    EXPECT_EQ(TopLevelKeys(Play("settle 900\ndump\n")), inAGame);

    World().FindComponent<GameOverScript>()->StartGameOver();  // too few shapes for a continue
    // The same list as during play without "score" and "belt"; the other keys keep their order.
    const std::vector<std::string> overWithItsPanels = {
        "scene",        "mode",  "level",  "GameInMotion", "GamePaused", "ClassicLevel", "BUSY",
        "shapesPlayed", "boxes", "spaces", "slots",        "gameOver",   "pause",        "transition"};
    EXPECT_EQ(TopLevelKeys(Play("frames 600\ndump\n")), overWithItsPanels);

    const std::vector<std::string> noGame = {"scene", "mode"};
    EXPECT_EQ(TopLevelKeys(Play("scene NameSortScene\ndump\n")), noGame);
}

// A new player's 200th shape reaches the first level; the menu then offers the achievement screen,
// where the star is collected, and back on the main screen that star brings the mode button.
TEST_F(Scenario, AFirstLevelReachedInAGameBecomesAStarAndTheModeButton) {
    // The record starts at 199, so the single landing makes the 200th shape. The four dumps show
    // the menu, the achievement screen, that screen after the star is tapped, and the main screen
    // again.
    const std::vector<std::string> dumps =
        Lines(Play("record set TotalShapesPlayed 199\n"
                   "settle 900\n"
                   "slot 1 30 3\n"
                   "settle\n"
                   "drag 1 4 4\n"
                   "settle\n"
                   "scene CrateluneMenuScene\n"
                   "settle\n"
                   "dump\n"
                   "tap 1.75 3.25\n"  // the achievements button
                   "settle\n"
                   "dump\n"
                   "tap -2 2.9\n"  // the first tab's star
                   "settle\n"
                   "dump\n"
                   "key back\n"
                   "settle\n"
                   "dump\n"));
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_TRUE(Has(dumps[0], "\"name\":\"AchievementButtonGO\"")) << dumps[0];
    EXPECT_FALSE(Has(dumps[0], "GameModeButtonGO")) << dumps[0];
    EXPECT_TRUE(Has(dumps[1], "\"currentMenu\":\"Achievements\"")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1],
                    "{\"tab\":0,\"target\":\"Achievement\\u000aComplete Tap\\u000ato collect!\",\"progress\":\"\","
                    "\"bar\":{\"shown\":false,\"length\":0},\"stars\":0,\"ready\":true"))
        << dumps[1];
    EXPECT_TRUE(Has(dumps[2], "\"stars\":1,\"ready\":false,\"sortingStars\":false}")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "\"badge\":{\"stars\":1,\"rank\":\"Chump\"}")) << dumps[2];
    EXPECT_TRUE(Has(dumps[3], "\"currentMenu\":\"Classic\"")) << dumps[3];
    EXPECT_FALSE(Has(dumps[3], "achievementMenu")) << dumps[3];
    EXPECT_TRUE(Has(dumps[3], "\"name\":\"GameModeButtonGO\"")) << dumps[3];
    EXPECT_EQ(AchievementMasterScript::Instance->ShapesPlayedAwardInt, 2);
    // The comma after the 2 keeps a value such as 20 from matching.
    EXPECT_TRUE(Has(Play("record\n"), "\"ShapesPlayedAwardInt\":2,")) << "the star is saved";
}

// Breaks after the lines it was given, as a failing disk or a folder read as a file does.
class BrokenScript : public std::streambuf {
public:
    explicit BrokenScript(std::string lines) : lines_(std::move(lines)) {
        // The whole text becomes the read area, so underflow is called only once the last
        // character is used up. The pointers lead into lines_, so the string must not change
        // afterwards, and a copy of this object would still read from the first one's string.
        setg(lines_.data(), lines_.data(), lines_.data() + lines_.size());
    }

protected:
    // The stream catches this exception and sets its bad bit, so to the reader the input merely
    // stops, much as at a normal end. The runner has to tell the two apart to report a failure.
    int_type underflow() override { throw std::ios_base::failure("read error"); }

private:
    std::string lines_;
};

TEST_F(Scenario, ScriptsAreBoundedAndReadErrorsFail) {
    // A line of "#" is a comment, so its length is all that can make it fail: 4096 characters pass
    // and 4097 do not.
    const std::string longest(ScenarioRunner::kLongestLine, '#');
    Play("dump\n" + longest + "\n" + longest);  // a last line may lack its end
    Play("dump\n" + longest + "#\ndump\n", false);
    EXPECT_EQ(error, "line 2: longer than 4096 bytes");
    // Empty lines count towards the limit too. A million of them pass, and one more line fails
    // even though it is only a comment.
    Play(std::string(ScenarioRunner::kMostLines, '\n'));
    Play(std::string(ScenarioRunner::kMostLines, '\n') + "#\n", false);
    EXPECT_EQ(error, "line 1000001: a script holds at most 1000000 lines");

    BrokenScript broken("dump\nframes 1\n");
    std::istream in(&broken);
    std::ostringstream out;
    ScenarioRunner runner(engine, platform, out);
    EXPECT_FALSE(runner.Run(in, error));
    EXPECT_EQ(error, "line 3: the script could not be read");
    EXPECT_TRUE(Has(out.str(), "\"scene\":\"MainGame\"")) << out.str();
}

}  // namespace
