#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

// One music player: loops its track, fades in, can be quietened, and removes itself after fading out.
class QuickMusicScript : public eng::Component {
public:
    static constexpr float kQuietVolume = 0.45f;

    eng::AudioSource* QMAudionSource = nullptr;

    void Awake() override;
    void FadeInMusic(const eng::AudioClip* clip);
    void FadeOutMusic();
    void QuietenMusic();

private:
    eng::Routine FadeInMusicRoutine();
    eng::Routine FadeOutMusicRoutine();
};
