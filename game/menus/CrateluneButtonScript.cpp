#include "game/menus/CrateluneButtonScript.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menus/CrateluneBusyScript.h"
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

void CrateluneButtonScript::LoadSprites(const char* spriteSetPath) {
    const eng::SpriteSet& sprites = eng::AssetStore::Get().GetSpriteSet(spriteSetPath);
    if (sprites.size() < 2) return;
    ButtonUpSprite = sprites[0];
    ButtonDownSprite = sprites[1];
    if (ButtonSR) ButtonSR->Picture = ButtonUpSprite;
}

void CrateluneButtonScript::OnPointerDown() {
    if (!Busy) StartRoutine(PressRoutine());
}

void CrateluneButtonScript::OnPointerExit() {
    if (ButtonDown) StartRoutine(LeaveRoutine());
}

// Held until the finger lifts, wherever it lifts; only a press that never left the button acts.
eng::Routine CrateluneButtonScript::PressRoutine() {
    ButtonDown = true;
    if (ButtonSR) ButtonSR->Picture = ButtonDownSprite;
    Click(kPressSound);
    while (eng::Input::PointerHeld() && ButtonDown) co_await eng::NextFrame();
    Click(kReleaseSound);
    if (ButtonSR) ButtonSR->Picture = ButtonUpSprite;
    CrateluneBusyScript& lock = CrateluneBusyScript::Instance();
    if (ButtonDown && !lock.Busy) {
        lock.Busy = true;
        Activate();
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
    co_await WhileTweenRuns(
        Mover::Instance().BoinkToSize(ButtonTrans, {ScaleFloat, ScaleFloat, ScaleFloat}, kSummonSeconds, 1.25f, 0.75f));
    Busy = false;
    Summoning = false;
}
