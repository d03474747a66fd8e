#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/ConveyorBoxScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/ShapeRotaterScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/Master.h"
#include "game/setup/UIKeeperScript.h"
#include "support/GameFixture.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kQuarterSecond = kFramesPerSecond / 4;

class NextShapes : public GameFixture {
protected:
    explicit NextShapes(const char* mode = "Classic") : GameFixture(mode) { creator = Get<NextShapeCreatorScript>(); }

    ConveyorBeltScript* Belt() { return Get<UIKeeperScript>()->_ConveyorBeltScript.get(); }
    PlayableShapeScript* Slot(int i) { return creator->_PlayableShapeScripts[static_cast<std::size_t>(i)].get(); }
    SpecificShapeRotaterScript* Clockwise(int i) {
        return creator->ClockwiseSpecificShapeRotaterScripts[static_cast<std::size_t>(i)].get();
    }
    void UntilFilled() {
        for (int f = 0; f < 20 * kFramesPerSecond && !(Belt() && Belt()->BoxCount() > 0 && !creator->Busy); ++f)
            Frames(1);
        ASSERT_FALSE(creator->Busy);
    }
    void UntilInMotion() {
        auto* skill = Get<SkillScalerScript>();
        for (int f = 0; f < 20 * kFramesPerSecond && !skill->GameInMotion; ++f) Frames(1);
        ASSERT_TRUE(skill->GameInMotion);
    }
    // Leaves the belt empty with its refill still running: the refill's next box comes in 0.25 s.
    void EmptyBeltMidRefill() {
        while (Belt()->BoxCount() > 0) Belt()->BreakOpenMostLeftBox();
        ASSERT_TRUE(Belt()->CreatingBunchOfNewBoxes);
        Belt()->BreakOpenMostLeftBox();
        ASSERT_EQ(Belt()->BoxCount(), 0);
    }

    NextShapeCreatorScript* creator = nullptr;
};

TEST_F(NextShapes, FillPacingFirstBoxAtOnceThenHalfThenQuarterSeconds) {
    std::vector<int> boxFrames, slotFrames;
    int lastCount = 0;
    std::array<bool, 3> filled{};
    for (int f = 0; f < 20 * kFramesPerSecond && slotFrames.size() < 3; ++f) {
        Frames(1);
        if (!Belt()) continue;
        if (Belt()->BoxCount() > lastCount && slotFrames.empty()) boxFrames.push_back(f);
        lastCount = Belt()->BoxCount();
        for (int s = 0; s < 3; ++s)
            if (!filled[static_cast<std::size_t>(s)] && Slot(s)) {
                filled[static_cast<std::size_t>(s)] = true;
                slotFrames.push_back(f);
            }
    }
    ASSERT_EQ(boxFrames.size(), 8u);
    ASSERT_EQ(slotFrames.size(), 3u);
    EXPECT_NEAR(boxFrames[1] - boxFrames[0], 2 * kQuarterSecond, 1);
    for (std::size_t i = 2; i < boxFrames.size(); ++i)
        EXPECT_NEAR(boxFrames[i] - boxFrames[i - 1], kQuarterSecond, 1) << i;
    EXPECT_NEAR(slotFrames[0] - boxFrames.back(), kQuarterSecond, 1);
    for (std::size_t i = 1; i < 3; ++i) EXPECT_NEAR(slotFrames[i] - slotFrames[i - 1], kQuarterSecond, 1) << i;
    EXPECT_TRUE(creator->Busy) << "the last slot is paced too";
    Frames(kQuarterSecond + 1);
    EXPECT_FALSE(creator->Busy);
}

TEST_F(NextShapes, RefillTakesTheLeftmostBoxAndFliesToItsSlot) {
    UntilInMotion();
    eng::Ref<PlayableShapeScript> old = Slot(1);
    ConveyorBoxScript* leftmost = Belt()->_ConveyorBoxScripts.front().get();
    const auto record = leftmost->GetShapeValueClassInt();
    const int boxes = Belt()->BoxCount();

    creator->CreateNextShape(1, true);
    PlayableShapeScript* shape = Slot(1);
    ASSERT_NE(shape, nullptr);
    EXPECT_NE(shape, old.get());
    EXPECT_EQ(shape->_ShapeValueIntClass, record);
    EXPECT_EQ(shape->ArrayNumber, 1);
    EXPECT_EQ(Clockwise(1)->_PlayableShapeScript.get(), shape);
    EXPECT_EQ(Belt()->BoxCount(), boxes - 1);
    Frames(1);
    EXPECT_FALSE(old) << "the played shape's object is destroyed";
    Frames(kFramesPerSecond);
    const eng::Vec3 p = shape->GetTrans()->Position();
    EXPECT_NEAR(p.x, -0.18f, 1e-4f);
    EXPECT_NEAR(p.y, -3.636f, 1e-4f);
}

