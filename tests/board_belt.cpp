#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/board/BlockShapeScript.h"
#include "game/board/BoxDropScript.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/ConveyorBoxScript.h"
#include "game/board/ConveyorBoxSpecialPE.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeTriplerScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/ValidPlacementScript.h"
#include "game/board/WarningUIScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/BoxEvolutionScript.h"
#include "game/boxes/ChancellorOfTheBoxCheckerScript.h"
#include "game/common/AssetNames.h"
#include "game/gameover/GameOverScript.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/presentation/CameraShakeScript.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/Mover.h"
#include "game/presentation/MusicMaster.h"
#include "game/progression/GameTowerScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/scenes/Scenes.h"
#include "game/setup/BusyScript.h"
#include "game/setup/Master.h"
#include "support/EngineFixture.h"

namespace {

constexpr int kFramesPerSecond = 60;

// A belt from its template on a controller that carries only what the belt and game over talk
// to, with the game already in motion and the timer not started.
class BeltTest : public EngineFixture {
protected:
    explicit BeltTest(const char* mode = "Classic") {
        RegisterScenes();
        CreateAppWideObject();
        Master::Instance->ModeSetForGame = mode;
        {
            eng::World::Build build(World());
            eng::Object* services = NewObject("Services");
            services->AddComponent<Mover>();
            services->AddComponent<Flickbook>();
            services->AddComponent<MusicMaster>();
            services->AddComponent<CrateluneBusyScript>();
            eng::Object* c = NewObject("Controller");
            skill = c->AddComponent<SkillScalerScript>();
            shapes = c->AddComponent<BlockShapeScript>();
            busy = c->AddComponent<BusyScript>();
            c->AddComponent<BoxEvolutionScript>();
            c->AddComponent<BoxCheckerScript>();
            c->AddComponent<BoxDropScript>();
            c->AddComponent<PlayableShapeTriplerScript>();
            c->AddComponent<ChancellorOfTheBoxCheckerScript>();
            c->AddComponent<ValidPlacementScript>();
            c->AddComponent<GameTowerScript>();
            c->AddComponent<SelectabilityGuruScript>();
            c->AddComponent<NextShapeCreatorScript>();
            c->AddComponent<GameObjectiveScript>();
            gameOver = c->AddComponent<GameOverScript>();
            c->AddComponent<CameraShakeScript>();
            belt = eng::Templates::Create(AssetNames::Templates::ConveyorBeltGO)->GetComponent<ConveyorBeltScript>();
        }
        skill->ResetLevel();
        belt->SetScripts(shapes, skill, busy, gameOver);
        skill->GameInMotion = true;
        Frames(1);
    }

    void AddBoxes(int n) {
        for (int i = 0; i < n; ++i) belt->CreateNewBox(shapes->GetEntireShapeClass(0), {}, true);
    }
    // Frames until the belt holds `count` boxes; -1 when it does not within `limit` frames.
    int FramesUntilCount(int count, int limit) {
        for (int f = 0; f < limit; ++f) {
            if (belt->BoxCount() == count) return f;
            Frames(1);
        }
        return -1;
    }
    ConveyorBoxScript* BoxAt(int i) { return belt->_ConveyorBoxScripts[static_cast<std::size_t>(i)].get(); }
    WarningUIScript* Warning() { return belt->_WarningUIScript.get(); }
    // How often the sign starts its frames over in `seconds`.
    int FlashCycles(float seconds) {
        const eng::Sprite* first = Warning()->WarningSprites.front();
        const eng::Sprite* last = Warning()->WarningSR->Picture;
        int cycles = 0;
        for (int f = 0; f < static_cast<int>(seconds * kFramesPerSecond); ++f) {
            Frames(1);
            const eng::Sprite* now = Warning()->WarningSR->Picture;
            if (now == first && last != first) ++cycles;
            last = now;
        }
        return cycles;
    }

