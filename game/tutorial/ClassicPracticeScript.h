#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "game/common/AssetNames.h"

class GameObjectiveScript;
class BoxCheckerScript;
class BusyScript;
class ClassicQuickMessageScript;

// The practice guide: tips one after another as the player plays, pointing with arrows, and
// after 27 more shapes a real Classic game.
class ClassicPracticeScript : public eng::Component {
public:
    static constexpr int kLineLength = 19;
    static constexpr eng::Vec3 kTipPosition{0, 2.8f, 0};
    static constexpr eng::Vec3 kPlayButtonPosition{2, 4, 0};
    // A new tip every this many shapes after the box, the last one hands over.
    static constexpr int kShapesBetweenTips = 3;
    static constexpr int kShapesBeforeClassic = 27;

    GameObjectiveScript* _GameObjectiveScript = nullptr;
    BoxCheckerScript* _BoxCheckerScript = nullptr;
    BusyScript* _BusyScript = nullptr;
    std::string QuickMessageGO = AssetNames::Templates::QuickMessageGO;
    eng::Ref<ClassicQuickMessageScript> _ClassicQuickMessageScript;

    void Awake() override;

    static constexpr int kLastStep = 15;

    // A resumed practice game starts at the step it had reached.
    void BeginPractice(int fromStep = 1, int shapesAtThirdTip = -1);
    void CreateTutorialText(const std::string& tutorialText, eng::Vec3 DestinationVec);
    void CreateTutorialTextBIGFIRST(const std::string& tutorialText, eng::Vec3 DestinationVec);

    // For the report: the step of the sequence (1 to 15) and the shapes played at the third tip
    // (-1 before it).
    int Step() const { return step_; }
    int ShapesAtThirdTip() const { return shapesAtThirdTip_; }

private:
    eng::Routine PracticeRoutine(int from);
    // Waits until `shapes` more shapes than at the third tip have been played.
    eng::Routine AfterShapes(int shapes);
    eng::Routine WhileTipBusy();
    void Tip(const std::string& text);
    // Replaces the tip on screen with a new message that stays until the next one.
    ClassicQuickMessageScript* NewTip();
    void ArrowFromTip(eng::Vec3 at, float EulerZ);
    int ShapesPlayed() const;
    void HandOverToClassic();

    int step_ = 0;
    int shapesAtThirdTip_ = -1;
};
