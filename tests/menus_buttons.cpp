#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/common/AssetNames.h"
#include "game/menus/ClassicHiscoreScript.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/menus/CrateluneButtonScript.h"
#include "game/menus/CrateluneLockScript.h"
#include "game/menus/DescribeMenuButtons.h"
#include "game/menus/MenuPageButtons.h"
#include "game/menus/MenuScreenHooks.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/DorvelDataReader.h"
#include "game/presentation/MusicMaster.h"
#include "game/presentation/QuickMusicScript.h"
#include "game/scenes/Scenes.h"
#include "game/setup/Master.h"
#include "game/tutorial/ClassicQuickMessageScript.h"
#include "support/EngineFixture.h"
#include "support/FolderFiles.h"
#include "support/MenuSettled.h"
#include "support/MenuUnlocks.h"
#include "support/WipeFrames.h"

namespace {

// The menu scene as a player opens it, its buttons settled after their bounce.
class MenuButtons : public EngineFixture {
protected:
    static constexpr int kFramesPerSecond = 60;

    MenuButtons() {
        RegisterScenes();
        CreateAppWideObject();
        Frames(1);  // the save is loaded
    }
    // Every button offered unless `newPlayer`.
    void OpenMenu(bool newPlayer = false) {
        if (!newPlayer) GiveStars(25, 7);
        eng::SceneManager::LoadScene("CrateluneMenuScene");
        Frames(1);
        ASSERT_TRUE(RunUntilMenuSettled([this] { Frames(1); }));
    }
    void Seconds(float s) { Frames(static_cast<int>(s * kFramesPerSecond)); }

    eng::Object* Button(const char* name) { return World().Find(name); }
    template <class T = CrateluneButtonScript>
    T* Script(const char* name) {
        return Button(name)->GetComponent<T>();
    }
    void Press(const char* name) {
        platform.PointerToWorld(Button(name)->Position());
        Frames(1);
        platform.Press();
        Frames(1);
    }
    void Release() {
        platform.Release();
        Frames(1);
    }
    void Tap(const char* name) {
        Press(name);
        Release();
    }
    bool InputLocked() { return CrateluneBusyScript::Instance().Busy; }
    DorvelData Saved() {
        const DorvelDataRead read = ReadDorvelData(DataScript::Instance->ReadSave().Value);
        EXPECT_TRUE(read.Record.has_value()) << read.Error;
        return read.Record.value_or(DorvelData{});
    }
    const eng::Sprite* Picture(const char* name) { return Script(name)->GetSR()->Picture; }
    static const eng::Sprite* Frame(const char* set, std::size_t i) {
        return eng::AssetStore::Get().GetSpriteSet(set).at(i);
    }
    ClassicHiscoreScript* Hiscore() { return World().FindComponent<ClassicHiscoreScript>(); }

    Master& master() { return *Master::Instance; }
    CrateluneMasterScript& menu() { return *CrateluneMasterScript::Instance; }
};

// A new player's first visit: once the page has bounced in, the guidance points at practice.
TEST_F(MenuButtons, TheGuidanceComesAfterThePage) {
    OpenMenu(true);
    Seconds(1);
    const auto* message = World().FindComponent<ClassicQuickMessageScript>();
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->Message().find("tutorial"), std::string::npos) << message->Message();
}

TEST_F(MenuButtons, SummonsAndFadesKeepTheirTimesAndBusyFlags) {
    OpenMenu();
    const eng::Ref<CrateluneButtonScript> button = Script("MusicButtonGO");
    button->FadeOutQuick(false);
    EXPECT_TRUE(button->Busy);
    Seconds(0.3f);
    EXPECT_FALSE(button->Busy);
    EXPECT_EQ(button->GetSR()->Tint.a, 0);
    EXPECT_EQ(button->GetTrans()->LocalScale.x, CrateluneButtonScript::kFadeOutScale);

    button->StayBusy = true;
    button->Summon(1);
    EXPECT_EQ(button->GetSR()->Tint.a, 1) << "back to its own colour";
    EXPECT_TRUE(button->Summoning);
    Seconds(0.6f);
    EXPECT_FALSE(button->Summoning);
    EXPECT_TRUE(button->Busy) << "kept busy once";
    EXPECT_FALSE(button->StayBusy);
    EXPECT_EQ(button->GetTrans()->LocalScale.x, 1);

    button->Summon(eng::Color{1, 0.5f, 0.5f, 1}, 0.5f);
    Seconds(0.6f);
    EXPECT_FALSE(button->Busy);
    EXPECT_EQ(button->GetSR()->Tint.g, 0.5f);
    EXPECT_EQ(button->GetTrans()->LocalScale.x, 0.5f);

    button->FadeOutQuick(true);
    Seconds(0.2f);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->Busy);
    Seconds(0.2f);
    EXPECT_FALSE(button);
}

