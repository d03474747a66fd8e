#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/persistence/GlobalScript.h"
#include "game/progression/PausePlayFromPracticeButton.h"
#include "game/tutorial/ClassicPracticeScript.h"
#include "game/tutorial/ClassicQuickMessageScript.h"
#include "game/tutorial/TutorialArrowScript.h"
#include "support/BoxFixture.h"
#include "support/TestSaveFolder.h"
#include "support/WipeFrames.h"

namespace {

using QM = ClassicQuickMessageScript;

// A practice game on a board where boxes can be laid by hand, its guide past the first tip.
class Practice : public BoxFixture {
protected:
    Practice() : BoxFixture("Practice") {
        objectives = Get<GameObjectiveScript>();
        practice = Get<ClassicPracticeScript>();
        EXPECT_NE(practice, nullptr);
        // The first tip has come in large and waits for a tap.
        EXPECT_TRUE(RunUntil([this] { return practice->Step() == 3 && Tip(); }));
        Frames(60);
    }

    QM* Tip() { return practice->_ClassicQuickMessageScript.get(); }
    bool RunUntil(const std::function<bool()>& done, int frames = 900) {
        return RunWhile([&] { return !done(); }, frames);
    }
    // The tips standing that are not on their way out.
    std::vector<QM*> StandingTips() {
        std::vector<QM*> tips;
        for (eng::Component* c : World().WithRole(eng::Component::Role::Behaviour))
            if (auto* m = dynamic_cast<QM*>(c); m && !m->Leaving() && !m->GetObject()->Destroying()) tips.push_back(m);
        return tips;
    }
    static std::vector<float> Turns(const QM& tip) {
        std::vector<float> turns;
        for (const auto& arrow : tip.TutorialArrowScripts)
            if (arrow) turns.push_back(arrow->EulerZ);
        return turns;
    }
    // Past the first tip's tap, a shape, a box and a second one.
    void ToTheThirdTip() {
        TapAt({0, 0, 0});
        ASSERT_TRUE(RunUntil([this] { return practice->Step() == 4; }));
        objectives->ShapesPlayed = 1;
        ASSERT_TRUE(RunUntil([this] { return practice->Step() == 5; }));
        FormBox(0, 0, 3, 3);
        ASSERT_TRUE(RunUntil([this] { return practice->Step() == 6; }));
        FormBox(3, 3, 3, 3);
        ASSERT_TRUE(RunUntil([this] { return practice->Step() == 7; }));
    }

    GameObjectiveScript* objectives = nullptr;
    ClassicPracticeScript* practice = nullptr;
};

TEST_F(Practice, TheFirstTipWaitsLargeWithThePlayButtonThenPointsAtTheSlots) {
    EXPECT_NE(World().FindComponent<BasicPlayFromPracticeButton>(), nullptr);
    EXPECT_EQ(World().FindComponent<BasicPlayFromPracticeButton>()->GetObject()->Position().x, 2);
    EXPECT_EQ(Tip()->Message(), "Drag the shapes\nonto the space and\ntry to make a 3 by\n3 box");
    EXPECT_TRUE(Turns(*Tip()).empty()) << "the arrows wait for the tap";
    TapAt({0, 0, 0});
    ASSERT_TRUE(RunUntil([this] { return !Tip()->Busy; }));
    EXPECT_EQ(Turns(*Tip()), (std::vector<float>{315, 0, 45}));
    EXPECT_NEAR(Tip()->GetObject()->Position().y, 2.8f, 1e-4f);
}

TEST_F(Practice, EachTipReplacesTheOneBeforeAndItsArrowsFadeWithIt) {
    TapAt({0, 0, 0});
    ASSERT_TRUE(RunUntil([this] { return !Tip()->Busy && !Tip()->TutorialArrowScripts.empty(); }));
    const eng::Ref<QM> first = Tip();
    std::vector<eng::Ref<TutorialArrowScript>> arrows(first->TutorialArrowScripts.begin(),
                                                      first->TutorialArrowScripts.end());
    objectives->ShapesPlayed = 1;
    ASSERT_TRUE(RunUntil([this] { return practice->Step() == 5; }));
    EXPECT_EQ(Tip()->Message(), "You can tap the\nshapes to rotate\nthem.");
    EXPECT_TRUE(first->Leaving());
    EXPECT_EQ(StandingTips().size(), 1u);
    Frames(30);
    EXPECT_FALSE(first);
    for (const auto& arrow : arrows) EXPECT_FALSE(arrow);
}

TEST_F(Practice, ASecondBoxBeforeTheFirstIsSmashedPassesTheThirdTipAtOnce) {
    ToTheThirdTip();
    EXPECT_EQ(practice->ShapesAtThirdTip(), 1);
    ASSERT_TRUE(RunUntil([this] { return !Tip()->Busy; }));
    EXPECT_EQ(Tip()->Message(), "great, keep playing\nmore shapes");
    EXPECT_NEAR(Tip()->QuickSR->Size.x, 4.3f, 1e-4f);
    EXPECT_NEAR(Tip()->QuickSR->Size.y, 0.9f, 1e-4f);
}

TEST_F(Practice, TheDumpShowsTheStepAndTheTip) {
    ToTheThirdTip();
    const std::string dump = eng::StateReport::Get().Write();
    EXPECT_NE(dump.find("\"practice\":{\"step\":7,\"shapesAtThirdTip\":1,\"tip\":\"great, keep playing\\u000amore "
                        "shapes\"}"),
              std::string::npos)
        << dump;
    EXPECT_EQ(dump.find("\"tower\""), std::string::npos) << "not a tower game";
}

TEST_F(Practice, TheBoxTipPointsAtTheBox) {
    TapAt({0, 0, 0});
    objectives->ShapesPlayed = 1;
    ASSERT_TRUE(RunUntil([this] { return practice->Step() == 5; }));
    BigBoxScript* box = FormBox(2, 1, 3, 3);
    ASSERT_TRUE(RunUntil([this] { return practice->Step() == 6; }));
    ASSERT_EQ(Turns(*Tip()), std::vector<float>{315});
    Frames(40);
    EXPECT_NEAR(Tip()->TutorialArrowScripts[0]->GetObject()->Position().x, box->GetObject()->Position().x, 1e-4f);
}

TEST_F(Practice, After27MoreShapesTheStatisticsAreSavedAndAClassicGameBegins) {
    ToTheThirdTip();
    std::filesystem::remove(TestSavePath());
    const int before = GlobalScript::Instance->TotalShapesPlayed;
    objectives->ShapesPlayed = 1 + 26;
    ASSERT_TRUE(RunUntil([this] { return practice->Step() == 15; }));
    ASSERT_TRUE(RunUntil([this] { return !Tip()->Busy; }));
    EXPECT_EQ(Tip()->Message().substr(0, 19), "Looks like you are\n");
    EXPECT_EQ(GlobalScript::Instance->TotalShapesPlayed, before) << "one shape short";

    objectives->ShapesPlayed = 1 + 27;
    Frames(2);
    EXPECT_EQ(GlobalScript::Instance->TotalShapesPlayed, before + 28);
    EXPECT_TRUE(std::filesystem::exists(TestSavePath()));
    EXPECT_EQ(Master::Instance->ModeSetForGame, "Classic");
    Frames(kWipeFrames + 2);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "MainGame");
    EXPECT_EQ(World().FindComponent<ClassicPracticeScript>(), nullptr) << "a real game, without the guide";
}

}  // namespace
