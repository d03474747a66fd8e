#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/common/AssetNames.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/DorvelDataOwners.h"
#include "game/persistence/GlobalScript.h"
#include "game/setup/Master.h"
#include "game/tutorial/ClassicQuickMessageScript.h"
#include "game/tutorial/TutorialArrowScript.h"
#include "game/tutorial/TutorialReport.h"
#include "support/EngineFixture.h"
#include "support/QuickMessageServices.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using QM = ClassicQuickMessageScript;

// Flying in takes 0.75 s; a second more is plenty.
constexpr int kSettleFrames = 105;
// A tween takes its first step inside the call that starts it: this far from where it began.
constexpr float kFirstStep = 0.2f;

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// The same turn, whole turns apart.
void ExpectSameAngle(float actual, float expected, const std::string& what) {
    EXPECT_NEAR(std::remainder(actual - expected, 360.0f), 0.0f, 1e-3f) << what;
}

// A scene that can animate quick messages.
class QuickMessageTest : public EngineFixture {
protected:
    void SetUp() override {
        AddQuickMessageServices(World());
        // Tweens start between frames, as in play.
        Frames(1);
    }

    static QM* NewMessage() { return QM::CreateFrom(AssetNames::Templates::QuickMessageGO, {-5, -5, 0}); }

    void Tap() {
        platform.Press();
        Frames(1);
        platform.Release();
        Frames(1);
    }
    // Runs frames until the message stops being Busy, at most kSettleFrames.
    void Settle(const eng::Ref<QM>& message) {
        for (int i = 0; i < kSettleFrames && message && message->Busy; ++i) Frames(1);
    }
};

TEST_F(QuickMessageTest, TheBoxFitsTheLongestLineAndTheNumberOfLines) {
    struct Case {
        std::string Text;
        Vec2 Size;
    };
    const std::vector<Case> cases = {
        {Master::FixStringLineLength("great, keep playing more shapes", 19), {4.3f, 0.9f}},
        {"Hi", {0.9f, 0.7f}},
        {"", {0.5f, 0.7f}},
        {"ab\n\nabcd", {1.3f, 1.1f}},
        {"line\n", {1.3f, 0.9f}},
        // Characters, not bytes.
        {"caf\xC3\xA9", {1.3f, 0.7f}},
    };
    for (const Case& c : cases) {
        ExpectNear(QM::BoxSizeFor(c.Text), c.Size, c.Text);
        eng::Ref<QM> message = NewMessage();
        ASSERT_TRUE(message);
        message->CreateMessageAtSetPoint(c.Text, {0, 1, 0}, false);
        ExpectNear(message->QuickSR->Size, c.Size, c.Text);
        EXPECT_EQ(message->QuickTM->Text, c.Text);
        EXPECT_EQ(message->QuickSR->Mode, eng::SpriteRenderer::DrawMode::Sliced);
    }
}

TEST_F(QuickMessageTest, AOneTouchMessageIgnoresTouchesUntilItHasArrived) {
    eng::Ref<QM> message = NewMessage();
    message->CreateMessageAtSetPoint("Hello there", {0, 1, 0}, true);
    EXPECT_TRUE(message->Busy);
    ExpectNear(message->QuickTrans->Position(), QM::kEntryPosition, "starts below the screen", 2.5f);
    ExpectNear(message->QuickTrans->LocalScale, {0, 0, 0}, "starts unseen", kFirstStep);

    Frames(10);
    Tap();
    Frames(10);
    Tap();
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->Leaving());

    Settle(message);
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->Busy);
    EXPECT_TRUE(message->Arrived());
    ExpectNear(message->QuickTrans->Position(), {0, 1, 0}, "lands where it was sent");
    ExpectNear(message->QuickTrans->LocalScale, {1, 1, 1}, "full size");
    Frames(30);
    ASSERT_TRUE(message) << "the touches during its flight were not kept for later";

    Tap();
    EXPECT_TRUE(message && message->Leaving());
    Frames(20);
    EXPECT_FALSE(message);
}

TEST_F(QuickMessageTest, AMessageItsOwnerRemovesStaysThroughTouches) {
    eng::Ref<QM> message = NewMessage();
    message->CreateMessageAtSetPoint("Stay", {1, 2, 0}, false);
    Settle(message);
    Tap();
    Frames(30);
    ASSERT_TRUE(message);
    message->ManuallyDestroy();
    message->ManuallyDestroy();
    Frames(20);
    EXPECT_FALSE(message);
}

