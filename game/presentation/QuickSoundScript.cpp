#include "game/presentation/QuickSoundScript.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

void QuickSoundScript::Awake() { _AudioSource = GetComponent<eng::AudioSource>(); }

void QuickSoundScript::PlaySound(const eng::AudioClip* clip, float Pitch, float Volume) {
    _AudioSource->Clip = clip;
    _AudioSource->Pitch = Pitch;
    _AudioSource->Volume = Volume;
    _AudioSource->Play();
    StartRoutine(RemoveWhenSilentRoutine());
}

eng::Routine QuickSoundScript::RemoveWhenSilentRoutine() {
    while (_AudioSource->IsPlaying()) co_await eng::NextFrame();
    eng::Destroy(GetObject());
}