    SkillScalerScript* skill = nullptr;
    BlockShapeScript* shapes = nullptr;
    BusyScript* busy = nullptr;
    GameOverScript* gameOver = nullptr;
    ConveyorBeltScript* belt = nullptr;
};

TEST_F(BeltTest, TimerFillsToElevenAndTheNextDueBoxEndsTheGame) {
    AddBoxes(10);
    skill->TimeBetweenEachBoxAddition = 0.5f;
    belt->StartTimer();
    ASSERT_GE(FramesUntilCount(11, 2 * kFramesPerSecond), 0);
    EXPECT_TRUE(skill->GameInMotion);
    Frames(kFramesPerSecond);
    EXPECT_FALSE(skill->GameInMotion);
    EXPECT_EQ(belt->BoxCount(), 11);
    // The timer has ended for good: a game back in motion gets no more boxes from it.
    skill->GameInMotion = true;
    Frames(2 * kFramesPerSecond);
    EXPECT_EQ(belt->BoxCount(), 11);
}

TEST_F(BeltTest, EveryAcceptedCallCountsTowardTheLevelEvenAnOverflow) {
    AddBoxes(11);
    const int placed = skill->ShapesPlaced;
    belt->CreateNewBox(shapes->GetEntireShapeClass(0), {}, false);
    EXPECT_EQ(skill->ShapesPlaced, placed + 1);
    EXPECT_EQ(belt->BoxCount(), 11);
    EXPECT_FALSE(skill->GameInMotion);
    // Out of motion the belt turns boxes away without counting them.
    belt->CreateNewBox(shapes->GetEntireShapeClass(0), {}, false);
    EXPECT_EQ(skill->ShapesPlaced, placed + 1);
}

TEST_F(BeltTest, TimerHoldsWhileTheBoardIsBusyOrTheGameIsPaused) {
    skill->TimeBetweenEachBoxAddition = 0.5f;
    belt->StartTimer();
    bool& checking = World().Find("Controller")->GetComponent<BoxCheckerScript>()->Busy;
    checking = true;
    Frames(2 * kFramesPerSecond);
    EXPECT_EQ(belt->BoxCount(), 0);
    checking = false;
    skill->GamePaused = true;
    Frames(2 * kFramesPerSecond);
    EXPECT_EQ(belt->BoxCount(), 0);
    skill->GamePaused = false;
    EXPECT_GE(FramesUntilCount(1, kFramesPerSecond), 0);
}

TEST_F(BeltTest, BoxesSitHalfAStepApartAndKeepTheirHeightWhenTheySlide) {
    AddBoxes(4);
    std::vector<float> heights;
    for (int i = 0; i < 4; ++i) {
        const eng::Vec3 p = BoxAt(i)->GetTrans()->LocalPosition;
        EXPECT_FLOAT_EQ(p.x, static_cast<float>(i) * 0.3478261f);
        const float r = p.y * 46 - 10;
        EXPECT_NEAR(r, std::round(r), 1e-4f);
        EXPECT_GE(r, -1e-4f);
        EXPECT_LE(r, 3 + 1e-4f);
        heights.push_back(p.y);
    }
    ConveyorBoxScript* second = BoxAt(1);
    std::shared_ptr<ShapeValueIntClass> leftmost = BoxAt(0)->GetShapeValueClassInt();
    eng::Ref<ConveyorBoxScript> taken = belt->BreakOpenMostLeftBox();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->GetShapeValueClassInt(), leftmost);
    EXPECT_EQ(BoxAt(0), second);
    EXPECT_TRUE(belt->Busy);
    Frames(kFramesPerSecond / 2 + 2);
    EXPECT_FALSE(belt->Busy);
    for (int i = 0; i < 3; ++i) {
        const eng::Vec3 p = BoxAt(i)->GetTrans()->LocalPosition;
        EXPECT_NEAR(p.x, static_cast<float>(i) * 0.3478261f, 1e-5f);
        EXPECT_FLOAT_EQ(p.y, heights[static_cast<std::size_t>(i) + 1]);
    }
    // The taken box broke open and is gone.
    Frames(2);
    EXPECT_FALSE(taken);
}

TEST_F(BeltTest, TakingFromAnEmptyBeltGivesNothingAndStartsNoRefill) {
    EXPECT_EQ(belt->BreakOpenMostLeftBox(), nullptr);
    Frames(kFramesPerSecond);
    EXPECT_EQ(belt->BoxCount(), 0);
    EXPECT_FALSE(belt->CreatingBunchOfNewBoxes);
}

TEST_F(BeltTest, WarningLevelsAndColoursFollowTheCount) {
    struct Step {
        int boxes;
        int level;
        float alpha;
    };
    const Step steps[] = {{8, 0, 0}, {9, 1, 0.5f}, {10, 2, 0.75f}, {11, 3, 1}, {10, 2, 0.75f}, {8, 0, 0}};
    for (const Step& s : steps) {
        while (belt->BoxCount() < s.boxes) AddBoxes(1);
        while (belt->BoxCount() > s.boxes) belt->BreakOpenMostLeftBox();
        EXPECT_EQ(Warning()->WarningLevel, s.level) << s.boxes;
        EXPECT_EQ(Warning()->Alarming, s.level > 0) << s.boxes;
        EXPECT_FLOAT_EQ(Warning()->WarningSR->Tint.a, s.alpha) << s.boxes;
    }
}

