#include "game/menus/CrateluneLockScript.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/common/AssetNames.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/presentation/Fade.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/TweenWait.h"

void CrateluneLockScript::Awake() {
    LockSR = GetComponent<eng::SpriteRenderer>();
    LockTM = GetObject()->GetComponentInChildren<eng::TextLabel>();
    if (LockTM) LockTM->Colour = kClearColour;
}

void CrateluneLockScript::SetLevel(int LevelInt) {
    if (LockTM) LockTM->Text = LabelFor(LevelInt);
}

void CrateluneLockScript::Rattle() { StartRoutine(RattleRoutine()); }

void CrateluneLockScript::FadeOut(float seconds) {
    if (LockSR) FadeSprite(LockSR, kClearColour, seconds);
    if (LockTM) FadeText(LockTM, kClearColour, seconds);
}

eng::Routine CrateluneLockScript::RattleRoutine() {
    Busy = true;
    if (LockTM) FadeText(LockTM, eng::Color::White(), kLabelFadeSeconds);
    if (LockSR) {
        const eng::SpriteSet& frames = eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::LockSprites);
        const eng::Sprite* rest = frames.empty() ? nullptr : frames[0];
        for (float pass : {kFirstPassSeconds, kSecondPassSeconds}) {
            const int shake = Flickbook::Instance().PlayPingPongOnce(LockSR, frames, rest, pass, true);
            co_await eng::WaitWhile([shake] { return Flickbook::Instance().Playing(shake); });
        }
    }
    if (LockTM) co_await WhileTweenRuns(FadeText(LockTM, kClearColour, kLabelFadeSeconds));
    CrateluneBusyScript::Instance().Busy = false;
    Busy = false;
}
