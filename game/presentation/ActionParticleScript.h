#pragma once
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

// A one-off banner: its frames play in backwards, hold, play out again, and the object goes.
class ActionParticleScript : public eng::Component {
public:
    eng::Object* ActionTrans = nullptr;
    eng::SpriteRenderer* ActionSR = nullptr;
    eng::SpriteSet ActionSprites;
    bool Busy = false;

    void Awake() override;
    // Busy until the banner has played out; a missing frame set only keeps the timing.
    void Summon(const eng::SpriteSet& actionSprites, float SummoningTime, float IdleTime);

private:
    eng::Routine SummonRoutine(float SummoningTime, float IdleTime);
};