TEST_F(BeltTest, WarningFlashesOnceTwiceOrThriceASecond) {
    Warning()->WarningSprites = eng::AssetStore::Get().GetSpriteSet("Sprites/Test/Count10");
    ASSERT_EQ(Warning()->WarningSprites.size(), 10u);
    const int counts[] = {9, 10, 11};
    for (int i = 0; i < 3; ++i) {
        AddBoxes(counts[i] - belt->BoxCount());
        EXPECT_NEAR(FlashCycles(4), 4 * (i + 1), 1) << counts[i];
    }
    // Hidden again: the flashing stops on the frame it shows.
    belt->ClearConveyorBoxes(3);
    Frames(kFramesPerSecond);
    const eng::Sprite* shown = Warning()->WarningSR->Picture;
    Frames(kFramesPerSecond / 2);
    EXPECT_EQ(Warning()->WarningSR->Picture, shown);
    EXPECT_FALSE(Warning()->Alarming);
}

struct ClearCase {
    int boxes, toClear, left;
};
[[maybe_unused]] void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.boxes << " boxes, clear " << c.toClear; }

class Clearing : public BeltTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(Clearing, LeavesAtLeastOneBoxAndTakesOneATenthOfASecond) {
    const ClearCase& c = GetParam();
    AddBoxes(c.boxes);
    belt->ClearConveyorBoxes(c.toClear);
    if (c.boxes - c.left > 1) {
        EXPECT_EQ(belt->BoxCount(), c.boxes - 1);
        Frames(kFramesPerSecond / 10 + 1);
        EXPECT_EQ(belt->BoxCount(), c.boxes - 2);
    }
    Frames(2 * kFramesPerSecond);
    EXPECT_EQ(belt->BoxCount(), c.left);
    EXPECT_FALSE(belt->Busy);
    EXPECT_FALSE(belt->CreatingBunchOfNewBoxes);
}

INSTANTIATE_TEST_SUITE_P(Belt, Clearing,
                         ::testing::Values(ClearCase{3, 4, 1}, ClearCase{1, 4, 1}, ClearCase{11, 10, 1},
                                           ClearCase{6, 2, 4}, ClearCase{0, 2, 0}),
                         [](const auto& info) {
                             return "Of" + std::to_string(info.param.boxes) + "Clear" +
                                    std::to_string(info.param.toClear);
                         });

struct RefillCase {
    const char* mode;
    int upgrades;
    int emptyConveyorCount;
};
[[maybe_unused]] void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.mode; }

class EmptiedBelt : public BeltTest, public ::testing::WithParamInterface<RefillCase> {
protected:
    EmptiedBelt() : BeltTest(GetParam().mode) {}
};

TEST_P(EmptiedBelt, RefillsThreeRicherBoxesAQuarterSecondApart) {
    AddBoxes(1);
    const int upgradesBefore = skill->NumberOfValueUpgrades;
    belt->BreakOpenMostLeftBox();
    EXPECT_TRUE(belt->CreatingBunchOfNewBoxes);
    EXPECT_EQ(belt->BoxCount(), 1) << "the first comes at once";
    EXPECT_EQ(FramesUntilCount(2, kFramesPerSecond), kFramesPerSecond / 4);
    EXPECT_EQ(FramesUntilCount(3, kFramesPerSecond), kFramesPerSecond / 4);
    EXPECT_TRUE(belt->CreatingBunchOfNewBoxes) << "a quarter second passes after the last";
    Frames(kFramesPerSecond / 4 + 1);
    EXPECT_FALSE(belt->CreatingBunchOfNewBoxes);
    EXPECT_FALSE(belt->Busy);
    EXPECT_EQ(belt->BoxCount(), 3);
    EXPECT_EQ(skill->NumberOfValueUpgrades - upgradesBefore, GetParam().upgrades);
    EXPECT_EQ(skill->NOVUFromEmptyConveyor, GetParam().emptyConveyorCount);
}

