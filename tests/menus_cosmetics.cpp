#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/SingleBoxDesignerClass.h"
#include "game/board/SingleBoxScript.h"
#include "game/common/AssetNames.h"
#include "game/menus/AlterCosmeticsButtonScript.h"
#include "game/menus/CosmeticShowScript.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/menus/MenusReport.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/DorvelDataReader.h"
#include "game/scenes/Scenes.h"
#include "game/setup/Master.h"
#include "support/EngineFixture.h"
#include "support/MenuSettled.h"

namespace {

namespace S = AssetNames::SpriteSets;

const eng::SpriteSet& Set(const char* path) { return eng::AssetStore::Get().GetSpriteSet(path); }

// The menu scene with the cosmetics display summoned and a switch for each look beside it.
class Cosmetics : public EngineFixture {
protected:
    static constexpr int kFramesPerSecond = 60;

    Cosmetics() {
        RegisterScenes();
        CreateAppWideObject();
        Frames(1);  // the save is loaded
        eng::SceneManager::LoadScene("CrateluneMenuScene");
        Frames(1);
        EXPECT_TRUE(RunUntilMenuSettled([this] { Frames(1); })) << "the menu takes taps";
    }
    void Seconds(float s) { Frames(static_cast<int>(s * kFramesPerSecond + 0.5f)); }

    CosmeticShowScript* Summoned() {
        show = eng::Templates::Create(AssetNames::Templates::CosmeticShowGO)->GetComponent<CosmeticShowScript>();
        show->Summon();
        Seconds(1);
        for (int look = 0; look < 3; ++look) {
            eng::Object* button = eng::Templates::Create(AssetNames::Templates::AlterCosmeticButtonGO,
                                                         {-1.7f, 2.0f - 2.0f * look, 0}, nullptr);
            switches[static_cast<std::size_t>(look)] = button->GetComponent<AlterCosmeticsButtonScript>();
            switches[static_cast<std::size_t>(look)]->SetSpecificCosmeticSprites(look, show.get());
        }
        return show.get();
    }
    // As a tap that never left the switch: the action follows in the same frame.
    void Press(int look) { switches[static_cast<std::size_t>(look)]->ManuallyStartButtonDownRoutine(); }
    bool InputLocked() { return CrateluneBusyScript::Instance().Busy; }
    DorvelData Saved() {
        const DorvelDataRead read = ReadDorvelData(DataScript::Instance->ReadSave().Value);
        EXPECT_TRUE(read.Record.has_value()) << read.Error;
        return read.Record.value_or(DorvelData{});
    }
    Master& master() { return *Master::Instance; }

