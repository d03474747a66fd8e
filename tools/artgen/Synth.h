#pragma once

#include <cstdint>
#include <vector>

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// Linear rise over `attack` seconds, then exponential decay with time constant `decay`
// seconds (0 = hold at full level).
struct Envelope {
    float attack = 0.0f;
    float decay = 0.0f;

    float At(float t) const;
};

// Deterministic white noise in -1..1 (xorshift), so every build writes identical files.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next();

private:
    uint32_t state_;
};

// Two-pole band-pass (constant peak gain), for giving noise a pitch-like colour.
class BandPass {
public:
    BandPass(float centreHz, float q);
    float Process(float x);

private:
    float b0_, b2_, a1_, a2_;
    float x1_ = 0.0f, x2_ = 0.0f, y1_ = 0.0f, y2_ = 0.0f;
};

Samples MakeSilence(float seconds);

// Mixes in a sine starting at `start` seconds.
void AddPartial(Samples& s, float start, float hz, float amplitude, const Envelope& env);

// Mixes in a sine whose pitch slides exponentially from hz0 to hz1 over `glide` seconds, then holds.
void AddGlide(Samples& s, float start, float hz0, float hz1, float glide, float amplitude, const Envelope& env);

// Mixes in band-passed noise starting at `start` seconds.
void AddNoiseBurst(Samples& s, float start, BandPass filter, float amplitude, const Envelope& env, uint32_t seed);

// Scales so the largest magnitude sits at `peakDb` dBFS.
void Normalize(Samples& s, float peakDb);

// Evens out the level: where the envelope (instant rise, `release` seconds fall) passes
// `thresholdDb` under the clip's peak, the excess is divided by `ratio`. Louder for its peak.
void Compress(Samples& s, float thresholdDb, float ratio, float release);

// Linear fade-in and fade-out at the ends, to avoid clicks.
void ApplyFades(Samples& s, float fadeIn, float fadeOut);
