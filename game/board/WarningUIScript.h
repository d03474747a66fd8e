#pragma once
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

class SkillScalerScript;

// The sign on the belt that flashes faster the closer the belt is to overflowing.
class WarningUIScript : public eng::Component {
public:
    eng::SpriteRenderer* WarningSR = nullptr;
    eng::SpriteSet WarningSprites;
    eng::Ref<SkillScalerScript> _SkillScalerScript;
    bool Alarming = false;
    int WarningLevel = 0;  // 0 hidden, 3 when the belt is one box past its capacity

    void Awake() override;

    void SetScripts(SkillScalerScript* skillScalerScript) { _SkillScalerScript = skillScalerScript; }
    void SetWarning(int NumberOfBoxes);

private:
    eng::Routine FlashRoutine();
    bool flashing_ = false;
};
