/*
 * Drives a test-mode ad service inside a running engine. Showing an ad puts an object named
 * TestAdvertisement into the world, and a tap on one of its buttons or the destruction of that
 * object leads to the callback, which stores the outcome for the test to read. The service must be
 * initialised first, or the request fails at once and no ad appears. Settings read through a
 * replaceable environment lookup are checked separately at the end.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "game/ads/AdSettings.h"
#include "game/ads/TestAdScript.h"
#include "game/ads/TestModeAdService.h"
#include "game/common/TapActionScript.h"
#include "support/EngineFixture.h"

namespace {

class TestModeAds : public EngineFixture {
protected:
    void Show() {
        ads.Show("rewardedVideo", {[this](eng::ShowResult r) { result = r; }});
        Frames(1);
    }
    eng::Object* Ad() { return World().Find("TestAdvertisement"); }
    // The assertions leave just this helper, not the calling test. Moving, pressing and releasing
    // each get a frame of their own, so the engine sees them as separate steps, and an ad must be
    // standing on entry.
    void TapButton(const char* name) {
        eng::Object* button = Ad()->FindChild(name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->ActiveInHierarchy()) << name << " is not offered yet";
        platform.PointerToWorld(button->Position());
        Frames(1);
        platform.Press();
        Frames(1);
        platform.Release();
        Frames(2);
    }

    TestModeAdService ads;
    // Empty means no answer yet. An empty optional equals no ShowResult, so a missing answer fails
    // the comparisons too.
    std::optional<eng::ShowResult> result;
};

TEST_F(TestModeAds, IsReadyOnlyOnceInitialisedAndFailsBefore) {
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    Show();
    EXPECT_EQ(result, eng::ShowResult::Failed);
    EXPECT_EQ(Ad(), nullptr);
    ads.Initialize("game", true);
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
}

TEST_F(TestModeAds, SkippingReportsSkippedAndTakesTheAdAway) {
    ads.Initialize("game", true);
    Show();
    ASSERT_NE(Ad(), nullptr);
    EXPECT_FALSE(Ad()->FindChild("Close")->ActiveSelf());
    TapButton("Skip");
    EXPECT_EQ(result, eng::ShowResult::Skipped);
    EXPECT_EQ(Ad(), nullptr);
}

TEST_F(TestModeAds, ClosingAfterTheCountdownReportsFinishedOnce) {
    ads.Initialize("game", true);
    Show();
    // Sixty frames are reckoned to a second, and two more carry the test past the end of the
    // countdown.
    Frames(static_cast<int>(TestAdScript::kSeconds * 60) + 2);
    TapButton("Close");
    EXPECT_EQ(result, eng::ShowResult::Finished);
    // Without clearing, a second Finished would look just like the first.
    result.reset();
    Frames(2);
    EXPECT_FALSE(result.has_value());
}

TEST_F(TestModeAds, OnceTheRewardIsEarnedSkipGoesAndATapWhereItWasKeepsTheAd) {
    ads.Initialize("game", true);
    Show();
    // Read while the button is still offered, to have the spot for the later tap.
    const eng::Vec3 skipAt = Ad()->FindChild("Skip")->Position();
    Frames(static_cast<int>(TestAdScript::kSeconds * 60) + 2);
    EXPECT_FALSE(Ad()->FindChild("Skip")->ActiveInHierarchy());
    platform.PointerToWorld(skipAt);
    platform.Press();
    Frames(1);
    platform.Release();
    Frames(2);
    EXPECT_FALSE(result.has_value());
    ASSERT_NE(Ad(), nullptr);
    TapButton("Close");
    EXPECT_EQ(result, eng::ShowResult::Finished);
}

TEST_F(TestModeAds, AnAdTakenAwayUnansweredReportsFailed) {
    ads.Initialize("game", true);
    Show();
    // Neither button is used here, yet the caller must still hear an outcome.
    eng::Destroy(Ad());
    Frames(1);
    EXPECT_EQ(result, eng::ShowResult::Failed);
}

// A landscape window shows the game beside the advertisement; what lies there must not take taps.
TEST_F(TestModeAds, BesideTheAdInAWideWindowTheGameTakesNoTaps) {
    platform.SetScreenSize({1280, 720});
    bool tapped = false;
    eng::Object* beside = World().CreateObject("Beside");
    beside->LocalPosition = {6, 0, 0};
    beside->AddComponent<eng::TouchArea>();
    beside->AddComponent<TapActionScript>()->Action = [&tapped] { tapped = true; };
    ads.Initialize("game", true);
    Show();
    platform.PointerToWorld(beside->Position());
    Frames(1);
    platform.Press();
    Frames(1);
    platform.Release();
    Frames(2);
    EXPECT_FALSE(tapped);
    EXPECT_FALSE(result.has_value());
    TapButton("Skip");  // answered while the fixture that hears the answer still stands
}

TEST(AdSettingsTest, TheGameIdComesFromTheEnvironmentWhenSet) {
    // Answers for one variable name and gives null for others, as an unset variable would.
    const auto env = [](const char* value) {
        return [value](const char* name) { return std::string(name) == "CRATELUNE_AD_GAME_ID" ? value : nullptr; };
    };
    EXPECT_EQ(AdSettings::FromEnvironment(env("1234567")).GameId, "1234567");
    EXPECT_EQ(AdSettings::FromEnvironment(env("")).GameId, AdSettings{}.GameId);
    EXPECT_TRUE(AdSettings::FromEnvironment(env(nullptr)).TestMode);
}

}  // namespace