INSTANTIATE_TEST_SUITE_P(Belt, EmptiedBelt,
                         ::testing::Values(RefillCase{"Classic", 3, 0}, RefillCase{"Marathon", 30, 30},
                                           RefillCase{"Practice", 0, 0}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(BeltTest, EmptyingTheBeltDuringARefillDoesNotStartAnother) {
    AddBoxes(1);
    belt->BreakOpenMostLeftBox();
    belt->BreakOpenMostLeftBox();  // the refill's first box
    EXPECT_EQ(belt->BoxCount(), 0);
    Frames(kFramesPerSecond);
    EXPECT_EQ(belt->BoxCount(), 2);
}

TEST_F(BeltTest, FixedNumberOfBoxesCountsDownWithoutCapacityOrWarning) {
    skill->SetNumberOfBoxes = true;
    skill->NumberOfShapesBeforeGameOver = 13;
    AddBoxes(12);
    EXPECT_EQ(belt->BoxCount(), 12);
    EXPECT_TRUE(skill->GameInMotion);
    EXPECT_EQ(skill->NumberOfShapesBeforeGameOver, 1);
    EXPECT_EQ(Warning()->WarningLevel, 0) << "adds leave the sign alone";
    AddBoxes(2);
    EXPECT_EQ(belt->BoxCount(), 13);
    EXPECT_EQ(skill->NumberOfShapesBeforeGameOver, 0);
}

TEST_F(BeltTest, FixedNumberRefillOfAnEmptiedBeltTakesWhatIsLeftUpToTen) {
    skill->SetNumberOfBoxes = true;
    const int left[] = {0, 4, 25};
    const int expected[] = {0, 4, 10};
    for (int i = 0; i < 3; ++i) {
        skill->NumberOfShapesBeforeGameOver = 1;
        AddBoxes(1);
        skill->NumberOfShapesBeforeGameOver = left[i];
        belt->BreakOpenMostLeftBox();
        EXPECT_EQ(belt->BoxCount(), expected[i]) << left[i];
        Frames(kFramesPerSecond / 2);
        EXPECT_FALSE(belt->CreatingBunchOfNewBoxes);
        while (belt->BoxCount() > 1) belt->BreakOpenMostLeftBox();
        skill->NumberOfShapesBeforeGameOver = 0;
        if (belt->BoxCount() == 1) belt->BreakOpenMostLeftBox();
        Frames(kFramesPerSecond);
        ASSERT_EQ(belt->BoxCount(), 0);
    }
}

TEST_F(BeltTest, SpecialBoxesCarryTheirEffect) {
    struct Case {
        int type;
        bool added;
        bool effect;
    };
    const Case cases[] = {{0, true, true},  {1, true, true},   {2, true, true},
                          {3, true, false}, {4, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        const int before = belt->BoxCount();
        belt->CreateSpecialBox(c.type, 2);
        ASSERT_EQ(belt->BoxCount(), before + (c.added ? 1 : 0)) << c.type;
        if (!c.added) continue;
        ConveyorBoxScript* box = BoxAt(belt->BoxCount() - 1);
        EXPECT_EQ(box->PEAttached, c.effect) << c.type;
        EXPECT_EQ(box->GetTrans()->GetComponentInChildren<ConveyorBoxSpecialPE>() != nullptr, c.effect) << c.type;
    }
    EXPECT_EQ(BoxAt(0)->GetShapeValueClassInt()->GetShapeReference() / 10, 7) << "a skull";
}

TEST_F(BeltTest, ASpecialEffectStaysBehindWhenItsBoxBreaksAndThenGoes) {
    belt->CreateSpecialBox(2, 1);
    ConveyorBoxScript* box = BoxAt(0);
    eng::Ref<ConveyorBoxSpecialPE> effect = box->GetTrans()->GetComponentInChildren<ConveyorBoxSpecialPE>();
    Frames(kFramesPerSecond);
    EXPECT_FLOAT_EQ(effect->SpecialPE->RateOverTime, 10);
    const eng::Vec3 where = effect->SpecialTrans->Position();
    belt->BreakOpenMostLeftBox();
    EXPECT_EQ(effect->SpecialTrans->Parent(), nullptr);
    EXPECT_FLOAT_EQ(effect->SpecialTrans->Position().x, where.x);
    EXPECT_FLOAT_EQ(effect->SpecialPE->RateOverTime, 100);
    Frames(kFramesPerSecond / 2);
    ASSERT_TRUE(effect);
    EXPECT_FLOAT_EQ(effect->SpecialPE->RateOverTime, 1);
    Frames(kFramesPerSecond / 2);
    EXPECT_FALSE(effect);
}

}  // namespace