TEST_F(NextShapes, ASlotWaitsForTheNextBoxOnAnEmptyBelt) {
    UntilInMotion();
    EmptyBeltMidRefill();
    creator->CreateNextShape(0, true);
    EXPECT_EQ(Slot(0), nullptr);
    Frames(kQuarterSecond / 2);
    EXPECT_EQ(Slot(0), nullptr);
    for (int f = 0; f < kFramesPerSecond && !Slot(0); ++f) Frames(1);
    ASSERT_NE(Slot(0), nullptr);
    EXPECT_EQ(Belt()->BoxCount(), 0) << "the slot took the box the belt received";
    EXPECT_TRUE(Get<SkillScalerScript>()->GameInMotion);
}

TEST_F(NextShapes, WithAFixedNumberOfBoxesSlotsStayEmptyAndThreeEmptySlotsEndTheGame) {
    UntilInMotion();
    auto* skill = Get<SkillScalerScript>();
    skill->SetNumberOfBoxes = true;
    skill->NumberOfShapesBeforeGameOver = 0;
    while (Belt()->BoxCount() > 0) Belt()->BreakOpenMostLeftBox();
    Frames(kFramesPerSecond);
    ASSERT_EQ(Belt()->BoxCount(), 0);

    for (int slot = 0; slot < 3; ++slot) {
        creator->CreateNextShape(slot, true);
        Frames(kFramesPerSecond);
        EXPECT_EQ(Slot(slot), nullptr);
        EXPECT_EQ(creator->GetShapeReference(slot), NextShapeCreatorScript::kNoShapeReference);
        creator->CheckIfAllSlotsAreEmpty();
        EXPECT_EQ(skill->GameInMotion, slot < 2) << slot;
    }
}

TEST_F(NextShapes, LockedOrMissingSlotsTakeNoBox) {
    UntilInMotion();
    const int boxes = Belt()->BoxCount();
    creator->CreateNextShape(3, true);
    creator->CreateNextShape(-1, true);
    Clockwise(2)->Locked = true;
    creator->CreateNextShape(2, true);
    EXPECT_EQ(Slot(2), nullptr);
    EXPECT_EQ(Belt()->BoxCount(), boxes);
}

TEST_F(NextShapes, ShapeReferenceNamesTheSlotsShape) {
    UntilInMotion();
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(creator->GetShapeReference(slot), Slot(slot)->GetShapeReference());
    EXPECT_EQ(creator->GetShapeReference(3), NextShapeCreatorScript::kNoShapeReference);
}

TEST_F(NextShapes, BusyShapeWatchHoldsWhileANewShapeFliesIn) {
    UntilInMotion();
    creator->CheckForBusyShapes();
    EXPECT_TRUE(creator->ShapesAreBusy);
    Frames(2);
    EXPECT_FALSE(creator->ShapesAreBusy);

    creator->CreateNextShape(0, true);
    creator->CheckForBusyShapes();
    Frames(kQuarterSecond);
    EXPECT_TRUE(creator->ShapesAreBusy);
    for (int f = 0; f < kFramesPerSecond && creator->ShapesAreBusy; ++f) Frames(1);
    EXPECT_FALSE(creator->ShapesAreBusy);
    EXPECT_FALSE(Slot(0)->Busy);
}

struct LayoutCase {
    const char* name;
    bool single;
    std::vector<float> clockwiseX, antiClockwiseX;
};
[[maybe_unused]] void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class RotaterLayout : public NextShapes, public ::testing::WithParamInterface<LayoutCase> {
protected:
    RotaterLayout() { Master::Instance->SingleBoxRotationSquare = GetParam().single; }

    // Every touch area, clockwise list first.
    std::vector<SpecificShapeRotaterScript*> Areas() {
        std::vector<SpecificShapeRotaterScript*> all;
        for (const auto& r : creator->ClockwiseSpecificShapeRotaterScripts) all.push_back(r.get());
        if (creator->AntiClockwiseSpecificShapeRotaterScripts)
            for (const auto& r : *creator->AntiClockwiseSpecificShapeRotaterScripts) all.push_back(r.get());
        return all;
    }
    static void ExpectAt(SpecificShapeRotaterScript* area, float x) {
        const eng::Vec3 p = area->GetObject()->Position();
        EXPECT_NEAR(p.x, x, 1e-5f);
        EXPECT_NEAR(p.y, -159.f / 46, 1e-5f);
        EXPECT_FLOAT_EQ(p.z, 1);
    }
};