TEST_F(MenuButtons, ASlideOffAPressedButtonOnlyRestoresItsPicture) {
    OpenMenu();
    Press("MusicButtonGO");
    EXPECT_EQ(Picture("MusicButtonGO"), Frame(AssetNames::SpriteSets::MenuMusicOnSprites, 1));
    platform.PointerToWorld({0, 4.6f, 0});  // onto the sky
    Frames(2);
    Release();
    Frames(2);
    EXPECT_TRUE(master().MusicToggle);
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(Picture("MusicButtonGO"), Frame(AssetNames::SpriteSets::MenuMusicOnSprites, 0));
}

TEST_F(MenuButtons, ATapWhileAnotherButtonActsDoesNothing) {
    OpenMenu();
    Tap("GameModeButtonGO");
    ASSERT_TRUE(InputLocked()) << "the mode switch is still running";
    Tap("MusicButtonGO");
    Tap("ClassicPlayButtonGO");
    EXPECT_TRUE(master().MusicToggle);
    Seconds(1);
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene");
    EXPECT_TRUE(Saved().MusicToggle);
}

TEST_F(MenuButtons, TheModeButtonTwiceComesBackSavingAndRelabellingEachTime) {
    menu().ClassicHiscore = 1234;
    menu().MarathonHiscore = 56;
    OpenMenu();
    EXPECT_EQ(Hiscore()->HiscoreTM->Text, "Classic\nHiscore\n00001234");
    const struct {
        const char* mode;
        const char* label;
        const char* sprites;
    } steps[] = {{"Marathon", "Marathon\nHiscore\n00000056", AssetNames::SpriteSets::MenuModeMarathonSprites},
                 {"Classic", "Classic\nHiscore\n00001234", AssetNames::SpriteSets::MenuModeClassicSprites}};
    for (const auto& step : steps) {
        Tap("GameModeButtonGO");
        EXPECT_EQ(menu().CurrentMenuMode, step.mode);
        EXPECT_EQ(Saved().CurrentMenuMode, step.mode) << "saved at once";
        EXPECT_EQ(Picture("GameModeButtonGO"), Frame(step.sprites, 0));
        Seconds(1);
        EXPECT_FALSE(InputLocked());
        EXPECT_FALSE(Hiscore()->Busy);
        EXPECT_EQ(Hiscore()->HiscoreTM->Text, step.label);
        EXPECT_EQ(Hiscore()->HiscoreTM->Colour.a, 1);
    }
}

struct ToggleCase {
    const char* button;
    bool Master::*setting;
    bool DorvelData::*saved;
    const char* offSprites;
};
[[maybe_unused]] void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.button; }

