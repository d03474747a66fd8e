#include "game/presentation/QuickMusicScript.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
// Either fade takes half a second.
constexpr float kFadeRate = 2;
}  // namespace

void QuickMusicScript::Awake() { QMAudionSource = GetComponent<eng::AudioSource>(); }

void QuickMusicScript::FadeInMusic(const eng::AudioClip* clip) {
    QMAudionSource->Clip = clip;
    StopAllRoutines();
    StartRoutine(FadeInMusicRoutine());
}

void QuickMusicScript::FadeOutMusic() {
    StopAllRoutines();
    StartRoutine(FadeOutMusicRoutine());
}

void QuickMusicScript::QuietenMusic() {
    // A fade-in still under way would undo the drop on its next step.
    StopAllRoutines();
    QMAudionSource->Volume = kQuietVolume;
}

eng::Routine QuickMusicScript::FadeInMusicRoutine() {
    const float startVolume = QMAudionSource->Volume;
    QMAudionSource->Volume = 0;
    QMAudionSource->Play();
    for (float t = 0; t < 1; t += kFadeRate * eng::Time::DeltaTime()) {
        QMAudionSource->Volume = t * startVolume;
        co_await eng::NextFrame();
    }
    QMAudionSource->Volume = 1;
}

eng::Routine QuickMusicScript::FadeOutMusicRoutine() {
    const float startVolume = QMAudionSource->Volume;
    for (float t = 1; t > 0; t -= kFadeRate * eng::Time::DeltaTime()) {
        QMAudionSource->Volume = t * startVolume;
        co_await eng::NextFrame();
    }
    eng::Destroy(GetObject());
}