TEST_F(QuickMessageTest, RemovedWhileFlyingInItGoesWithoutLanding) {
    eng::Ref<QM> message = NewMessage();
    message->CreateMessageAtSetPoint("Too late", {0, 1, 0}, true);
    Frames(10);
    message->ManuallyDestroy();
    Frames(20);
    EXPECT_FALSE(message);
}

TEST_F(QuickMessageTest, BigFirstWaitsLargeInTheMiddleForATapThenFliesToItsPlace) {
    const std::string text = Master::FixStringLineLength("Drag the shapes onto the space", 19);
    eng::Ref<QM> message = NewMessage();
    const float usualText = message->QuickTM->Size;
    message->CreateMessageAtSetPointBIGFIRST(text, {0, 2.8f, 0}, true);
    EXPECT_EQ(message->QuickTM->Text, text + "\n\n[Tap to continue]");
    ExpectNear(message->QuickSR->Size, {5, 10}, "big box");
    // The text is drawn large to fill the big box, measured in its font, and still fits it.
    EXPECT_GT(message->QuickTM->Size / usualText, 2.0f);
    EXPECT_LE(QM::kBoxMargin + message->QuickTM->WidthOf(message->QuickTM->Text), 5.0f + 1e-4f);
    const std::string& shown = message->QuickTM->Text;
    const auto lines = static_cast<float>(std::count(shown.begin(), shown.end(), '\n') + 1);
    EXPECT_LE(QM::kBoxMargin + message->QuickTM->Size * lines, 10.0f + 1e-4f);
    Frames(10);
    Tap();

    Frames(kSettleFrames);
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->Busy) << "it waits for the tap";
    EXPECT_FALSE(message->Arrived());
    EXPECT_EQ(message->QuickTM->Text, text + "\n\n[Tap to continue]") << "the tap during its flight did not count";
    ExpectNear(message->QuickTrans->Position(), {0, 0, 0}, "in the middle");

    Tap();
    EXPECT_EQ(message->QuickTM->Text, text);
    Frames(10);
    const Vec2 midway = message->QuickSR->Size;
    EXPECT_LT(midway.y, 10.0f);
    EXPECT_GT(midway.y, QM::BoxSizeFor(text).y);
    Settle(message);
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->Arrived());
    ExpectNear(message->QuickTrans->Position(), {0, 2.8f, 0}, "its place");
    ExpectNear(message->QuickSR->Size, QM::BoxSizeFor(text), "sized for its text alone");
    EXPECT_FLOAT_EQ(message->QuickTM->Size, usualText) << "the text is back to its usual size";

    Frames(5);
    Tap();
    Frames(20);
    EXPECT_FALSE(message) << "one touch after it has arrived removes it";
}

TEST_F(QuickMessageTest, ArrowsFlyOutTurnedAndGoWithTheirMessage) {
    struct Case {
        Vec3 Destination;
        float EulerZ;
    };
    const std::vector<Case> cases = {
        {{-2, -4.25f, 0}, 315}, {{0, -4.25f, 0}, 0}, {{2, -4.25f, 0}, 45}, {{2, -4.25f, 0}, 135}, {{1.3f, 4, 0}, 270}};
    for (const bool byTouch : {false, true}) {
        eng::Ref<QM> message = NewMessage();
        message->CreateMessageAtSetPoint("Look here", {0, 1, 0}, byTouch);
        Settle(message);
        std::vector<eng::Ref<TutorialArrowScript>> arrows;
        for (const Case& c : cases) {
            message->AddArrow(c.Destination, c.EulerZ);
            arrows.push_back(message->TutorialArrowScripts.back());
            ExpectNear(arrows.back()->ArrowTrans->Position(), {0, 1, 0}, "from the message", kFirstStep);
        }
        ASSERT_EQ(message->TutorialArrowScripts.size(), cases.size());

        const eng::SpriteSet& frames = eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::Arrow);
        ASSERT_GE(frames.size(), 2u);
        const eng::Sprite* first = arrows[0]->ArrowSR->Picture;
        bool nudged = false;
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            nudged = nudged || arrows[0]->ArrowSR->Picture != first;
        }
        EXPECT_TRUE(nudged) << "its frames play";
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const std::string what = "arrow " + std::to_string(i);
            ASSERT_TRUE(arrows[i]) << what;
            ExpectNear(arrows[i]->ArrowTrans->Position(), cases[i].Destination, what);
            ExpectSameAngle(arrows[i]->ArrowTrans->LocalRotation.z, cases[i].EulerZ, what);
        }

        if (byTouch)
            Tap();
        else
            message->ManuallyDestroy();
        Frames(20);
        EXPECT_FALSE(message);
        for (const eng::Ref<TutorialArrowScript>& arrow : arrows) EXPECT_FALSE(arrow) << "gone with its message";
    }
}

