#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "game/common/AssetNames.h"

namespace eng {
class Object;
class SpriteRenderer;
class TextLabel;
}  // namespace eng
class TutorialArrowScript;

// A speech box of guidance: it flies in sized to its text, may carry arrows, and goes either on
// the first touch after it has arrived (one-touch messages) or when its owner removes it.
class ClassicQuickMessageScript : public eng::Component {
public:
    // Where every message comes from: below the bottom of the screen.
    static constexpr eng::Vec3 kEntryPosition{0, -10, 0};
    // Where a message shown large first waits for its tap, and how big its box is there.
    static constexpr eng::Vec3 kBigPosition{0, 0, 0};
    static constexpr eng::Vec2 kBigBoxSize{5, 10};
    static constexpr const char* kTapToContinue = "\n\n[Tap to continue]";
    // One character and one line of text take this much box; the margins add kBoxMargin.
    static constexpr float kBoxPerCharacter = 0.2f;
    static constexpr float kBoxMargin = 0.5f;

    eng::Object* QuickTrans = nullptr;
    eng::SpriteRenderer* QuickSR = nullptr;
    eng::TextLabel* QuickTM = nullptr;
    std::vector<eng::Ref<TutorialArrowScript>> TutorialArrowScripts;
    std::string ArrowGO = AssetNames::Templates::ArrowGO;
    bool Busy = false;

    // The big box's text grows at most this much over its usual size.
    static constexpr float kMostBigTextScale = 2.5f;

    // (0.2 W + 0.5, 0.2 L + 0.5): W the longest line in characters, L the number of lines.
    static eng::Vec2 BoxSizeFor(std::string_view text);
    // How much larger than `label` draws it now `text` can be drawn and still fit a box of `box`
    // between its margins (never less than 1, at most kMostBigTextScale).
    static float TextScaleToFill(const eng::TextLabel& label, std::string_view text, eng::Vec2 box);
    // A new message from that template at `at`, or null where the scene cannot animate one (it
    // has no tween or flip-book service).
    static ClassicQuickMessageScript* CreateFrom(const std::string& templatePath, eng::Vec3 at);

    void Awake() override;

    void CreateMessageAtSetPoint(const std::string& MessageString, eng::Vec3 DestinationVec, bool OneClickDestroy);
    void CreateMessageAtSetPointBIGFIRST(const std::string& MessageString, eng::Vec3 DestinationVec,
                                         bool OneClickDestroy);
    void AddArrow(eng::Vec3 DestinationVec, float EulerZ);
    void ManuallyDestroy();
    void FadeAwayArrows();

    // The text it was given (without the tap prompt); whether it has landed where it was sent
    // (and stopped being Busy); whether it is on its way out.
    const std::string& Message() const { return message_; }
    bool Arrived() const { return arrived_; }
    bool Leaving() const { return leaving_; }

private:
    void Show(eng::Routine routine);
    void Place(const std::string& text, eng::Vec2 boxSize);
    eng::Routine FlyInRoutine(eng::Vec3 DestinationVec);
    void Land();
    eng::Routine CreateMessageRoutine(eng::Vec3 DestinationVec, bool OneClickDestroy);
    eng::Routine CreateMessageBIGFIRSTRoutine(eng::Vec3 DestinationVec, bool OneClickDestroy);
    eng::Routine ResizeBoxRoutine(eng::Vec2 from, eng::Vec2 to);
    eng::Routine RemoveOnTouchRoutine();
    eng::Routine ManuallyDestroyRoutine();
    // Tweens of this message still running: stopped when it leaves before it has arrived.
    void StopOwnTweens();

    std::string message_;
    float textSize_ = 0;  // the label's usual size
    eng::RoutineId showRoutine_ = 0;
    std::vector<int> tweens_;
    bool arrived_ = false;
    bool leaving_ = false;
};
