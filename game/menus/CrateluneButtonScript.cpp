#include "game/menus/CrateluneButtonScript.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/menus/CrateluneLockScript.h"
#include "game/presentation/Fade.h"
#include "game/presentation/SoundMaster.h"
#include "game/presentation/TweenWait.h"

namespace {

void Click(int sound) { SoundMaster::Instance().MakeUnsortedSound(sound, 1, CrateluneButtonScript::kClickVolume); }

}  // namespace

void CrateluneButtonScript::Awake() {
    ButtonTrans = GetObject();
    ButtonSR = GetComponent<eng::SpriteRenderer>();
    if (ButtonSR) BaseColour = ButtonSR->Tint;
    SetSprites();
}

void CrateluneButtonScript::Update() {
    if (TakesBackKey && eng::Input::KeyDown(eng::Key::Back)) ManuallyStartButtonDownRoutine();
}

void CrateluneButtonScript::LoadSprites(const char* spriteSetPath) {
    const eng::SpriteSet& sprites = eng::AssetStore::Get().GetSpriteSet(spriteSetPath);
    if (sprites.size() < 2) return;
    ShowSprites(sprites[0], sprites[1]);
}

void CrateluneButtonScript::ShowSprites(const eng::Sprite* up, const eng::Sprite* down) {
    ButtonUpSprite = up;
    ButtonDownSprite = down;
    if (ButtonSR) ButtonSR->Picture = ButtonUpSprite;
}

void CrateluneButtonScript::ReleaseInputLock() { CrateluneBusyScript::Instance().Busy = false; }

void CrateluneButtonScript::PlayActionSound() { SoundMaster::Instance().MakeUnsortedSound(kActionSound, 1, 1); }

void CrateluneButtonScript::OnPointerDown() { ManuallyStartButtonDownRoutine(); }

void CrateluneButtonScript::ManuallyStartButtonDownRoutine() {
    if (!Busy) StartRoutine(PressRoutine());
}

void CrateluneButtonScript::OnPointerExit() {
    if (ButtonDown) StartRoutine(LeaveRoutine());
}

// Held until the finger lifts, wherever it lifts; only a press that never left the button acts.
eng::Routine CrateluneButtonScript::PressRoutine() {
    ButtonDown = true;
    if (ButtonSR && ButtonDownSprite) ButtonSR->Picture = ButtonDownSprite;
    ButtonDownEffect();
    Click(kPressSound);
    while (eng::Input::PointerHeld() && ButtonDown) co_await eng::NextFrame();
    Click(kReleaseSound);
    if (ButtonSR && ButtonUpSprite) ButtonSR->Picture = ButtonUpSprite;
    CrateluneBusyScript& lock = CrateluneBusyScript::Instance();
    if (ButtonDown && !lock.Busy) {
        lock.Busy = true;
        if (!Locked)
            Activate();
        else if (_CrateluneLockScript)
            _CrateluneLockScript->Rattle();
        else
            lock.Busy = false;
    }
    ButtonDown = false;
}

eng::Routine CrateluneButtonScript::LeaveRoutine() {
    co_await eng::NextFrame();
    ButtonDown = false;
}

void CrateluneButtonScript::Summon(eng::Color baseColour, float ScaleFloat) {
    BaseColour = baseColour;
    Summon(ScaleFloat);
}

void CrateluneButtonScript::Summon(float ScaleFloat) {
    if (ButtonSR) ButtonSR->Tint = BaseColour;
    StartRoutine(SummonRoutine(ScaleFloat));
}

eng::Routine CrateluneButtonScript::SummonRoutine(float ScaleFloat) {
    Busy = true;
    Summoning = true;
    ButtonTrans->LocalScale = {0, 0, 0};
    FadeTextIn();
    co_await WhileTweenRuns(Mover::Instance().BoinkToSize(ButtonTrans, {ScaleFloat, ScaleFloat, ScaleFloat},
                                                          kSummonSeconds, kSummonAmplification, kSummonFirstBounce));
    ExtraStuffAfterSummon();
    if (StayBusy)
        StayBusy = false;
    else
        Busy = false;
    Summoning = false;
}

void CrateluneButtonScript::FadeOutSlow() { StartRoutine(FadeOutRoutine(kSlowFadeSeconds, true)); }

void CrateluneButtonScript::FadeOutQuick(bool AndDestroy) {
    StartRoutine(FadeOutRoutine(kQuickFadeSeconds, AndDestroy));
}

eng::Routine CrateluneButtonScript::FadeOutRoutine(float seconds, bool AndDestroy) {
    Busy = true;
    const int fade = ButtonSR ? FadeSprite(ButtonSR, kClearColour, seconds) : -1;
    Mover::Instance().GrowToSize(ButtonTrans, {kFadeOutScale, kFadeOutScale, kFadeOutScale}, seconds);
    // The lock is the button's own, so it goes with it.
    if (_CrateluneLockScript) _CrateluneLockScript->FadeOut(seconds);
    FadeExtraStuffOut();
    co_await WhileTweenRuns(fade);
    Busy = false;
    if (!AndDestroy) co_return;
    co_await eng::NextFrame();
    eng::Destroy(GetObject());
}

void CrateluneButtonScript::CreateLockGO(int LevelInt) {
    eng::Object* lock = eng::Templates::Create(AssetNames::Templates::LockGO, ButtonTrans);
    lock->LocalPosition = {};
    _CrateluneLockScript = lock->GetComponent<CrateluneLockScript>();
    if (_CrateluneLockScript) _CrateluneLockScript->SetLevel(LevelInt);
    Locked = true;
}
