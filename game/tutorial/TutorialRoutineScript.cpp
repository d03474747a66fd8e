#include "game/tutorial/TutorialRoutineScript.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/board/BoxDownButtonScript.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/common/GridGeometry.h"
#include "game/common/Modes.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BusyScript.h"
#include "game/setup/UIKeeperScript.h"
#include "game/tutorial/ClassicQuickMessageScript.h"
#include "game/tutorial/TutorialHandScript.h"

namespace {
constexpr eng::Vec3 kMessageStart{-5, -5, 0};
constexpr int kMiddleSlot = 1;
}  // namespace

void TutorialRoutineScript::Awake() {
    _SkillScalerScript = GetComponent<SkillScalerScript>();
    _NextShapeCreatorScript = GetComponent<NextShapeCreatorScript>();
    _BusyScript = GetComponent<BusyScript>();
    _SelectabilityGuruScript = GetComponent<SelectabilityGuruScript>();
    _BoxCheckerScript = GetComponent<BoxCheckerScript>();
}

void TutorialRoutineScript::Tutorial00() {
    running_ = std::string(Modes::Tutorial00);
    StartRoutine(Tutorial00Routine());
}

void TutorialRoutineScript::Tutorial01() {
    running_ = std::string(Modes::Tutorial01);
    StartRoutine(Tutorial01Routine());
}

void TutorialRoutineScript::CreateTutorialText(const std::string& tutorialText, eng::Vec3 DestinationVec) {
    // A text the player has not touched away yet makes room: two in one place cannot be read.
    if (ClassicQuickMessageScript* last = _ClassicQuickMessageScript.get()) last->ManuallyDestroy();
    ClassicQuickMessageScript* message = ClassicQuickMessageScript::CreateFrom(QuickMessageGO, kMessageStart);
    if (!message) return;
    message->CreateMessageAtSetPoint(tutorialText, DestinationVec, true);
    _ClassicQuickMessageScript = message;
}

eng::Vec3 TutorialRoutineScript::TargetSpace() const {
    const EmptySpaceScript* space = _SelectabilityGuruScript->EmptySpaceSczs[kTargetX][kTargetY].get();
    return space ? space->GetObject()->Position() : Grid::SpacePosition(kTargetX, kTargetY);
}

eng::Vec3 TutorialRoutineScript::MiddleShapeHome() const {
    const PlayableShapeScript* shape = _NextShapeCreatorScript->_PlayableShapeScripts[kMiddleSlot].get();
    return shape ? shape->GetReturningVec() : _NextShapeCreatorScript->NextShapePlacementVecs[kMiddleSlot];
}

bool TutorialRoutineScript::MiddleShapeIs(int reference) const {
    return _NextShapeCreatorScript->GetShapeReference(kMiddleSlot) == reference;
}

// Turned so that its first column holds two tiles at the bottom, the shape drops straight in.
bool TutorialRoutineScript::MiddleShapeFitsAsItIs() const {
    const PlayableShapeScript* shape = _NextShapeCreatorScript->_PlayableShapeScripts[kMiddleSlot].get();
    if (!shape) return false;
    const ShapeGrid& cells = shape->OccupiedBools;
    return cells.Width() > 0 && cells.Height() > 1 && cells.At(0, 0) && cells.At(0, 1);
}

bool TutorialRoutineScript::BoxStands() const { return !_BoxCheckerScript->BigBoxList.empty(); }

bool TutorialRoutineScript::Busy() const { return _BusyScript->BUSY; }

void TutorialRoutineScript::ShowHand(const Gesture& gesture) {
    RemoveHand();
    auto* hand = eng::Templates::Create(TutorialHandGO, eng::Vec3{}, nullptr)->GetComponent<TutorialHandScript>();
    if (!hand) return;
    _TutorialHandScript = hand;
    gesture(*hand);
}

void TutorialRoutineScript::RemoveHand() {
    if (TutorialHandScript* hand = _TutorialHandScript.get()) eng::Destroy(hand->GetObject());
    _TutorialHandScript.Reset();
}

