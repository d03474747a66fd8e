/*
 * Renders notes, filtered noise and swept drums by summing them into one circular buffer at
 * kSampleRate, with beats turned into sample positions through beat_. AddEcho works on whatever
 * the buffer holds at that moment, so it belongs after the last note or drum. Take then halves the
 * rate and sets the loudness on a copy, leaving the buffer as it was.
 */
#include "MusicSynth.h"

#include "Math.h"

#include <array>
#include <cmath>

namespace {

constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

// One sine cycle; the phase is a 32-bit fraction of a turn.
const std::array<float, kTableSize + 1>& SineTable()
{
    // Built once, on the first call; the language makes that safe when several tracks render in
    // parallel. The extra last entry lets SineAt read t[i + 1] at the end of the cycle.
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[size_t(i)] = float(std::sin(2.0 * std::numbers::pi * double(i) / kTableSize));
        return t;
    }();
    return table;
}

inline float SineAt(uint32_t phase)
{
    const auto& t = SineTable();
    // The top 12 bits pick the entry and the low 20 blend towards the next: phase 0x40000000, a
    // quarter turn, gives entry 1024, the sine's peak.
    const uint32_t i = phase >> (32 - kTableBits);
    const float frac = float(phase & ((1u << (32 - kTableBits)) - 1)) / float(1u << (32 - kTableBits));
    return Lerp(t[i], t[i + 1], frac);
}

float MidiHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

} // namespace

// An even length, so the half-rate loop is exactly half as long.
LoopMix::LoopMix(float bpm, int bars)
    : beat_(60.0f / bpm), buffer_(2 * size_t(std::lround(beat_ * 2.0f * float(bars) * kSampleRate)), 0.0f)
{
}

void LoopMix::AddNote(float startBeats, float lengthBeats, float midi, float amplitude, const Voice& voice)
{
    const size_t n = buffer_.size();
    const size_t first = size_t(std::lround(startBeats * beat_ * kSampleRate));
    const float length = lengthBeats * beat_;
    // Capped at one lap, so a note longer than the loop is cut instead of piling up on itself.
    const size_t count = std::min(n, size_t((length + voice.release) * kSampleRate));
    const float hz = MidiHz(midi);
    for (const auto& [ratio, level] : voice.partials) {
        const float partialHz = hz * ratio;
        if (partialHz > 10000.0f)
            continue;
        // A full turn is 2^32, so the unsigned phase wraps by itself each cycle. At 44.1 kHz, a
        // 441 Hz partial steps a hundredth of a turn, 42949672.
        const uint32_t step = uint32_t(double(partialHz) / kSampleRate * 4294967296.0);
        uint32_t phase = 0;
        // Higher partials fade sooner, as on struck and plucked strings.
        const float decay = voice.decay > 0.0f ? voice.decay / std::sqrt(ratio) : 0.0f;
        // A decay of zero means no fall at all: the note holds its level until the release.
        const float fallPerSample = decay > 0.0f ? std::exp(-1.0f / (decay * kSampleRate)) : 1.0f;
        float fall = 1.0f;
        for (size_t i = 0; i < count; ++i, phase += step) {
            const float t = float(i) / kSampleRate;
            const float rise = voice.attack > 0.0f ? std::min(1.0f, t / voice.attack) : 1.0f;
            const float release = t < length ? 1.0f : std::max(0.0f, 1.0f - (t - length) / voice.release);
            buffer_[(first + i) % n] += amplitude * level * rise * fall * release * SineAt(phase);
            // The fall waits for the attack to finish, so the attack's rise isn't dulled by it.
            if (t >= voice.attack)
                fall *= fallPerSample;
        }
    }
}

// Unlike the other Add methods, this takes its start in seconds; callers convert from beats first.
void LoopMix::AddNoise(float startSeconds, float centreHz, float q, float amplitude, float decay, uint32_t seed)
{
    const size_t n = buffer_.size();
    const size_t first = size_t(std::lround(startSeconds * kSampleRate));
    // After six decay times the level is down to about 0.25 percent, so the cut-off is inaudible.
    const size_t count = std::min(n, size_t(decay * 6.0f * kSampleRate));
    Noise noise(seed);
    BandPass filter(centreHz, q);
    const float fallPerSample = std::exp(-1.0f / (decay * kSampleRate));
    float fall = 1.0f;
    for (size_t i = 0; i < count; ++i, fall *= fallPerSample) {
        // A 40-sample ramp keeps the burst from starting with a click.
        const float rise = std::min(1.0f, float(i) / 40.0f);
        buffer_[(first + i) % n] += amplitude * rise * fall * filter.Process(noise.Next());
    }
}

void LoopMix::AddDrum(float startBeats, float amplitude, float hz, float sweepHz, float decay)
{
    const size_t n = buffer_.size();
    const size_t first = size_t(std::lround(startBeats * beat_ * kSampleRate));
    const size_t count = std::min(n, size_t(decay * 3.5f * kSampleRate));
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) / kSampleRate;
        // The pitch changes every sample, so the phase is accumulated; a kick slides from 48 + 90
        // = 138 Hz down towards 48 Hz.
        phase += double(hz + sweepHz * std::exp(-t / 0.03f)) / kSampleRate;
        const float env = std::min(1.0f, t / 0.002f) * std::exp(-t / decay);
        buffer_[(first + i) % n] += amplitude * env * float(std::sin(2.0 * std::numbers::pi * phase));
    }
}

void LoopMix::AddKick(float startBeats, float amplitude) { AddDrum(startBeats, amplitude, 48.0f, 90.0f, 0.09f); }

void LoopMix::AddTom(float startBeats, float hz, float amplitude)
{
    AddDrum(startBeats, amplitude, hz, hz * 0.6f, 0.14f);
}

