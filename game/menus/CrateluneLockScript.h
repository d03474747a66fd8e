#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
class TextLabel;
}  // namespace eng

// The lock over a locked menu button: pressing the button rattles it and shows at which level
// it opens. It releases the scene's input lock once the rattle is over.
class CrateluneLockScript : public eng::Component {
public:
    static constexpr float kLabelFadeSeconds = 0.125f;
    // One pass of the frames; a forward-and-back play takes twice as long.
    static constexpr float kFirstPassSeconds = 0.125f;
    static constexpr float kSecondPassSeconds = 0.0625f;

    eng::SpriteRenderer* LockSR = nullptr;
    eng::TextLabel* LockTM = nullptr;
    bool Busy = false;

    void Awake() override;
    void SetLevel(int LevelInt);
    void Rattle();
    void FadeOut(float seconds);

    static std::string LabelFor(int LevelInt) { return "Unlocks At Level " + std::to_string(LevelInt); }

private:
    eng::Routine RattleRoutine();
};