    eng::Ref<CosmeticShowScript> show;
    std::array<AlterCosmeticsButtonScript*, 3> switches{};
};

TEST_F(Cosmetics, TheDisplayFliesInFromAboveAndAwayAgainBusyMeanwhile) {
    show = eng::Templates::Create(AssetNames::Templates::CosmeticShowGO)->GetComponent<CosmeticShowScript>();
    show->Summon();
    EXPECT_TRUE(show->Busy);
    EXPECT_GT(show->BaseTrans->Position().y, 5);
    Seconds(0.5f);
    EXPECT_TRUE(show->Busy);
    Seconds(0.3f);
    EXPECT_FALSE(show->Busy);
    EXPECT_EQ(show->BaseTrans->Position().y, 0);

    show->UnSummon();
    EXPECT_TRUE(show->Busy);
    Seconds(0.5f);
    ASSERT_TRUE(show);
    Seconds(0.3f);
    EXPECT_FALSE(show) << "gone once it is up and away";
}

// A scene being built summons its panel before anything in it has woken.
TEST_F(Cosmetics, ADisplaySummonedWhileItsSceneIsBuiltStillFliesIn) {
    {
        eng::World::Build build(World());
        show = eng::Templates::Create(AssetNames::Templates::CosmeticShowGO)->GetComponent<CosmeticShowScript>();
        show->Summon();
    }
    Seconds(1);
    EXPECT_FALSE(show->Busy);
    EXPECT_EQ(show->BaseTrans->Position().y, 0);
    EXPECT_EQ(show->TileSRs.at(0)->Picture, Set(S::DefaultBoxSprites64)[0]);
}

struct PreviewCase {
    int look;
    bool Master::*mode;
    bool DorvelData::*saved;
    const char* plain;
    const char* alternative;
    std::array<std::size_t, 4> alternativePictures;
};
[[maybe_unused]] void PrintTo(const PreviewCase& c, std::ostream* os) { *os << "look " << c.look; }

class PreviewChanges : public Cosmetics, public ::testing::WithParamInterface<PreviewCase> {
protected:
    std::vector<eng::SpriteRenderer*> Previews(int look) const {
        return look == CosmeticShowScript::kTileLook ? show->TileSRs : show->ValuesSRs;
    }
};

// Each preview takes its new picture 0.125 s after the one before; each switch is saved at once and
// the second brings the plain look back.
TEST_P(PreviewChanges, OneAfterAnotherSavedAtOnceAndBackOnTheSecondSwitch) {
    const PreviewCase& c = GetParam();
    Summoned();
    const std::vector<eng::SpriteRenderer*> previews = Previews(c.look);
    ASSERT_EQ(previews.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(previews[i]->Picture, Set(c.plain)[i]);

    for (const bool on : {true, false}) {
        const auto want = [&](std::size_t i) {
            return on ? Set(c.alternative)[c.alternativePictures[i]] : Set(c.plain)[i];
        };
        Press(c.look);
        EXPECT_EQ(master().*c.mode, on);
        EXPECT_EQ(Saved().*c.saved, on) << "read back from the file";
        EXPECT_TRUE(show->Busy);
        for (std::size_t shown = 1; shown <= 4; ++shown) {
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_EQ(previews[i]->Picture == want(i), i < shown) << "preview " << i << " after " << shown;
            if (shown == 4) break;
            EXPECT_TRUE(InputLocked()) << "held until the display is done";
            Seconds(CosmeticShowScript::kPreviewGapSeconds);
        }
        Frames(2);
        EXPECT_FALSE(show->Busy);
        EXPECT_FALSE(InputLocked());
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, PreviewChanges,
                         ::testing::Values(PreviewCase{CosmeticShowScript::kTileLook,
                                                       &Master::GlobduleMode,
                                                       &DorvelData::GlobduleMode,
                                                       S::DefaultBoxSprites64,
                                                       S::GlobduleTileSprites,
                                                       {6, 3, 12, 9}},
                                           PreviewCase{CosmeticShowScript::kValueLook,
                                                       &Master::BlobduleMode,
                                                       &DorvelData::BlobduleMode,
                                                       S::BoxValueSpritesFilled64,
                                                       S::BlobduleValueSprites,
                                                       {0, 1, 2, 3}}));

TEST_F(Cosmetics, TheSpaceLookFoldsBackThroughTheOldSetThenForwardThroughTheNew) {
    Summoned();
    for (const bool on : {true, false}) {
        Press(CosmeticShowScript::kSpaceLook);
        EXPECT_EQ(Saved().SpaceTickCrossMode, on) << "saved at once";
        const std::array<const char*, 2> free{on ? S::BlankGreen : S::TickCrossGreen,
                                              on ? S::TickCrossGreen : S::BlankGreen};
        const std::array<const char*, 2> blocked{on ? S::BlankRed : S::TickCrossRed,
                                                 on ? S::TickCrossRed : S::BlankRed};
        std::array<std::vector<const eng::Sprite*>, 4> seen;
        int frames = 0;
        for (; show->Busy && frames < 10 * kFramesPerSecond; ++frames) {
            for (std::size_t i = 0; i < 4; ++i) {
                const eng::Sprite* now = show->EmptySpaceSRs[i]->Picture;
                if (seen[i].empty() || seen[i].back() != now) seen[i].push_back(now);
            }
            EXPECT_TRUE(InputLocked());
            Frames(1);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            const eng::SpriteSet& from = Set(i < 2 ? free[0] : blocked[0]);
            const eng::SpriteSet& to = Set(i < 2 ? free[1] : blocked[1]);
            std::vector<const eng::Sprite*> want(from.rbegin(), from.rend());
            want.insert(want.end(), to.begin(), to.end());
            want.push_back(to[CosmeticShowScript::kRestingSpaceFrame]);
            EXPECT_EQ(seen[i], want) << "space " << i;
        }
        // Sixteen frames at 0.1 s each, give or take the frame either phase takes to notice its end.
        EXPECT_NEAR(frames, 1.6f * kFramesPerSecond, 4);
        Frames(1);
        EXPECT_FALSE(InputLocked());
    }
}

// While one look's change runs the input lock is set, so another switch does nothing until it is over.
TEST_F(Cosmetics, ASwitchWhileTheDisplayAnimatesIsHeldOff) {
    Summoned();
    Press(CosmeticShowScript::kTileLook);
    Seconds(0.2f);
    ASSERT_TRUE(show->Busy);
    Press(CosmeticShowScript::kValueLook);
    Frames(1);
    EXPECT_FALSE(master().BlobduleMode);
    EXPECT_FALSE(Saved().BlobduleMode);
    Seconds(0.5f);
    ASSERT_FALSE(InputLocked());
    Press(CosmeticShowScript::kValueLook);
    EXPECT_TRUE(master().BlobduleMode);
    EXPECT_TRUE(Saved().GlobduleMode);
    EXPECT_TRUE(Saved().BlobduleMode);
}

struct SwitchPictures {
    int look;
    const char* on;
    const char* off;
};

TEST_F(Cosmetics, EachSwitchShowsItsLooksPictures) {
    Summoned();
    for (const SwitchPictures c : {SwitchPictures{0, S::CosmeticTileOnSprites, S::CosmeticTileOffSprites},
                                   SwitchPictures{1, S::CosmeticValueOnSprites, S::CosmeticValueOffSprites},
                                   SwitchPictures{2, S::CosmeticSpaceOnSprites, S::CosmeticSpaceOffSprites}}) {
        AlterCosmeticsButtonScript* button = switches[static_cast<std::size_t>(c.look)];
        EXPECT_EQ(button->GetSR()->Picture, Set(c.off)[0]) << "look " << c.look;
        Press(c.look);
        EXPECT_EQ(button->GetSR()->Picture, Set(c.on)[0]) << "look " << c.look;
        EXPECT_EQ(button->ButtonDownSprite, Set(c.on)[1]) << "look " << c.look;
        Seconds(2);
    }
}

TEST_F(Cosmetics, TheDumpTellsWhichLooksTheDisplayShows) {
    EXPECT_EQ(DescribeCosmetics(), "null");
    Summoned();
    EXPECT_EQ(DescribeCosmetics(),
              R"({"busy":false,"position":[0,0],"tiles":"plain","values":"plain","spaces":"plain"})");
    Press(CosmeticShowScript::kTileLook);
    Press(CosmeticShowScript::kValueLook);  // held off: the tile change holds the lock
    EXPECT_EQ(DescribeCosmetics(),
              R"({"busy":true,"position":[0,0],"tiles":"changing","values":"plain","spaces":"plain"})");
    Seconds(1);
    Press(CosmeticShowScript::kSpaceLook);
    Seconds(3);
    EXPECT_EQ(DescribeCosmetics(),
              R"({"busy":false,"position":[0,0],"tiles":"alternative","values":"plain","spaces":"alternative"})");
}

struct PlayCase {
    int tileSwitches, valueSwitches, spaceSwitches;
    bool joined, blobFaces, tickCross;
};
[[maybe_unused]] void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.tileSwitches << " tile, " << c.valueSwitches << " value, " << c.spaceSwitches << " space switches";
}

class LooksInPlay : public Cosmetics, public ::testing::WithParamInterface<PlayCase> {};

// The board of the next game draws what the switches left on.
TEST_P(LooksInPlay, TheNextGameUsesTheLooksLeftOn) {
    const PlayCase& c = GetParam();
    Summoned();
    const auto switchTimes = [&](int look, int times) {
        for (int i = 0; i < times; ++i) {
            Press(look);
            Seconds(2);
        }
    };
    switchTimes(CosmeticShowScript::kTileLook, c.tileSwitches);
    switchTimes(CosmeticShowScript::kValueLook, c.valueSwitches);
    switchTimes(CosmeticShowScript::kSpaceLook, c.spaceSwitches);

    Master::Instance->ModeSetForGame = "Classic";
    eng::SceneManager::LoadScene("MainGame");
    Frames(1);
    Seconds(4);
    const auto* guru = World().FindComponent<SelectabilityGuruScript>();
    ASSERT_NE(guru, nullptr);
    for (const auto& column : guru->EmptySpaceSczs)
        for (const eng::Ref<EmptySpaceScript>& space : column) {
            ASSERT_TRUE(space);
            EXPECT_EQ(space->EmptySpaceSprites, &Set(c.tickCross ? S::TickCrossGreen : S::BlankGreen));
            EXPECT_EQ(space->EmptySpaceRedSprites, &Set(c.tickCross ? S::TickCrossRed : S::BlankRed));
        }
    const auto* creator = World().FindComponent<NextShapeCreatorScript>();
    ASSERT_NE(creator, nullptr);
    EXPECT_EQ(creator->GetSingleBoxDesignerClass()->ValueSprites,
              &Set(c.blobFaces ? S::BlobduleValueSprites : S::BoxValueSpritesFilled64));
    const eng::SpriteSet& joined = Set(S::GlobduleTileSprites);
    int tiles = 0;
    for (const eng::Ref<PlayableShapeScript>& shape : creator->_PlayableShapeScripts) {
        ASSERT_TRUE(shape);
        for (int x = 0; x < shape->SingleBlockSczs.Width(); ++x)
            for (int y = 0; y < shape->SingleBlockSczs.Height(); ++y)
                if (const SingleBoxScript* tile = shape->GetSingleBlockScript(x, y)) {
                    ++tiles;
                    const eng::Sprite* picture = tile->SingleBlockSR->Picture;
                    EXPECT_EQ(std::find(joined.begin(), joined.end(), picture) != joined.end(), c.joined);
                }
    }
    EXPECT_GT(tiles, 0);
}

INSTANTIATE_TEST_SUITE_P(Switches, LooksInPlay,
                         ::testing::Values(PlayCase{0, 0, 0, false, false, false}, PlayCase{1, 1, 1, true, true, true},
                                           PlayCase{2, 0, 0, false, false, false},
                                           PlayCase{2, 1, 2, false, true, false}));
}  // namespace
