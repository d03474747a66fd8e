#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

// A one-shot sound object: plays one clip and removes itself once the clip has ended.
class QuickSoundScript : public eng::Component {
public:
    eng::AudioSource* _AudioSource = nullptr;

    void Awake() override;
    void PlaySound(const eng::AudioClip* clip, float Pitch, float Volume);

private:
    eng::Routine RemoveWhenSilentRoutine();
};
