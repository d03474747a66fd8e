#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchArea.h"
#include "support/EngineFixture.h"

namespace {

struct Listener : eng::Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Say(const char* what) { log->push_back(name + "." + what); }
    void OnPointerDown() override { Say("down"); }
    void OnPointerEnter() override { Say("enter"); }
    void OnPointerExit() override { Say("exit"); }
    void OnClick() override { Say("click"); }
};

class Touch : public EngineFixture {
protected:
    eng::TouchArea* Area(const std::string& name, eng::Vec3 at, int order = 0) {
        eng::Object* o = NewObject(name.c_str());
        o->LocalPosition = at;
        auto* area = o->AddComponent<eng::TouchArea>();
        area->Order = order;
        auto* l = o->AddComponent<Listener>();
        l->log = &log;
        l->name = name;
        return area;
    }
    void At(eng::Vec3 p) {
        platform.PointerToWorld(p);
        Frames(1);
    }
    std::vector<std::string> log;
};

TEST_F(Touch, EnterLeaveDownAndClickOnTheAreaWherePressBegan) {
    Area("a", {0, 0, 0});
    Area("b", {2, 0, 0});
    At({0.1f, 0.1f, 0});
    platform.Press();
    Frames(1);
    platform.Release();
    Frames(1);
    At({2, 0, 0});
    platform.Press();
    Frames(1);
    At({0, 0, 0});  // released over another area: no click
    platform.Release();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.down", "a.click", "a.exit", "b.enter", "b.down", "b.exit",
                                             "a.enter"}));
}

TEST_F(Touch, TopmostByOrderThenLatestAndSwitchedOffAreasAreSkipped) {
    Area("low", {0, 0, 0}, 0);
    eng::TouchArea* high = Area("high", {0.2f, 0, 0}, 5);
    Area("later", {0.1f, 0, 0}, 0);
    At({0.1f, 0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"high.enter"}));
    high->Enabled = false;
    Frames(1);
    EXPECT_EQ(log.back(), "later.enter");
    EXPECT_EQ(log[1], "high.exit");
}

TEST_F(Touch, QuickTapInOneFrameStillClicks) {
    Area("a", {0, 0, 0});
    platform.PointerToWorld({0, 0, 0});
    platform.Press();
    platform.Release();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.down", "a.click"}));
}

// A lifted finger is over nothing: the area it was over is left, and an area that comes under
// where it was is not entered.
TEST_F(Touch, WithNoPointerTheAreaItWasOverIsLeftAndNoneIsEntered) {
    Area("a", {0, 0, 0});
    At({0, 0, 0});
    platform.Press();
    Frames(1);
    platform.Release();
    platform.PointerAway();
    Frames(2);
    Area("b", {0, 0, 0}, 5);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.down", "a.click", "a.exit"}));
    At({0, 0, 0});
    EXPECT_EQ(log.back(), "b.enter") << "a pointer that comes back is tested again";
}

TEST_F(Touch, AreaFollowsItsObjectsTransform) {
    eng::TouchArea* area = Area("a", {1, 1, 0});
    area->Size = {2, 1};
    area->GetObject()->LocalRotation = {0, 0, 90};  // now 1 wide and 2 tall
    EXPECT_TRUE(area->Contains({1, 1.9f, 0}));
    EXPECT_FALSE(area->Contains({1.9f, 1, 0}));
}

// A squashed inverse sends every point to the origin, which lies inside the area: a button
// summoned from scale 0 would have taken presses anywhere on the screen.
TEST_F(Touch, AnAreaShrunkToNothingCoversNoPoint) {
    eng::TouchArea* area = Area("a", {1, 1, 0});
    for (const eng::Vec3 scale : {eng::Vec3{0, 0, 0}, eng::Vec3{0, 1, 1}, eng::Vec3{1, 0, 1}}) {
        area->GetObject()->LocalScale = scale;
        EXPECT_FALSE(area->Contains({1, 1, 0})) << scale.x << " " << scale.y;
        EXPECT_FALSE(area->Contains({-3, 4, 0}));
    }
    area->GetObject()->LocalScale = {1, 1, 0};  // flat in depth only: still there to touch
    EXPECT_TRUE(area->Contains({1, 1, 0}));
    EXPECT_FALSE(area->Contains({-3, 4, 0}));
    area->GetObject()->LocalScale = {0, 0, 0};
    At({-3, 4, 0});
    platform.Press();
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{});
}

}  // namespace
