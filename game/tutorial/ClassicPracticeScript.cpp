#include "game/tutorial/ClassicPracticeScript.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/achievements/GameObjectiveScript.h"
#include "game/boxes/BigBoxScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/common/Modes.h"
#include "game/persistence/DataScript.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/setup/BusyScript.h"
#include "game/setup/Master.h"
#include "game/tutorial/ClassicQuickMessageScript.h"

namespace {

constexpr eng::Vec3 kMessageStart{-5, -5, 0};
// Under the three slots, each arrow turned towards its slot; at the play button's left.
constexpr float kSlotArrowY = -4.25f;
constexpr eng::Vec3 kPlayArrow{1.3f, 4, 0};
constexpr float kTowardsPlay = 270;
constexpr float kTowardsBox = 315;
constexpr float kTowardsBelt = 135;

// The tips that follow the third, each kShapesBetweenTips shapes after the one before; the
// arrow, when there is one, goes out once the tip has arrived.
struct LaterTip {
    const char* text;
    bool arrow;
    eng::Vec3 at;
    float eulerZ;
};
const LaterTip kLaterTips[] = {
    {"You can make bigger boxes by adding to the existing box for more points", false, {}, 0},
    {"The Up coming shapes are held in the boxes on The conveyor belt at the bottom, if this gets full then its "
     "game over",
     true,
     {2, kSlotArrowY, 0},
     kTowardsBelt},
    {"Tap here when you are ready to play or stick around for more useful information", true, kPlayArrow, kTowardsPlay},
    {"The numbers on the tiles tell you how many points they are worth when you make a box with them", false, {}, 0},
    {"If the three shapes at the bottom are all the same, they combine together and are worth more points",
     false,
     {},
     0},
    {"The bigger the box, the bigger the score multiplier", false, {}, 0},
    {"If you get a box that is 5 by 5 or bigger, it will clear some of you boxes from the conveyor belt and add a "
     "special shape!",
     false,
     {},
     0},
    {"Looks like you are ready to play the game for real. tap here when you are ready", true, kPlayArrow, kTowardsPlay},
};

}  // namespace

void ClassicPracticeScript::Awake() {
    _GameObjectiveScript = GetComponent<GameObjectiveScript>();
    _BoxCheckerScript = GetComponent<BoxCheckerScript>();
    _BusyScript = GetComponent<BusyScript>();
}

void ClassicPracticeScript::BeginPractice(int fromStep, int shapesAtThirdTip) {
    shapesAtThirdTip_ = shapesAtThirdTip;
    StartRoutine(PracticeRoutine(std::clamp(fromStep, 1, kLastStep)));
}

ClassicQuickMessageScript* ClassicPracticeScript::NewTip() {
    if (ClassicQuickMessageScript* old = _ClassicQuickMessageScript.get()) old->ManuallyDestroy();
    ClassicQuickMessageScript* message = ClassicQuickMessageScript::CreateFrom(QuickMessageGO, kMessageStart);
    _ClassicQuickMessageScript = message;
    return message;
}

void ClassicPracticeScript::CreateTutorialText(const std::string& tutorialText, eng::Vec3 DestinationVec) {
    if (ClassicQuickMessageScript* message = NewTip())
        message->CreateMessageAtSetPoint(tutorialText, DestinationVec, false);
}

void ClassicPracticeScript::CreateTutorialTextBIGFIRST(const std::string& tutorialText, eng::Vec3 DestinationVec) {
    if (ClassicQuickMessageScript* message = NewTip())
        message->CreateMessageAtSetPointBIGFIRST(tutorialText, DestinationVec, false);
}

void ClassicPracticeScript::Tip(const std::string& text) {
    CreateTutorialText(Master::FixStringLineLength(text, kLineLength), kTipPosition);
}

void ClassicPracticeScript::ArrowFromTip(eng::Vec3 at, float EulerZ) {
    if (ClassicQuickMessageScript* message = _ClassicQuickMessageScript.get()) message->AddArrow(at, EulerZ);
}

int ClassicPracticeScript::ShapesPlayed() const { return _GameObjectiveScript->GetShapesPlayed(); }

eng::Routine ClassicPracticeScript::WhileTipBusy() {
    while (_ClassicQuickMessageScript && _ClassicQuickMessageScript->Busy) co_await eng::NextFrame();
}

eng::Routine ClassicPracticeScript::AfterShapes(int shapes) {
    while (ShapesPlayed() - shapesAtThirdTip_ < shapes) co_await eng::NextFrame();
}

// A resumed guide (from > 1) skips the waits of the steps already done and puts back only the
// tip that stood: step N waits for its moment, then shows the tip that stands during step N + 1.
eng::Routine ClassicPracticeScript::PracticeRoutine(int from) {
    const auto waits = [from](int step) { return step >= from; };
    const auto shows = [from](int step) { return step + 1 >= from; };
    step_ = 1;
    co_await eng::WaitWhile([this] { return _BusyScript->BUSY; });

    step_ = 2;
    eng::Templates::Create(AssetNames::Templates::PlayFromPracticeGO, kPlayButtonPosition, nullptr);

    step_ = 3;
    if (shows(3)) {
        CreateTutorialTextBIGFIRST(
            Master::FixStringLineLength("Drag the shapes onto the space and try to make a 3 by 3 box", kLineLength),
            kTipPosition);
        co_await WhileTipBusy();
        ArrowFromTip({-2, kSlotArrowY, 0}, 315);
        ArrowFromTip({0, kSlotArrowY, 0}, 0);
        ArrowFromTip({2, kSlotArrowY, 0}, 45);
    }

    step_ = 4;
    if (waits(4)) co_await eng::WaitUntil([this] { return ShapesPlayed() >= 1; });
    if (shows(4)) Tip("You can tap the shapes to rotate them.");

    step_ = 5;
    if (waits(5)) co_await eng::WaitUntil([this] { return !_BoxCheckerScript->BigBoxList.empty(); });
    if (shows(5)) {
        Tip("Nice going, you can tap the box to break it and score points!");
        co_await WhileTipBusy();
        if (!_BoxCheckerScript->BigBoxList.empty())
            if (const BigBoxScript* box = _BoxCheckerScript->BigBoxList.front().get())
                ArrowFromTip(box->GetObject()->Position(), kTowardsBox);
    }

    step_ = 6;
    if (waits(6)) {
        co_await eng::WaitUntil([this] { return _BoxCheckerScript->BigBoxList.size() != 1; });
        shapesAtThirdTip_ = ShapesPlayed();
    }
    if (shows(6)) Tip("great, keep playing more shapes");

    int after = 0;
    for (const LaterTip& tip : kLaterTips) {
        ++step_;
        after += kShapesBetweenTips;
        if (waits(step_)) co_await AfterShapes(after);
        if (!shows(step_)) continue;
        Tip(tip.text);
        if (!tip.arrow) continue;
        co_await WhileTipBusy();
        ArrowFromTip(tip.at, tip.eulerZ);
    }

    step_ = kLastStep;
    co_await AfterShapes(kShapesBeforeClassic);
    HandOverToClassic();
}

void ClassicPracticeScript::HandOverToClassic() {
    _GameObjectiveScript->AddReleventStatsToGlobal();
    if (DataScript::Instance) DataScript::Instance->SaveGame();
    if (Master::Instance) Master::Instance->ModeSetForGame = std::string(Modes::Classic);
    ScreenTransitionMasterScript::Instance().ChangeScene("MainGame");
}
