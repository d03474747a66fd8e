#pragma once
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"

class SkillScalerScript;

// The three words that open play: LETS, BOX, CLOSE, one after another.
class LetsBoxOpenerScript : public eng::Component {
public:
    static constexpr int kWordCount = 3;

    eng::Ref<SkillScalerScript> _SkillScalerScript;
    eng::Object* LetsBoxTrans = nullptr;
    eng::SpriteRenderer* LetsBoxSR = nullptr;
    eng::SpriteSet SpritesLets;
    eng::SpriteSet SpritesBox;
    eng::SpriteSet SpritesClose;
    // One burst per word.
    static constexpr const char* LetsBoxPEs[kWordCount] = {AssetNames::Templates::LetsPE, AssetNames::Templates::BoxPE,
                                                           AssetNames::Templates::ClosePE};
    bool Busy = false;

    void Awake() override;
    // Plays the opener; Busy until it has finished.
    void Opener(SkillScalerScript* skillScalerScript);

private:
    eng::Routine OpenerRoutine();
};