class Toggles : public MenuButtons, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(Toggles, FlipShowTheirValueAndSaveAtOnce) {
    const ToggleCase& c = GetParam();
    OpenMenu();
    for (const bool expected : {false, true}) {
        Tap(c.button);
        EXPECT_EQ(master().*c.setting, expected);
        EXPECT_EQ(Saved().*c.saved, expected) << "read back from the file";
        EXPECT_FALSE(InputLocked());
        if (!expected) {
            EXPECT_EQ(Picture(c.button), Frame(c.offSprites, 0));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, Toggles,
                         ::testing::Values(ToggleCase{"MusicButtonGO", &Master::MusicToggle, &DorvelData::MusicToggle,
                                                      AssetNames::SpriteSets::MenuMusicOffSprites},
                                           ToggleCase{"SFXButtonGO", &Master::SFXToggle, &DorvelData::SFXToggle,
                                                      AssetNames::SpriteSets::MenuSFXOffSprites},
                                           ToggleCase{"RotationButtonGO", &Master::SingleBoxRotationSquare,
                                                      &DorvelData::SingleBoxRotationSquare,
                                                      AssetNames::SpriteSets::MenuRotationOffSprites}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(MenuButtons, MusicOffFadesAtOnceAndOnRestartsTheMenuTrack) {
    OpenMenu();
    const eng::Ref<QuickMusicScript> playing = MusicMaster::Instance()._QuickMusicScript;
    ASSERT_TRUE(playing);
    const float full = playing->QMAudionSource->Volume;
    Tap("MusicButtonGO");
    EXPECT_FALSE(MusicMaster::Instance()._QuickMusicScript);
    Seconds(0.1f);
    ASSERT_TRUE(playing) << "it fades before it goes";
    EXPECT_LT(playing->QMAudionSource->Volume, full);
    Seconds(2);
    EXPECT_FALSE(playing);

    Tap("MusicButtonGO");
    const QuickMusicScript* again = MusicMaster::Instance()._QuickMusicScript.get();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->QMAudionSource->Clip, eng::AssetStore::Get().GetClip(AssetNames::Clips::MUSMainMenu));
}

TEST_F(MenuButtons, TheBackKeyPressesTheButtonsThatTakeIt) {
    OpenMenu();
    platform.PressKey(eng::Key::Back);
    Frames(2 + kWipeFrames);
    EXPECT_EQ(engine.QuitRequested(), CrateluneExitGameScript::kOffered)
        << "the exit button takes it where there is one, and the wipe closes first";
    EXPECT_TRUE(master().MusicToggle) << "the music button does not";

    if (CrateluneExitGameScript::kOffered) eng::Destroy(Button("ExitGameButtonGO"));
    CrateluneBusyScript::Instance().Busy = false;
    int leftAchievements = 0;
    MenuScreenHooks::Instance().SwitchToClassicFromAchievementMenu = [&] {
        ++leftAchievements;
        CrateluneBusyScript::Instance().Busy = false;
    };
    eng::Templates::Create(AssetNames::Templates::ExitAchievementMenuButtonGO, {1.7f, 4.6f, 0}, nullptr)
        ->GetComponent<CrateluneButtonScript>()
        ->Summon(1);
    Seconds(1);
    platform.PressKey(eng::Key::Back);
    Frames(2);
    EXPECT_EQ(leftAchievements, 1);
    EXPECT_FALSE(InputLocked());
}

TEST_F(MenuButtons, PageButtonsAskForTheirPageOrLetTheLockGoWithoutAnOrganiser) {
    OpenMenu();
    const struct {
        const char* path;
        const char* page;
    } pages[] = {{AssetNames::Templates::InfoButtonGO, "Info"},
                 {AssetNames::Templates::AchievementButtonGO, "Achievements"},
                 {AssetNames::Templates::CosmeticMenuButtonGO, "Cosmetics"}};
    std::vector<std::string> asked;
    for (const auto& page : pages) {
        eng::Object* button = eng::Templates::Create(page.path, {0, -4.6f, 0}, nullptr);
        button->GetComponent<CrateluneButtonScript>()->Summon(1);
        Seconds(0.6f);
        MenuScreenHooks::Instance().SwitchMenu = [&](const std::string& MenuString) { asked.push_back(MenuString); };
        Tap(button->Name.c_str());
        EXPECT_TRUE(InputLocked()) << "the organiser lets it go when the page is up";
        CrateluneBusyScript::Instance().Busy = false;
        MenuScreenHooks::Instance().SwitchMenu = nullptr;
        Tap(button->Name.c_str());
        EXPECT_FALSE(InputLocked()) << page.page;
        eng::Destroy(button);
        Frames(1);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"Info", "Achievements", "Cosmetics"}));
}

TEST_F(MenuButtons, ALockedButtonRattlesItsLockAndDoesNotAct) {
    OpenMenu();
    auto* button = Script("MusicButtonGO");
    button->CreateLockGO(12);
    CrateluneLockScript* lock = button->_CrateluneLockScript.get();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->LockTM->Text, "Unlocks At Level 12");
    EXPECT_EQ(lock->LockTM->Colour.a, 0);

    Tap("MusicButtonGO");
    EXPECT_TRUE(master().MusicToggle) << "a locked button does not act";
    EXPECT_TRUE(InputLocked()) << "held while the lock rattles";
    float brightest = 0;
    bool swung = false;
    for (int i = 0; i < kFramesPerSecond && InputLocked(); ++i) {
        Frames(1);
        brightest = std::max(brightest, lock->LockTM->Colour.a);
        swung = swung || lock->LockSR->Picture != Frame(AssetNames::SpriteSets::LockSprites, 0);
    }
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(brightest, 1) << "the label shows while it rattles";
    EXPECT_TRUE(swung);
    EXPECT_EQ(lock->LockTM->Colour.a, 0);
    EXPECT_EQ(lock->LockSR->Picture, Frame(AssetNames::SpriteSets::LockSprites, 0));
    EXPECT_TRUE(master().MusicToggle);
}

