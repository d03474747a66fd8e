#include "Synth.h"

#include "Math.h"

float Envelope::At(float t) const
{
    if (t < 0.0f)
        return 0.0f;
    const float rise = attack > 0.0f ? Clamp01(t / attack) : 1.0f;
    const float fall = decay > 0.0f ? std::exp(-std::max(0.0f, t - attack) / decay) : 1.0f;
    return rise * fall;
}

float Noise::Next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / 2147483648.0f - 1.0f;
}

BandPass::BandPass(float centreHz, float q)
{
    const float w0 = 2.0f * kPi * centreHz / float(kSampleRate);
    const float alpha = std::sin(w0) / (2.0f * q);
    const float a0 = 1.0f + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2.0f * std::cos(w0) / a0;
    a2_ = (1.0f - alpha) / a0;
}

float BandPass::Process(float x)
{
    const float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

Samples MakeSilence(float seconds)
{
    return Samples(size_t(std::lround(seconds * float(kSampleRate))), 0.0f);
}

static size_t FirstSample(float start)
{
    return size_t(std::lround(std::max(0.0f, start) * float(kSampleRate)));
}

void AddPartial(Samples& s, float start, float hz, float amplitude, const Envelope& env)
{
    // Phase from the integer sample index keeps long tones exact (no float drift).
    const size_t first = FirstSample(start);
    for (size_t i = first; i < s.size(); ++i) {
        const double n = double(i - first);
        const float t = float(n / kSampleRate);
        s[i] += amplitude * env.At(t) * float(std::sin(2.0 * std::numbers::pi * hz * n / kSampleRate));
    }
}

void AddGlide(Samples& s, float start, float hz0, float hz1, float glide, float amplitude, const Envelope& env)
{
    const size_t first = FirstSample(start);
    double phase = 0.0;
    for (size_t i = first; i < s.size(); ++i) {
        const float t = float(i - first) / float(kSampleRate);
        const float hz = hz0 * std::pow(hz1 / hz0, Clamp01(glide > 0.0f ? t / glide : 1.0f));
        phase += double(hz) / kSampleRate;
        s[i] += amplitude * env.At(t) * float(std::sin(2.0 * std::numbers::pi * phase));
    }
}

void AddNoiseBurst(Samples& s, float start, BandPass filter, float amplitude, const Envelope& env, uint32_t seed)
{
    Noise noise(seed);
    const size_t first = FirstSample(start);
    for (size_t i = first; i < s.size(); ++i) {
        const float t = float(i - first) / float(kSampleRate);
        s[i] += amplitude * env.At(t) * filter.Process(noise.Next());
    }
}

void Normalize(Samples& s, float peakDb)
{
    float peak = 0.0f;
    for (float v : s)
        peak = std::max(peak, std::abs(v));
    if (peak <= 0.0f)
        return;
    const float gain = std::pow(10.0f, peakDb / 20.0f) / peak;
    for (float& v : s)
        v *= gain;
}

void ApplyFades(Samples& s, float fadeIn, float fadeOut)
{
    const size_t inLen = std::min(s.size(), FirstSample(fadeIn));
    const size_t outLen = std::min(s.size(), FirstSample(fadeOut));
    for (size_t i = 0; i < inLen; ++i)
        s[i] *= float(i) / float(inLen);
    for (size_t i = 0; i < outLen; ++i)
        s[s.size() - 1 - i] *= float(i) / float(outLen);
}

void Compress(Samples& s, float thresholdDb, float ratio, float release)
{
    float peak = 0.0f;
    for (float v : s)
        peak = std::max(peak, std::abs(v));
    if (peak <= 0.0f)
        return;
    const float threshold = peak * std::pow(10.0f, thresholdDb / 20.0f);
    const float fall = std::exp(-1.0f / (release * float(kSampleRate)));
    float envelope = 0.0f;
    for (float& v : s) {
        envelope = std::max(std::abs(v), envelope * fall);
        if (envelope > threshold)
            v *= std::pow(envelope / threshold, 1.0f / ratio - 1.0f);
    }
}