eng::Routine TutorialRoutineScript::HintUntil(Gesture gesture, std::function<bool()> done) {
    while (!done()) {
        if (!_TutorialHandScript) ShowHand(gesture);
        co_await eng::NextFrame();
    }
    RemoveHand();
}

eng::Routine TutorialRoutineScript::SmashHintRoutine() {
    const eng::Vec3 target = TargetSpace();
    co_await HintUntil([target](TutorialHandScript& hand) { hand.DoubleTap(target); }, [this] { return !BoxStands(); });
}

eng::Routine TutorialRoutineScript::FirstStepsRoutine(bool texts) {
    step_ = 1;
    co_await eng::WaitUntil([this] { return _SkillScalerScript->GameInMotion; });
    co_await eng::WaitUntil([this] { return MiddleShapeIs(kFirstShape); });

    step_ = 2;
    if (texts) CreateTutorialText(kWelcomeText, kTextPosition);
    const eng::Vec3 home = MiddleShapeHome(), target = TargetSpace();
    co_await HintUntil([home, target](TutorialHandScript& hand) { hand.BeginDragging(home, target); },
                       [this] { return Busy(); });
    co_await eng::WaitWhile([this] { return Busy(); });

    step_ = 3;
    if (texts) CreateTutorialText(kSmashText, kTextPosition);
    co_await SmashHintRoutine();

    step_ = 4;
    co_await eng::WaitUntil([this] { return MiddleShapeIs(kSecondShape); });
    co_await eng::WaitWhile([this] { return Busy(); });

    step_ = 5;
    co_await RotateOrDragRoutine(texts);

    step_ = 6;
    RemoveHand();
    co_await eng::WaitWhile([this] { return Busy(); });
    co_await SmashHintRoutine();
}

// Until a box stands: a drag once the shape is turned to fit, a tap to turn it otherwise; the
// hand changes gesture as soon as the shape does.
eng::Routine TutorialRoutineScript::RotateOrDragRoutine(bool texts) {
    bool textShown = false, wantDrag = false;
    while (!BoxStands()) {
        const bool fits = MiddleShapeFitsAsItIs();
        if (fits != wantDrag) RemoveHand();
        wantDrag = fits;
        if (!_TutorialHandScript && _NextShapeCreatorScript->_PlayableShapeScripts[kMiddleSlot]) {
            const eng::Vec3 home = MiddleShapeHome(), target = TargetSpace();
            if (wantDrag)
                ShowHand([home, target](TutorialHandScript& hand) { hand.BeginDragging(home, target); });
            else
                ShowHand([home](TutorialHandScript& hand) { hand.SingleTap(home); });
            if (texts && !wantDrag && !textShown) {
                CreateTutorialText(kRotateText, kTextPosition);
                textShown = true;
            }
        }
        co_await eng::NextFrame();
    }
}

eng::Routine TutorialRoutineScript::DropButtonRoutine() {
    step_ = 7;
    const UIKeeperScript* keeper = GetComponent<UIKeeperScript>();
    const eng::Ref<BoxDownButtonScript> button = keeper ? keeper->_BoxDownButtonScript : nullptr;
    if (!button) co_return;
    const eng::Vec3 at = UIKeeperScript::kBoxDownButtonPosition;
    co_await eng::WaitUntil([&button] { return !button || button->FlashingRed; });
    co_await HintUntil([at](TutorialHandScript& hand) { hand.SingleTap(at); },
                       [&button] { return !button || !button->FlashingRed; });
}

eng::Routine TutorialRoutineScript::Tutorial00Routine() {
    co_await FirstStepsRoutine(false);
    co_await DropButtonRoutine();
    step_ = 0;
}

eng::Routine TutorialRoutineScript::Tutorial01Routine() {
    co_await FirstStepsRoutine(true);
    step_ = 7;
    CreateTutorialText(kNoMovesText, kTextPosition);
    co_await eng::WaitUntil([this] {
        const UIKeeperScript* keeper = GetComponent<UIKeeperScript>();
        const ConveyorBeltScript* belt = keeper ? keeper->_ConveyorBeltScript.get() : nullptr;
        return !belt || belt->BoxCount() <= kBeltBoxesLeftForLastText;
    });
    CreateTutorialText(kNoMovesText, kTextPosition);
    step_ = 0;
}
