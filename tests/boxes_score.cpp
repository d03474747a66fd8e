/*
 * Checks what a box of tiles is worth and what follows when it is smashed. The first tests call
 * the value, tier and size rules directly with plain numbers, and ScoreCounter runs a lone counter
 * frame by frame. The Smashing tests form a box on a board and start its smash by a tap, a
 * computer tap or a direct call, or show that a tap is refused. Those that follow a smash to its
 * end wait until the box is gone before they read cells, belt and counters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/board/BlockShapeScript.h"
#include "game/board/BoxDropScript.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/ConveyorBoxScript.h"
#include "game/boxes/BigBoxBoolClass.h"
#include "game/boxes/BigBoxTextClass.h"
#include "game/boxes/BoxPEScalerScript.h"
#include "game/boxes/ScoreScript.h"
#include "game/boxes/ScoreTextScript.h"
#include "game/common/BoxTiers.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "support/BoxFixture.h"
#include "support/EngineFixture.h"

namespace {

SingleBoxDataClass Points(int n) { return {SingleBoxDataClass::Points, n}; }
SingleBoxDataClass Times(int n) { return {SingleBoxDataClass::Multiplier, n}; }
TileRecords Repeat(int count, SingleBoxDataClass record) { return TileRecords(static_cast<std::size_t>(count), record); }
TileRecords Join(TileRecords a, const TileRecords& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ValueCase {
    const char* name;
    TileRecords tiles;
    int W, H;
    std::int32_t value;
};
[[maybe_unused]] void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class BoxValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(BoxValue, IsPointsTimesTierTimesEveryMultiplier) {
    const ValueCase& c = GetParam();
    BigBoxTextClass value;
    value.SortTextAndScore(c.tiles, BigBoxBoolClass::GetBoxMultiplier(c.W, c.H), c.W);
    EXPECT_EQ(value.GetBoxScore(), c.value);
}

// Points are summed first, then multiplied by the tier of W by H and by each multiplier.
// Thirty-six fives make 180, and tier 5 makes that 900; seven ones with a times-two and a
// times-three make 7 * 2 * 3 = 42. Multipliers bring no points of their own, so nine of them are
// worth 0.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxValue,
    ::testing::Values(ValueCase{"NineOnes", Repeat(9, Points(1)), 3, 3, 9},
                      ValueCase{"TimesTwoInPlaceOfAOne", Join(Repeat(8, Points(1)), {Times(2)}), 3, 3, 16},
                      ValueCase{"OnlyMultipliers", Repeat(9, Times(3)), 3, 3, 0},
                      ValueCase{"ThirtySixFives", Repeat(36, Points(5)), 6, 6, 900},
                      ValueCase{"MultipliersStack", Join(Repeat(7, Points(1)), {Times(2), Times(3)}), 3, 3, 42},
                      ValueCase{"EmptyRecordsAddNothing", Join(Repeat(9, Points(2)), {std::nullopt}), 4, 4, 36},
                      ValueCase{"OtherTypesAddNothing", Join(Repeat(9, Points(1)), {SingleBoxDataClass{2, 50}}), 3, 3, 9},
                      // 5^20 is far past 32 bits: the box holds the most a score can.
                      ValueCase{"HugeStackHoldsAtTheTop", Join(Repeat(16, Points(5)), Repeat(20, Times(5))), 6, 6,
                                std::numeric_limits<std::int32_t>::max()}),
    [](const auto& info) { return std::string(info.param.name); });

// Later calls add to the tiles already held, while the newest tier replaces the last. First 7 * 5
// + 10 = 45 is doubled to 90. Three more fives make 60 at tier 1, so 120; four more make 80 at
// tier 2, so 320. The times-three then joins the earlier times-two: 80 * 2 * 6 = 960.
TEST(BoxValueGrowth, KeepsItsTilesAndTakesTheNewTier) {
    BigBoxTextClass value;
    value.SortTextAndScore(Join(Join(Repeat(7, Points(5)), {Points(10)}), {Times(2)}), 1, 3);
    EXPECT_EQ(value.GetBoxScore(), 90);
    value.SortTextAndScore(Repeat(3, Points(5)), BigBoxBoolClass::GetBoxMultiplier(4, 3), 4);
    EXPECT_EQ(value.GetBoxScore(), 120);
    value.SortTextAndScore(Repeat(4, Points(5)), BigBoxBoolClass::GetBoxMultiplier(4, 4), 4);
    EXPECT_EQ(value.GetBoxScore(), 320);
    value.SortTextAndScore({Times(3)}, BigBoxBoolClass::GetBoxMultiplier(4, 4), 4);
    EXPECT_EQ(value.GetBoxScore(), 960);
}

TEST(BoxTiers, FollowTheArea) {
    struct Tier {
        int W, H, multiplier;
        float shake;
        int slot;
    };
    // Area decides, not shape: 5 by 3 covers 15 cells and stays in the first tier, while 4 by 4
    // covers 16 and starts the second. 7 by 7 covers 49, past the top tier's 36, and falls back to
    // the first tier's values.
    for (const Tier& t : {Tier{3, 3, 1, 0.1f, 0}, Tier{5, 3, 1, 0.1f, 0}, Tier{4, 4, 2, 0.125f, 1},
                          Tier{4, 6, 2, 0.125f, 1}, Tier{5, 5, 3, 0.15f, 2}, Tier{6, 5, 3, 0.15f, 2},
                          Tier{6, 6, 5, 0.2f, 3}, Tier{7, 7, 1, 0.1f, 0}}) {
        EXPECT_EQ(BigBoxBoolClass::GetBoxMultiplier(t.W, t.H), t.multiplier) << t.W << "X" << t.H;
        EXPECT_FLOAT_EQ(BigBoxBoolClass::GetShakeAmount(t.W, t.H), t.shake) << t.W << "X" << t.H;
        EXPECT_EQ(BigBoxBoolClass::GetSmashSlot(t.W, t.H), t.slot) << t.W << "X" << t.H;
    }
}

// Also the areas no box reaches: just under diamond, past the board and under the smallest box.
TEST(BoxTiers, LookUpByAreaAndByMultiplier) {
    using enum BoxTierId;
    const std::pair<int, BoxTierId> byArea[] = {{9, Wooden}, {15, Wooden},  {16, Steel},  {24, Steel}, {25, Red},
                                                {35, Red},   {36, Diamond}, {37, Wooden}, {0, Wooden}};
    for (const auto& [area, tier] : byArea) EXPECT_EQ(TierOfArea(area).id, tier) << area;
    // The tiers are compared by address, so a lookup returning an equal copy would fail. A
    // multiplier that no tier has gives null, unlike the lookup by area, which falls back to
    // Wooden.
    const std::pair<int, const BoxTier*> byMultiplier[] = {{1, &TierOf(Wooden)}, {2, &TierOf(Steel)},
                                                           {3, &TierOf(Red)},    {5, &TierOf(Diamond)},
                                                           {4, nullptr},         {0, nullptr}};
    for (const auto& [multiplier, tier] : byMultiplier) EXPECT_EQ(TierOfMultiplier(multiplier), tier) << multiplier;
}

// The upper limits are inclusive: 20 still gets 0.25 and 21 is the first to get 0.5.
TEST(FloatingScore, GrowsWithTheScore) {
    for (const auto& [score, size] : std::vector<std::pair<int, float>>{
             {20, 0.25f}, {21, 0.5f}, {51, 0.75f}, {100, 0.75f}, {200, 1.f}, {201, 1.25f}, {500, 1.25f}, {501, 1.5f}})
        EXPECT_FLOAT_EQ(ScoreTextScript::GetSizeOfScore(score), size) << score;
}

class ScoreCounter : public EngineFixture {
protected:
    ScoreCounter() {
        eng::Object* o = NewObject("Score");
        label = o->AddComponent<eng::TextLabel>();
        score = o->AddComponent<ScoreScript>();
        // Lets the script's Start run before a test adds points.
        Frames(1);
    }
    // Every number the counter shows until it stops.
    std::vector<std::int32_t> Shown() {
        std::vector<std::int32_t> seen;
        for (int i = 0; i < 600 && score->BusyAddingPoints; ++i) {
            if (seen.empty() || seen.back() != score->ShownScore) seen.push_back(score->ShownScore);
            Frames(1);
        }
        // The counter may reach its last number in the same frame in which it stops being busy,
        // and the loop then ends without having recorded it.
        if (seen.empty() || seen.back() != score->ShownScore) seen.push_back(score->ShownScore);
        return seen;
    }
    eng::TextLabel* label = nullptr;
    ScoreScript* score = nullptr;
};

// Each step adds a fifth of what is still missing, rounded down: 200 of 1000, 160 of 800, 128 of
// 640 and 102 of 512, which shows 200, 360, 488 and 590. GetScore has the full total at once; only
// ShownScore lags.
TEST_F(ScoreCounter, CountsUpInFifthsThenOnesAndEndsOnTheTrueScore) {
    EXPECT_EQ(label->Text, "000000000");
    score->AddPoints(1000);
    EXPECT_EQ(score->GetScore(), 1000);
    const auto seen = Shown();
    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(std::vector<std::int32_t>(seen.begin(), seen.begin() + 4), (std::vector<std::int32_t>{200, 360, 488, 590}));
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i - 1], seen[i]);
    // The last ten come one at a time.
    EXPECT_EQ(std::vector<std::int32_t>(seen.end() - 3, seen.end()), (std::vector<std::int32_t>{998, 999, 1000}));
    EXPECT_EQ(label->Text, "000001000");
    EXPECT_FALSE(score->BusyAddingPoints);
}

TEST_F(ScoreCounter, PointsAddedDuringTheCountJoinIt) {
    score->AddPoints(500);
    Frames(4);
    score->AddPoints(250);
    EXPECT_EQ(score->GetScore(), 750);
    Shown();
    EXPECT_EQ(score->ShownScore, 750);
    EXPECT_EQ(label->Text, "000000750");
}

TEST_F(ScoreCounter, HoldsAtTheTopInsteadOfTurningNegative) {
    score->AddPoints(std::numeric_limits<std::int32_t>::max() - 5);
    // The exact sum would be 95 past the 32-bit limit.
    score->AddPoints(100);
    EXPECT_EQ(score->GetScore(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(EngineFixture, SmashBurstFitsTheBoxAndGoesWhenDone) {
    eng::Object* effect = NewObject("Burst");
    auto* pe = effect->AddComponent<eng::ParticleEmitter>();
    pe->PlayOnAwake = false;
    pe->Bursts = {{0, 10}};
    pe->StartLifetime = {0.2f, 0.2f};
    pe->Duration = 0.3f;
    effect->AddComponent<BoxPEScalerScript>()->SetSizeAndBurst({3 * 0.3478261f, 3 * 0.3478261f, 0}, {2.087f, 2.087f, 0});
    eng::Ref<eng::Object> ref = effect;
    // On each axis the offset is one step of 0.3478261 less than the position passed in, so three
    // steps become two. The size is taken over unchanged.
    EXPECT_NEAR(pe->ShapeOffset.x, 2 * 0.3478261f, 1e-5f);
    EXPECT_NEAR(pe->ShapeOffset.y, 2 * 0.3478261f, 1e-5f);
    EXPECT_EQ(pe->ShapeScale, (eng::Vec3{2.087f, 2.087f, 0}));
    EXPECT_TRUE(pe->IsEmitting());
    Frames(10);
    EXPECT_TRUE(ref);
    Frames(60);
    EXPECT_FALSE(ref);
}

class Smashing : public BoxFixture {
protected:
    Smashing() {
        scaler->TimeBetweenEachBoxAddition = 1e6f;  // the belt stays as it is
        score = World().FindComponent<ScoreScript>();
        belt = World().FindComponent<ConveyorBeltScript>();
        RunWhile([this] { return Get<BusyScript>()->BUSY; });
    }
    // A press and release over the middle of the box.
    void Tap(const BigBoxScript* box) {
        const eng::Vec2 offset = box->BigBoxCollider->Offset;
        PointerTo(box->GetObject()->Position() + eng::Vec3{offset.x, offset.y, 0});
        platform.Press();
        // Press and release get a frame each, so the game meets them as two separate events.
        Frames(1);
        platform.Release();
        Frames(1);
    }
    bool SmashOver(BigBoxScript* box) {
        // The Ref reads null once the box is removed, so the loop can end without touching a freed
        // box. After a true result the caller's own pointer must not be used.
        eng::Ref<BigBoxScript> ref = box;
        return RunWhile([&ref] { return static_cast<bool>(ref); });
    }
    ScoreScript* score = nullptr;
    ConveyorBeltScript* belt = nullptr;
};

// Nine cells of one point at tier 1 make 9, paid while the box is still there. The tile at (0, 0)
// lies just outside the box and shows that only the box's own cells are freed.
TEST_F(Smashing, ATapSmashesTheBoxForItsValueAndFreesItsCells) {
    BigBoxScript* box = FormBox(1, 1, 3, 3, 1);
    Lay(0, 0);
    Tap(box);
    EXPECT_TRUE(box->DestroyingSelf);
    EXPECT_EQ(score->GetScore(), 9);
    EXPECT_TRUE(World().Find("ScoreTextGO"));
    ASSERT_TRUE(SmashOver(box));
    EXPECT_TRUE(checker->BigBoxList.empty());
    for (int x = 1; x < 4; ++x)
        for (int y = 1; y < 4; ++y) EXPECT_FALSE(At(x, y)->Occupied || At(x, y)->Boxed || At(x, y)->HoldsBigBox);
    EXPECT_TRUE(At(0, 0)->Occupied);
    const auto* counters = Get<GameObjectiveScript>();
    EXPECT_EQ(counters->WoodenBoxesCollected, 1);
    EXPECT_EQ(counters->TotalBoxesCollected, 1);
    EXPECT_EQ(counters->HighestScoreFromOneBox, 9);
}

TEST_F(Smashing, ABoxFormedAfterTheScoreChangesHandsScoresIntoTheNewOne) {
    auto* other = World().CreateObject("OtherScore")->AddComponent<ScoreScript>();
    // The swap must come before FormBox, because the box pays into the score script the checker
    // had when it was formed.
    checker->SetScoreScript(other);
    BigBoxScript* box = FormBox(1, 1, 3, 3, 1);
    Tap(box);
    ASSERT_TRUE(SmashOver(box));
    EXPECT_EQ(other->GetScore(), 9);
    EXPECT_EQ(score->GetScore(), 0);
}

TEST_F(Smashing, ATapDuringTheAppearanceDoesNothingAndAfterItSmashes) {
    FillBoardExcept({});
    checker->CheckAllBoxes();
    BigBoxScript* box = checker->BigBoxList.front().get();
    ASSERT_TRUE(box->Busy);
    // Called directly, without the pointer, so that the refusal comes from the box itself while
    // its Busy flag is set.
    box->OnPointerDown();
    EXPECT_FALSE(box->DestroyingSelf);
    RunWhile([box] { return box->Busy; });
    RunWhile([this] { return Get<BusyScript>()->BUSY; });
    Tap(box);
    EXPECT_TRUE(box->DestroyingSelf);
}

class TapRefused;
struct Refusal {
    const char* name;
    void (*set)(TapRefused&);
};
[[maybe_unused]] void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

// The setters are plain functions outside the class and could not reach protected members, so the
// ones they change are made public here. The box is formed before a setter runs, since BoxBusy
// marks the first box in the list.
class TapRefused : public Smashing, public ::testing::WithParamInterface<Refusal> {
public:
    using Smashing::checker;
    using Smashing::scaler;
    using Smashing::sgs;
    BoxDropScript* Drop() { return Get<BoxDropScript>(); }
};

TEST_P(TapRefused, LeavesTheBoxStanding) {
    BigBoxScript* box = FormBox(0, 0, 3, 3);
    GetParam().set(*this);
    Frames(1);
    Tap(box);
    EXPECT_FALSE(box->DestroyingSelf);
    EXPECT_EQ(score->GetScore(), 0);
    EXPECT_EQ(checker->BigBoxList.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TapRefused,
    ::testing::Values(Refusal{"ShapeHeld", [](TapRefused& f) { f.sgs->PlayableShapeSelected = true; }},
                      Refusal{"BoardBusy", [](TapRefused& f) { f.Drop()->Busy = true; }},
                      Refusal{"ComputerPlays", [](TapRefused& f) { f.scaler->AIModeOn = true; }},
                      Refusal{"BoxBusy", [](TapRefused& f) { f.checker->BigBoxList.front()->Busy = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Nine cells of two points score 18 as they would for a player, but the collection counter stays
// at 0.
TEST_F(Smashing, AComputerTapShinesThenSmashesWithoutCounting) {
    scaler->AIModeOn = true;
    BigBoxScript* box = FormBox(0, 0, 3, 3, 2);
    box->AITap(0.1f);
    EXPECT_TRUE(box->AIBusy);
    ASSERT_TRUE(SmashOver(box));
    EXPECT_EQ(score->GetScore(), 18);
    EXPECT_EQ(Get<GameObjectiveScript>()->TotalBoxesCollected, 0);
}

// Twenty-five cells are tier 3. Two boxes leave the belt and the star joins at its end, so the
// count falls by one and back() is the newcomer.
TEST_F(Smashing, ClassicRedBoxClearsTwoBeltBoxesForASilverStar) {
    const int before = belt->BoxCount();
    BigBoxScript* box = FormBox(0, 0, 5, 5);
    box->BeginDestroyingSelf();
    ASSERT_TRUE(SmashOver(box));
    EXPECT_EQ(belt->BoxCount(), before - 2 + 1);
    const int level = Get<ClassicInGameLevelingScript>()->ClassicLevel;
    EXPECT_EQ(belt->_ConveyorBoxScripts.back()->GetShapeValueClassInt()->GetIntValues(),
              Get<BlockShapeScript>()->GetStarShapeClass(false, level)->GetIntValues());
    EXPECT_EQ(Get<GameObjectiveScript>()->RedBoxesCollected, 1);
}

// Twenty-four cells are one short of the red tier, so the belt keeps its count.
TEST_F(Smashing, ClassicSteelBoxLeavesTheBeltAlone) {
    const int before = belt->BoxCount();
    BigBoxScript* box = FormBox(0, 0, 4, 6);
    box->BeginDestroyingSelf();
    ASSERT_TRUE(SmashOver(box));
    EXPECT_EQ(belt->BoxCount(), before);
    EXPECT_EQ(score->GetScore(), 24 * 2);
}

TEST_F(Smashing, MarathonBoxClearsTheBeltAndRaisesTheValueChances) {
    Master::Instance->ModeSetForGame = "Marathon";
    // Comes after the mode is set, so the level starts over as Marathon. The belt interval is then
    // set again, and the counts are taken last so that they describe the level the smash will
    // change.
    scaler->ResetLevel();
    scaler->TimeBetweenEachBoxAddition = 1e6f;
    const int before = belt->BoxCount(), upgradesBefore = scaler->NumberOfValueUpgrades;
    BigBoxScript* box = FormBox(0, 0, 5, 6);
    box->BeginDestroyingSelf();
    ASSERT_TRUE(SmashOver(box));
    // Three belt boxes go and one comes, a net loss of two. The upgrades rise by 3 * 3 * 4 = 36.
    EXPECT_EQ(belt->BoxCount(), before - 3 + 1);
    EXPECT_EQ(scaler->NOVUFromBoxes, 3 * 3 * 4);
    EXPECT_EQ(scaler->NumberOfValueUpgrades - upgradesBefore, 36);
}

TEST_F(Smashing, InDroppingLevelsTheBoardDropsAfterTheSmash) {
    scaler->DroppingMode = 2;
    BigBoxScript* box = FormBox(0, 0, 3, 3);
    // This tile stands above the box, which fills rows 0 to 2. With the box gone it falls four
    // rows to the bottom, and that drop is waited for separately.
    Lay(1, 4);
    box->BeginDestroyingSelf();
    ASSERT_TRUE(SmashOver(box));
    ASSERT_TRUE(RunWhile([this] { return Get<BoxDropScript>()->Busy; }));
    EXPECT_TRUE(At(1, 0)->Occupied);
    EXPECT_FALSE(At(1, 4)->Occupied);
}

// The box covers columns 2 to 5 and rows 1 to 3. Two opposite corner cells must lie inside, and
// cells just left, above and below must lie outside, which catches a collider that is too large or
// shifted by a cell.
TEST_F(Smashing, TheTouchAreaCoversExactlyTheBoxCells) {
    BigBoxScript* box = FormBox(2, 1, 4, 3);
    EXPECT_TRUE(box->BigBoxCollider->Contains(At(2, 1)->GetObject()->Position()));
    EXPECT_TRUE(box->BigBoxCollider->Contains(At(5, 3)->GetObject()->Position()));
    EXPECT_FALSE(box->BigBoxCollider->Contains(At(1, 1)->GetObject()->Position()));
    EXPECT_FALSE(box->BigBoxCollider->Contains(At(5, 4)->GetObject()->Position()));
    EXPECT_FALSE(box->BigBoxCollider->Contains(At(2, 0)->GetObject()->Position()));
}

}  // namespace