void LoopMix::AddSnare(float startBeats, float amplitude)
{
    const float start = startBeats * beat_;
    // A new seed per hit keeps repeated hits from sounding identical, while the same sequence of
    // calls still renders the same loop.
    AddNoise(start, 1900.0f, 0.7f, amplitude, 0.06f, ++noiseSeed_);
    AddNote(startBeats, 0.05f, 55.0f, amplitude * 0.5f, {{{1.0f, 1.0f}}, 0.001f, 0.05f, 0.05f});
}

void LoopMix::AddHat(float startBeats, float amplitude)
{
    AddNoise(startBeats * beat_, 8500.0f, 1.2f, amplitude, 0.018f, ++noiseSeed_);
}

void LoopMix::AddCrash(float startBeats, float amplitude)
{
    AddNoise(startBeats * beat_, 6500.0f, 0.5f, amplitude, 0.45f, ++noiseSeed_);
    AddNoise(startBeats * beat_, 3800.0f, 0.9f, amplitude * 0.5f, 0.25f, ++noiseSeed_);
}

void LoopMix::AddEcho(float delayBeats, float feedback, int taps)
{
    const Samples dry = buffer_;
    const size_t n = dry.size();
    // A gentle low-pass, run round the loop twice so its state is settled where the loop joins.
    Samples soft(n);
    float y = 0.0f;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n; ++i)
            soft[i] = y += 0.18f * (dry[i] - y);
    const size_t delay = size_t(std::lround(delayBeats * beat_ * kSampleRate));
    float gain = feedback;
    // Each tap reads the same softened copy, never earlier echoes, so levels follow powers of
    // feedback: 0.28 gives 0.28, 0.078, 0.022.
    for (int tap = 1; tap <= taps; ++tap, gain *= feedback) {
        const size_t offset = (size_t(tap) * delay) % n;
        for (size_t i = 0; i < n; ++i)
            buffer_[(i + offset) % n] += gain * soft[i];
    }
}

namespace {

// Halves the rate through a windowed-sinc low-pass that wraps round the loop, so the join stays
// as smooth as the rest.
Samples HalveLooped(const Samples& in)
{
    constexpr int kHalfTaps = 48;
    constexpr double kCutoff = 0.44; // of the new rate's Nyquist: passes to ~9.7 kHz
    std::array<float, 2 * kHalfTaps + 1> taps{};
    double sum = 0.0;
    for (int k = -kHalfTaps; k <= kHalfTaps; ++k) {
        // The cutoff works out as 0.44 of the input's Nyquist: 0.44 * 22050 = 9702 Hz at 44.1 kHz,
        // under the 11025 Hz the halved rate can hold.
        const double x = std::numbers::pi * kCutoff * k;
        const double sinc = k == 0 ? 1.0 : std::sin(x) / x;
        const double window = 0.42 + 0.5 * std::cos(std::numbers::pi * k / (kHalfTaps + 1)) +
                              0.08 * std::cos(2.0 * std::numbers::pi * k / (kHalfTaps + 1));
        taps[size_t(k + kHalfTaps)] = float(sinc * window);
        sum += sinc * window;
    }
    // Dividing by the sum makes the taps add up to one, so low frequencies keep their level.
    for (float& t : taps)
        t = float(t / sum);
    const size_t n = in.size();
    Samples out(n / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        float acc = 0.0f;
        // Adding n before subtracting keeps the unsigned index from going below zero: the first
        // output starts at n - 48, and tap 48 lands on sample 2 * i. This needs an input of at
        // least 48 samples.
        for (size_t j = 0; j < taps.size(); ++j)
            acc += taps[j] * in[(2 * i + n - kHalfTaps + j) % n];
        out[i] = acc;
    }
    return out;
}

} // namespace

Samples LoopMix::Take(float rmsDb, float ceilingDb)
{
    Samples out = HalveLooped(buffer_);
    double energy = 0.0;
    float peak = 0.0f;
    for (float v : out) {
        energy += double(v) * v;
        peak = std::max(peak, std::abs(v));
    }
    const float rms = float(std::sqrt(energy / double(std::max<size_t>(out.size(), 1))));
    // Silence or an empty loop returns here, before the divisions by rms and peak.
    if (rms <= 0.0f)
        return out;
    // The smaller gain wins. With targets of -27 and -9 dB, an RMS of 0.1 asks for 0.447 but a
    // peak of 0.9 allows only 0.394.
    const float gain = std::min(std::pow(10.0f, rmsDb / 20.0f) / rms, std::pow(10.0f, ceilingDb / 20.0f) / peak);
    for (float& v : out)
        v *= gain;
    return out;
}

namespace voices {
// The numbers after the partials are attack, decay and release in seconds. The 1.003 partial beats
// slowly against the fundamental, about 1.3 times a second at 440 Hz.
const LoopMix::Voice kPad{{{1.0f, 1.0f}, {1.003f, 0.7f}, {2.0f, 0.3f}, {3.0f, 0.1f}}, 0.35f, 0.0f, 0.5f};
const LoopMix::Voice kBass{{{1.0f, 1.0f}, {2.0f, 0.35f}, {3.0f, 0.1f}}, 0.006f, 0.6f, 0.06f};
const LoopMix::Voice kBell{{{1.0f, 1.0f}, {2.0f, 0.3f}, {3.0f, 0.12f}, {4.01f, 0.06f}}, 0.004f, 0.7f, 0.25f};
const LoopMix::Voice kPluck{{{1.0f, 1.0f}, {2.0f, 0.45f}, {3.0f, 0.2f}}, 0.003f, 0.18f, 0.05f};
} // namespace voices
