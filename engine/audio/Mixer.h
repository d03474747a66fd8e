#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipStream.h"

namespace eng {

using VoiceId = std::uint32_t;

// Our own mixer: every playing clip is a voice with its volume and pitch (pitch resamples, so a
// pitch of 2 plays an octave up in half the time). The game thread starts and changes voices; the
// platform's audio thread pulls mixed stereo frames. Voice ids are never reused. A streamed clip
// gets its own window on its source per voice, so only what plays is decoded.
class Mixer {
public:
    static constexpr int kOutputRate = 44100;

    VoiceId Play(const AudioClip* clip, float volume, float pitch, bool loop);
    // Opens a streamed clip's file now (at a scene's load), so that its next voice opens
    // nothing. A few are kept at most; the longest kept goes first.
    void Prepare(const AudioClip* clip);
    static constexpr std::size_t kSpareStreams = 6;
    // While silent (a simulation, where nothing is heard) voices only keep time: a streamed clip
    // opens and decodes nothing, and mixes as silence for as long as it plays.
    void SetSilent(bool on) { silent_ = on; }
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);
    // A stopped streamed voice leaves its stream kept as Prepare keeps one, for the clip's next voice.
    void Stop(VoiceId id);
    void StopAll();
    bool IsPlaying(VoiceId id) const;
    std::size_t PlayingCount() const;

    // Audio thread: adds nothing when silent; writes `frames` interleaved stereo frames.
    void Mix(float* stereoOut, int frames);
    // Headless: voices move on as if mixed, without producing sound.
    void Advance(float seconds);

private:
    struct Voice {
        VoiceId id;
        const AudioClip* clip;
        double position;  // in clip frames
        float volume;
        float pitch;
        bool loop;
        std::unique_ptr<ClipStream> stream;  // for a streamed clip
    };
    bool StepVoice(Voice& v, double frames);  // false once the voice has ended
    Voice* Find(VoiceId id);
    // With the lock held.
    std::unique_ptr<ClipStream> TakeSpare(const StreamSource& source);
    struct Spare {
        StreamSource source;
        std::unique_ptr<ClipStream> stream;
    };

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<Spare> spare_;  // prepared or stopped, for the next voice of their clip
    VoiceId nextId_ = 1;
    bool silent_ = false;
};

}  // namespace eng
