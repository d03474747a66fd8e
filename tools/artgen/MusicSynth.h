#pragma once

#include "Synth.h"

#include <cstdint>
#include <vector>

// Loop renderer for the background tracks: everything is written into a circular buffer, so a
// note or echo that rings past the end comes back in at the start and the loop has no seam.
class LoopMix {
public:
    LoopMix(float bpm, int bars);

    float Beat() const { return beat_; }
    float Length() const { return float(buffer_.size()) / float(kSampleRate); }

    // A note of additive partials (ratio, level) with a linear attack, exponential decay and a
    // short release at `length` seconds.
    struct Voice {
        std::vector<std::pair<float, float>> partials;
        float attack, decay, release;
    };
    void AddNote(float startBeats, float lengthBeats, float midi, float amplitude, const Voice& voice);

    void AddKick(float startBeats, float amplitude);
    void AddSnare(float startBeats, float amplitude);
    void AddHat(float startBeats, float amplitude);

    // Soft room: a few low-passed echoes of the whole mix, wrapped round the loop.
    void AddEcho(float delayBeats, float feedback, int taps);

    Samples Take(float peakDb);

private:
    void AddNoise(float startSeconds, float centreHz, float q, float amplitude, float decay, uint32_t seed);

    float beat_;
    Samples buffer_;
    uint32_t noiseSeed_ = 1;
};

// Instruments shared by the tracks.
namespace voices {
extern const LoopMix::Voice kPad;
extern const LoopMix::Voice kBass;
extern const LoopMix::Voice kBell;
extern const LoopMix::Voice kPluck;
} // namespace voices