TEST_F(QuickMessageTest, TheDumpDescribesEachMessageAndItsArrows) {
    EXPECT_EQ(DescribeQuickMessages(), "[]");
    eng::Ref<QM> message = NewMessage();
    message->CreateMessageAtSetPoint("a \"quote\"\nnext", {0, 1, 0}, true);
    EXPECT_NE(DescribeQuickMessages().find("\"arrived\":false"), std::string::npos);
    Settle(message);
    message->AddArrow({1.5f, -1.25f, 0}, 180);
    Frames(40);
    const std::string dump = DescribeQuickMessages();
    EXPECT_EQ(dump,
              "[{\"text\":\"a \\\"quote\\\"\\u000anext\",\"shown\":\"a \\\"quote\\\"\\u000anext\",\"position\":[0,1],"
              "\"size\":[2.300000191,0.8999999762],\"scale\":1,\"arrived\":true,\"leaving\":false,\"arrows\":[{"
              "\"position\":[1.5,-1.25],"
              "\"rotation\":180,\"destination\":[1.5,-1.25],\"eulerZ\":180}]}]");
}

// The main menu's guidance through real quick messages.
class GuidanceMessageTest : public QuickMessageTest {
protected:
    void SetUp() override {
        QuickMessageTest::SetUp();
        {
            eng::World::Build build(World());
            eng::Object* app = NewObject("AppWide");
            app->AddComponent<Master>();
            app->AddComponent<GlobalScript>();
            app->AddComponent<CrateluneMasterScript>();
            app->AddComponent<AchievementMasterScript>();
            app->AddComponent<DataScript>();
        }
        Frames(1);
    }
    static AchievementMasterScript& A() { return *AchievementMasterScript::Instance; }

    // Counters back to 0, then `stars` (at most 47) collected in TabInt order, and one more level
    // reached but not collected when asked.
    static void Have(int stars, bool levelWaiting) {
        CopyFromRecord(DorvelData{}, A());
        for (int tab = 0; tab < 10; ++tab)
            for (int i = 0; i < (tab == 4 ? 3 : tab == 6 ? 4 : 5) && stars > 0; ++i, --stars) {
                A().AddINTERNALAward(tab);
                A().TABSortStarCollects(tab);
                A().TABIncrementAchievementInt(tab);
            }
        if (levelWaiting) A().AddINTERNALAward(9);
        EXPECT_EQ(stars, 0);
    }
};