struct HiscoreCase {
    const char* mode;
    std::int32_t classic, marathon;
    const char* shown;
};

TEST(ClassicHiscoreText, ShowsTheMenuModesHiscoreInEightDigits) {
    const HiscoreCase cases[] = {
        {"Classic", 1234, 99, "Classic\nHiscore\n00001234"}, {"Marathon", 1234, 99, "Marathon\nHiscore\n00000099"},
        {"", 7, 99, "Classic\nHiscore\n00000007"},           {"Classic", 123456789, 0, "Classic\nHiscore\n123456789"},
        {"Classic", -5, 0, "Classic\nHiscore\n-00000005"},
    };
    for (const HiscoreCase& c : cases)
        EXPECT_EQ(ClassicHiscoreScript::TextFor(c.mode, c.classic, c.marathon), c.shown) << c.mode << c.classic;
}

TEST_F(MenuButtons, TheHiscoreLabelFadesInAndOut) {
    menu().ClassicHiscore = 1234;
    OpenMenu();
    ClassicHiscoreScript* label = Hiscore();
    EXPECT_EQ(label->HiscoreTM->Text, "Classic\nHiscore\n00001234");
    EXPECT_EQ(label->HiscoreTM->Colour.a, 1);
    EXPECT_EQ(label->HiscoreMR->SortingOrder, ClassicHiscoreScript::kTextOrder);
    label->FadeOut(false);
    EXPECT_TRUE(label->Busy);
    Seconds(0.5f);
    EXPECT_EQ(label->HiscoreTM->Colour.a, 0);
    EXPECT_FALSE(label->Busy);
}

TEST_F(MenuButtons, TheDumpListsEachButtonTheLockAndTheLabel) {
    menu().ClassicHiscore = 1234;
    OpenMenu();
    Press("SFXButtonGO");
    const std::string dump = DescribeMenuButtons();
    EXPECT_NE(dump.find(R"({"name":"SFXButtonGO","x":-0.875,"y":3.25,"busy":false,"down":true,)"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find(R"("hiscore":{"text":"Classic\nHiscore\n00001234","busy":false})"), std::string::npos) << dump;
    EXPECT_EQ(dump.rfind(R"({"inputLock":false,"buttons":[{"name":)", 0), 0u) << dump;
}

struct StartCase {
    const char* button;
    const char* menuMode;
    const char* started;
};
[[maybe_unused]] void PrintTo(const StartCase& c, std::ostream* os) { *os << c.button << " " << c.menuMode; }

class GameStarts : public MenuButtons, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GameStarts, HideTheMenuThenStartTheirMode) {
    const StartCase& c = GetParam();
    menu().CurrentMenuMode = c.menuMode;
    OpenMenu();
    Tap(c.button);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene") << "the buttons fade first";
    Seconds(0.3f);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene") << "then the wipe closes";
    Frames(kWipeFrames);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "MainGame");
    EXPECT_EQ(master().ModeSetForGame, c.started);
}

TEST_F(MenuButtons, TheLeaderboardButtonHidesTheMenuThenOpensTheLeaderboard) {
    OpenMenu();
    eng::Templates::Create(AssetNames::Templates::LeaderBoardButtonGO, {1.5f, -3, 0}, nullptr)
        ->GetComponent<CrateluneButtonScript>()
        ->Summon(1);
    Seconds(0.6f);
    Tap("LeaderBoardButtonGO");
    EXPECT_TRUE(Script("ClassicPlayButtonGO")->Busy) << "the page hides first";
    Seconds(0.3f);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "CrateluneMenuScene") << "then the wipe closes";
    Frames(kWipeFrames);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "LeaderBoard");
}

INSTANTIATE_TEST_SUITE_P(Menu, GameStarts,
                         ::testing::Values(StartCase{"ClassicPlayButtonGO", "Classic", "Classic"},
                                           StartCase{"ClassicPlayButtonGO", "Marathon", "Marathon"},
                                           StartCase{"ClassicTutorialButtonGO", "Marathon", "Practice"},
                                           StartCase{"HowToPlayButtonGO", "Classic", "Tutorial01"},
                                           StartCase{"ClassicAIChillButtonGO", "Classic", "ClassicAIMode"},
                                           StartCase{"ClassicAIChillButtonGO", "Marathon", "MarathonAIMode"}));

}  // namespace
