#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "game/common/AssetNames.h"

class SkillScalerScript;
class NextShapeCreatorScript;
class BusyScript;
class SelectabilityGuruScript;
class BoxCheckerScript;
class TutorialHandScript;
class ClassicQuickMessageScript;

// The two scripted tutorials: each waits for the player's moves on the tutorial tower and, until
// they come, has the hand act the next one out; "Tutorial01" also explains with texts.
class TutorialRoutineScript : public eng::Component {
public:
    // Where a tutorial text stands, and the grid space the shapes go into.
    static constexpr eng::Vec3 kTextPosition{0, 2.8f, 0};
    static constexpr int kTargetX = 2, kTargetY = 2;
    static constexpr int kFirstShape = 30, kSecondShape = 32;
    static constexpr int kBeltBoxesLeftForLastText = 3;
    static constexpr const char* kWelcomeText =
        "Welcome To the     \ntutorial,Drag the  \nshape into         \nthe space";
    static constexpr const char* kSmashText =
        "Try to construct   \nbig boxes like this\nand tap them to    \nSmash them!";
    static constexpr const char* kRotateText = "Tap the shape to   \nrotate, then drag  \nit into place      \n";
    static constexpr const char* kNoMovesText =
        "If there are no    \nmoves to make then \nthe boxes drop     \nautomatically";

    SkillScalerScript* _SkillScalerScript = nullptr;
    NextShapeCreatorScript* _NextShapeCreatorScript = nullptr;
    BusyScript* _BusyScript = nullptr;
    SelectabilityGuruScript* _SelectabilityGuruScript = nullptr;
    BoxCheckerScript* _BoxCheckerScript = nullptr;
    std::string QuickMessageGO = AssetNames::Templates::QuickMessageGO;
    std::string TutorialHandGO = AssetNames::Templates::TutorialHandGO;
    eng::Ref<TutorialHandScript> _TutorialHandScript;
    eng::Ref<ClassicQuickMessageScript> _ClassicQuickMessageScript;

    void Awake() override;

    void Tutorial00();
    void Tutorial01();
    void CreateTutorialText(const std::string& tutorialText, eng::Vec3 DestinationVec);

    // For the report: which tutorial runs ("" before one starts) and its step (0 once it ended).
    const std::string& Running() const { return running_; }
    int Step() const { return step_; }

private:
    using Gesture = std::function<void(TutorialHandScript&)>;

    eng::Routine Tutorial00Routine();
    eng::Routine Tutorial01Routine();
    // Steps 1 to 6, shared by both tutorials; `texts` shows the explanations of "Tutorial01".
    eng::Routine FirstStepsRoutine(bool texts);
    // Shows the gesture, and again each time the hand has gone, until `done` holds.
    eng::Routine HintUntil(Gesture gesture, std::function<bool()> done);
    eng::Routine SmashHintRoutine();
    eng::Routine RotateOrDragRoutine(bool texts);
    eng::Routine DropButtonRoutine();

    void ShowHand(const Gesture& gesture);
    void RemoveHand();
    eng::Vec3 TargetSpace() const;
    eng::Vec3 MiddleShapeHome() const;
    bool MiddleShapeIs(int reference) const;
    bool MiddleShapeFitsAsItIs() const;
    bool BoxStands() const;
    bool Busy() const;

    std::string running_;
    int step_ = 0;
};