TEST_F(GuidanceMessageTest, TheGuidanceCounterChoosesTheMessageAndAdvancesWhenItIsShown) {
    struct Arrow {
        Vec3 At;
        float Z;
    };
    struct Case {
        int MenuHand;
        int Stars;
        bool LevelWaiting;
        bool ModeShownBefore;
        std::string Text;  // empty: nothing shown
        Vec3 At;
        std::vector<Arrow> Arrows;
        int MenuHandAfter;
    };
    const std::vector<Case> cases = {
        {0,
         0,
         false,
         true,
         "New to this? Tap Here for a quick tutorial",
         {0, 1, 0},
         {{{1.5f, -1.25f, 0}, 0}, {{1.5f, 0.25f, 0}, 180}},
         1},
        {1, 0, false, true, "", {}, {}, 1},
        {1,
         0,
         true,
         true,
         "tap here to check your achievements and collect stars",
         {0, 1, 0},
         {{{1.25f, 2.75f, 0}, 315}},
         2},
        {2,
         3,
         false,
         true,
         "tap here to toggle your shape rotation, advised for advanced players but feel free to give it a try",
         {0, 1, 0},
         {{{0, 2.5f, 0}, 0}},
         3},
        {3,
         5,
         false,
         true,
         "tap here to check out your overall stats throughout your game",
         {0, 1, 0},
         {{{0.875f, 2.5f, 0}, 0}},
         4},
        {4,
         10,
         false,
         true,
         "tap here to change the look of the tiles within the game, more cosmetics will be unlocked when you get "
         "more achievement stars",
         {0, 0.5f, 0},
         {{{-1, 2.25f, 0}, 90}},
         5},
        {5,
         15,
         false,
         true,
         "You can now change to look of the values on the tiles",
         {0, 0.5f, 0},
         {{{-1, 2.25f, 0}, 90}},
         6},
        {6, 20, false, true, "You can now change to look of the empty spaces", {0, 0.5f, 0}, {{{-1, 2.25f, 0}, 90}}, 7},
        {7,
         25,
         false,
         true,
         "You are seriously good at this game, you can now press this to watch, artificial inteligence at work. It "
         "can't be used for getting achievement stars, but it is quite relaxing to watch",
         {0.5f, 2, 0},
         {{{-1.5f, -1.25f, 0}, 0}, {{-1.5f, 0.25f, 0}, 180}},
         8},
        // The sequence waits for stars: the mode button's hint, once, instead.
        {2, 2, false, false, "Tap Here to switch mode", {0, 1, 0}, {{{0.9f, 0, 0}, 90}, {{-0.9f, 0, 0}, 270}}, 2},
        {4, 9, false, true, "", {}, {}, 4},
        {8, 47, false, false, "Tap Here to switch mode", {0, 1, 0}, {{{0.9f, 0, 0}, 90}, {{-0.9f, 0, 0}, 270}}, 8},
        {8, 47, false, true, "", {}, {}, 8},
    };
    for (const Case& c : cases) {
        const std::string what = "MenuHandInt " + std::to_string(c.MenuHand) + ", " + std::to_string(c.Stars) +
                                 " stars" + (c.ModeShownBefore ? "" : ", mode hint due");
        Have(c.Stars, c.LevelWaiting);
        A().MenuHandInt = c.MenuHand;
        CrateluneMasterScript::Instance->HasModeButtonBeenShown = c.ModeShownBefore;
        A()._ClassicQuickMessageScript.Reset();

        A().CreateRelevantMessage();
        EXPECT_EQ(A().MenuHandInt, c.MenuHandAfter) << what;
        eng::Ref<QM> message = A()._ClassicQuickMessageScript;
        if (c.Text.empty()) {
            EXPECT_FALSE(message) << what;
            EXPECT_EQ(CrateluneMasterScript::Instance->HasModeButtonBeenShown, c.ModeShownBefore) << what;
            continue;
        }
        EXPECT_TRUE(CrateluneMasterScript::Instance->HasModeButtonBeenShown) << what;
        ASSERT_TRUE(message) << what;
        EXPECT_EQ(message->QuickTM->Text, Master::FixStringLineLength(c.Text, 15)) << what;
        std::vector<eng::Ref<TutorialArrowScript>> arrows(message->TutorialArrowScripts.begin(),
                                                          message->TutorialArrowScripts.end());
        ASSERT_EQ(arrows.size(), c.Arrows.size()) << what;

        Settle(message);
        Frames(5);
        ASSERT_TRUE(message) << what;
        ExpectNear(message->QuickTrans->Position(), c.At, what);
        for (std::size_t i = 0; i < arrows.size(); ++i) {
            ASSERT_TRUE(arrows[i]) << what;
            ExpectNear(arrows[i]->ArrowTrans->Position(), c.Arrows[i].At, what);
            ExpectSameAngle(arrows[i]->ArrowTrans->LocalRotation.z, c.Arrows[i].Z, what);
        }
        Tap();
        Frames(20);
        EXPECT_FALSE(message) << what << ": one tap removes it";
        for (const eng::Ref<TutorialArrowScript>& arrow : arrows) EXPECT_FALSE(arrow) << what;
    }
}

TEST_F(GuidanceMessageTest, ANewGuidanceMessageRemovesTheOneStillOnScreen) {
    A().CreateMenuText("first", {0, 1, 0}, {{{1, 1, 0}, 0}});
    eng::Ref<QM> first = A()._ClassicQuickMessageScript;
    Settle(first);
    A().CreateMenuText("second", {0, 1, 0}, {});
    eng::Ref<QM> second = A()._ClassicQuickMessageScript;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Leaving());
    EXPECT_NE(first.get(), second.get());
    Frames(20);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->QuickTM->Text, "second");
    EXPECT_EQ(DescribeQuickMessages().find("first"), std::string::npos);
}

}  // namespace
