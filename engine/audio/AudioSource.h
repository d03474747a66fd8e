#pragma once
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace eng {

// Plays a clip on the engine's mixer. Volume and Pitch may change while it plays (a tween on
// Volume fades it); every voice it started stops with it.
class AudioSource : public Component {
public:
    const AudioClip* Clip = nullptr;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;

    // Restarts Clip from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // A separate voice that overlaps whatever else plays, at `volume` times Volume and at Pitch.
    void PlayOneShot(const AudioClip* clip, float volume);

    void Update() override;
    void OnDestroy() override;

private:
    VoiceId voice_ = 0;
    std::vector<VoiceId> oneShots_;
    float appliedVolume_ = 1;
    float appliedPitch_ = 1;
};

}  // namespace eng
