#include "game/presentation/ActionParticleScript.h"

#include <cstddef>

#include "engine/core/World.h"
#include "game/presentation/Flickbook.h"

void ActionParticleScript::Awake() {
    ActionTrans = GetObject();
    ActionSR = GetComponent<eng::SpriteRenderer>();
}

void ActionParticleScript::Summon(const eng::SpriteSet& actionSprites, float SummoningTime, float IdleTime) {
    ActionSprites = actionSprites;
    StartRoutine(SummonRoutine(SummoningTime, IdleTime));
}

eng::Routine ActionParticleScript::SummonRoutine(float SummoningTime, float IdleTime) {
    Busy = true;
    const eng::Sprite* firstFrame = ActionSprites.empty() ? nullptr : ActionSprites.front();
    const int in = Flickbook::Instance().PlayBackwardsOnce(ActionSR, ActionSprites, firstFrame, SummoningTime, true);
    co_await eng::WaitWhile([in] { return Flickbook::Instance().Playing(in); });
    // No hold at all reverses in the very frame the frames ran out.
    if (IdleTime > 0) co_await eng::WaitSeconds(IdleTime);
    // It leaves on its last frame: the banner at rest would flash up again before it goes.
    const int out = Flickbook::Instance().PlayForwardOnce(ActionSR, ActionSprites, nullptr, SummoningTime, true);
    co_await eng::WaitWhile([out] { return Flickbook::Instance().Playing(out); });
    Busy = false;
    eng::Destroy(ActionTrans);
}
