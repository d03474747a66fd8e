#pragma once
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace eng {
class SpriteRenderer;
class TextLabel;
}  // namespace eng
class GameObjectiveScript;

// The objective-complete box: a panel with its message that drops in, ticks its tick box and
// shrinks away, then tells its owner it has gone.
class ObjectiveCompleteScript : public eng::Component {
public:
    static constexpr const char* kTickBoxName = "TickBox";
    // Where every box drops in from: above the top of the screen.
    static constexpr eng::Vec3 kEntryPosition{0, 7, 10};

    eng::Object* ObjectiveCompleteTrans = nullptr;
    eng::SpriteRenderer* ObjectiveCompleteSR = nullptr;
    eng::Object* TickBoxTrans = nullptr;
    eng::SpriteRenderer* TickBoxSR = nullptr;
    eng::SpriteSet TickBoxSprites;  // [0] is the empty box
    eng::Ref<GameObjectiveScript> _GameObjectiveScript;
    eng::TextLabel* AchievementTM = nullptr;

    void Awake() override;
    void SummonOCBox(const std::string& AchievementString, eng::Vec3 TargetVec,
                     GameObjectiveScript* gameObjectiveScript);

private:
    eng::Routine SummonOCBoxRoutine(std::string AchievementString, eng::Vec3 TargetVec);
};