TEST_P(RotaterLayout, AreasSitUnderTheirSlotsAndServeTheirShapes) {
    UntilFilled();
    const LayoutCase& c = GetParam();
    ASSERT_EQ(creator->ClockwiseSpecificShapeRotaterScripts.size(), 3u);
    ASSERT_EQ(creator->AntiClockwiseSpecificShapeRotaterScripts.has_value(), !c.single);
    for (int slot = 0; slot < 3; ++slot) {
        SpecificShapeRotaterScript* cw = Clockwise(slot);
        ExpectAt(cw, c.clockwiseX[static_cast<std::size_t>(slot)]);
        EXPECT_TRUE(cw->Clockwise);
        EXPECT_EQ(cw->_PlayableShapeScript.get(), Slot(slot));
        if (c.single) {
            EXPECT_FLOAT_EQ(cw->GetComponent<eng::TouchArea>()->Size.x, 64.f / 46);
            EXPECT_FLOAT_EQ(cw->GetComponent<eng::TouchArea>()->Size.y, 64.f / 46);
            continue;
        }
        SpecificShapeRotaterScript* acw =
            (*creator->AntiClockwiseSpecificShapeRotaterScripts)[static_cast<std::size_t>(slot)].get();
        ExpectAt(acw, c.antiClockwiseX[static_cast<std::size_t>(slot)]);
        EXPECT_FALSE(acw->Clockwise);
        EXPECT_EQ(acw->_PlayableShapeScript.get(), Slot(slot));
    }
}

TEST_P(RotaterLayout, RotatorsSwitchOffAndOnTogether) {
    UntilFilled();
    for (bool on : {false, true}) {
        creator->SetActivenessOfRotators(on);
        for (SpecificShapeRotaterScript* area : Areas()) EXPECT_EQ(area->GetComponent<eng::TouchArea>()->Enabled, on);
    }
}

TEST_P(RotaterLayout, ATapTurnsTheShapeTheAreasWay) {
    UntilInMotion();
    std::vector<SpecificShapeRotaterScript*> areas = Areas();
    for (SpecificShapeRotaterScript* area : areas) {
        PlayableShapeScript* shape = area->_PlayableShapeScript.get();
        ASSERT_NE(shape, nullptr);
        const ShapeGrid expected = QuarterTurned(shape->OccupiedBools, area->Clockwise);
        platform.PointerToWorld(area->GetObject()->Position());
        platform.Press();
        Frames(1);
        platform.Release();
        Frames(kFramesPerSecond);
        EXPECT_EQ(shape->OccupiedBools, expected) << area->GetObject()->Position().x;
    }
}

INSTANTIATE_TEST_SUITE_P(Board, RotaterLayout,
                         ::testing::Values(LayoutCase{"OneArea", true, {-1.4347826f, -0.04347826f, 1.3478261f}, {}},
                                           LayoutCase{"TwoAreas",
                                                      false,
                                                      {-1.0434783f, 0.3478261f, 1.7391304f},
                                                      {-1.7391304f, -0.3478261f, 1.0434783f}}),
                         [](const auto& info) { return std::string(info.param.name); });

class ComputerPlayerSlots : public NextShapes {
protected:
    ComputerPlayerSlots() : NextShapes("ClassicAIMode") {}
};

TEST_F(ComputerPlayerSlots, AreasExistButTakeNoTouch) {
    UntilFilled();
    EXPECT_EQ(Master::Instance->ModeSetForGame, "Classic");
    ASSERT_EQ(creator->ClockwiseSpecificShapeRotaterScripts.size(), 3u);
    for (const auto& area : creator->ClockwiseSpecificShapeRotaterScripts)
        EXPECT_FALSE(area->GetComponent<eng::TouchArea>()->Enabled);
}

}  // namespace
