#pragma once

#include "Synth.h"

#include <cstdint>
#include <vector>

// The tracks are written at half the effects' rate: they are soft and low (nothing above 10 kHz
// matters), and it halves their files and the game's memory.
constexpr int kMusicRate = kSampleRate / 2;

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
    // A tom: a kick's pitch drop, higher and longer; `hz` is where it settles.
    void AddTom(float startBeats, float hz, float amplitude);
    void AddSnare(float startBeats, float amplitude);
    void AddHat(float startBeats, float amplitude);
    void AddCrash(float startBeats, float amplitude);

    // Soft room: a few low-passed echoes of the whole mix, wrapped round the loop.
    void AddEcho(float delayBeats, float feedback, int taps);

    // The finished loop at kMusicRate: its RMS at `rmsDb` dBFS, lowered further if a peak would
    // pass `ceilingDb`.
    Samples Take(float rmsDb, float ceilingDb);

private:
    void AddNoise(float startSeconds, float centreHz, float q, float amplitude, float decay, uint32_t seed);
    void AddDrum(float startBeats, float amplitude, float hz, float sweepHz, float decay);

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
