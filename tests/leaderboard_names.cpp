#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/input/TextInputField.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/leaderboard/NameSortMaster.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/DorvelDataReader.h"
#include "game/scenes/Scenes.h"
#include "game/setup/Master.h"
#include "support/EngineFixture.h"
#include "support/MenuSettled.h"
#include "support/WipeFrames.h"

namespace {

// The name-entry scene as a player without a name meets it.
class NameEntry : public EngineFixture {
protected:
    NameEntry() {
        RegisterScenes();
        CreateAppWideObject();
        OpenNameScene();
    }
    void OpenNameScene() {
        eng::SceneManager::LoadScene("NameSortScene");
        Frames(2);
    }
    NameSortMaster* Sort() { return NameSortMaster::Find(); }
    eng::TextInputField* Field() { return Sort()->NameInputField; }
    LeaderboardNumberThree* Client() { return LeaderboardNumberThree::Instance; }
    void TapAt(const char* objectName) {
        platform.PointerToWorld(World().Find(objectName)->Position());
        Frames(1);
        platform.Press();
        Frames(1);
        platform.Release();
        Frames(2);
    }
};

const std::regex kOfferedName(
    "(Renegade|WildCard|Sharon|BoxMaster|Gladice|Logan|Surfer|Valiant|RedHorse|Bridget)"
    "(\\d{5})");

TEST_F(NameEntry, OffersAStemAndAFiveDigitNumber) {
    ASSERT_NE(Sort(), nullptr);
    ASSERT_NE(Sort()->InfoText, nullptr);
    EXPECT_TRUE(std::regex_match(Field()->Text, kOfferedName)) << Field()->Text;

    std::set<std::string> stems;
    for (int i = 0; i < 300; ++i) {
        std::smatch parts;
        const std::string name = Sort()->CreateRandomName();
        ASSERT_TRUE(std::regex_match(name, parts, kOfferedName)) << name;
        const int number = std::stoi(parts[2]);
        EXPECT_TRUE(number >= 1 && number <= 9999) << name;
        stems.insert(parts[1]);
    }
    EXPECT_EQ(stems.size(), 10u);
}

TEST_F(NameEntry, TakesANameOfSixCharactersOrMoreWithASixDigitTag) {
    const struct {
        std::string typed;
        bool taken;
    } cases[] = {{"Abcde", false}, {"Abcdef", true}, {"Zoë12", false},
                 {"Zoë123", true}, {"", false},      {"      ", false}};
    for (const auto& c : cases) {
        Client()->LBNameString.clear();
        Client()->HasNameBeenSet = false;
        Master::Instance->MenuString.clear();
        OpenNameScene();
        Field()->Text = c.typed;
        Sort()->SetNameAndChangeScene();
        Frames(1);
        EXPECT_EQ(Client()->HasNameBeenSet, c.taken) << c.typed;
        EXPECT_EQ(eng::SceneManager::ActiveScene(), c.taken ? "CrateluneMenuScene" : "NameSortScene") << c.typed;
        if (!c.taken) {
            EXPECT_EQ(Client()->LBNameString, "") << c.typed;
            continue;
        }
        EXPECT_TRUE(std::regex_match(Client()->LBNameString, std::regex(c.typed + "\\|\\d{6}")))
            << Client()->LBNameString;
        EXPECT_EQ(Master::Instance->MenuString, "Classic");
        const auto saved = ReadDorvelData(DataScript::Instance->ReadSave().Value);
        ASSERT_TRUE(saved.Record) << saved.Error;
        EXPECT_EQ(saved.Record->LBNameString, Client()->LBNameString);
        EXPECT_TRUE(saved.Record->HasNameBeenSet);
    }
}

TEST_F(NameEntry, TypingRefusesTheTagSeparatorAndControlCharacters) {
    Field()->Text = "Name";
    Field()->Focus();
    platform.Type("a|b\nc\td\r\x7f|e");
    Frames(1);
    EXPECT_EQ(Field()->Text, "Nameabcde");
}

TEST(NameRules, ANameIsSixAcceptedCharactersNotAllBlank) {
    const struct {
        const char* name;
        bool acceptable;
    } cases[] = {
        {"Abcdef", true},
        {"Zoë123", true},
        {"Ab cd ef", true},
        {"a     ", true},
        {"Abcde", false},
        {"      ", false},
        {"\u00A0\u00A0\u00A0\u3000\u2003 ", false},       // spaces of other widths
        {"\u200B\u200B\u200B\u200B\u200B\u200B", false},  // zero-width spaces
        {"Abc|def", false},
        {"Abc\tdef", false},
        {"Abc\u0085def", false},        // a C1 control
        {"Abc\u2028def", false},        // line separator
        {"Abc\u2029def", false},        // paragraph separator
        {"Abcdef\u202E", false},        // right-to-left override
        {"\u202AAbcdef\u202C", false},  // embedding and its end
        {"\u2066Abcdef\u2069", false},  // isolate and its end
        {"Abc\u200Fdef", false},        // right-to-left mark
        {"Abcdef\xFF", false},          // not UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(NameSortMaster::IsAcceptableName(c.name), c.acceptable) << c.name;
}

TEST_F(NameEntry, TypingKeepsOnlyCharactersANameMayHold) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"ab cd", "ab cd"},           {"a\u202Eb\u202Dc", "abc"},
        {"\u202A\u202Bd\u202C", "d"}, {"e\u2066\u2067\u2068f\u2069", "ef"},
        {"g\u2028h\u2029", "gh"},     {"\u061Ci\u200E\u200Fj", "ij"},
        {"k|\u0085l", "kl"},
    };
    for (const auto& c : cases) {
        Field()->Text.clear();
        platform.Type(c.typed);
        Frames(1);
        EXPECT_EQ(Field()->Text, c.kept) << c.typed;
    }
}

TEST_F(NameEntry, TheFieldHasFocusFromTheStartAndKeepsItWhenOkRefusesAShortName) {
    ASSERT_TRUE(Field()->Focused);
    Field()->Text = "Abc";
    TapAt("ConfirmButton");
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "NameSortScene");
    EXPECT_TRUE(Field()->Focused);
    EXPECT_TRUE(World().Find("NameFocusRing")->ActiveSelf());
    platform.Type("def");
    Frames(1);
    EXPECT_EQ(Field()->Text, "Abcdef");
    TapAt("NamePanel");  // the panel around the field
    platform.Type("g");
    platform.PressKey(eng::Key::Enter);
    Frames(2);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene");
    EXPECT_TRUE(std::regex_match(Client()->LBNameString, std::regex("Abcdefg\\|\\d{6}"))) << Client()->LBNameString;
}

TEST_F(NameEntry, TheOkButtonConfirmsAndThePlayButtonStartsAClassicGame) {
    Field()->Text = "Sixsix";
    TapAt("ConfirmButton");
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene");
    EXPECT_TRUE(Client()->HasNameBeenSet);

    Master::Instance->ModeSetForGame = "Marathon";
    ASSERT_TRUE(RunUntilMenuSettled([this] { Frames(1); }));
    TapAt("ClassicPlayButtonGO");
    Frames(20 + kWipeFrames);  // the page fades away, then the wipe closes before the game starts
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "MainGame");
    EXPECT_EQ(Master::Instance->ModeSetForGame, "Classic");
}

}  // namespace
