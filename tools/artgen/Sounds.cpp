#include "AssetWriter.h"
#include "Families.h"
#include "game/common/AssetNames.h"

#include <cmath>

namespace {

constexpr float kPeakDb = -3.0f;

// Soft wooden tick: a few fast-decaying body modes over a short filtered noise transient.
Samples Click()
{
    Samples s = MakeSilence(0.06f);
    AddPartial(s, 0.0f, 1040.0f, 1.0f, {0.0005f, 0.009f});
    AddPartial(s, 0.0f, 2270.0f, 0.45f, {0.0005f, 0.004f});
    AddPartial(s, 0.0f, 530.0f, 0.35f, {0.001f, 0.014f});
    AddNoiseBurst(s, 0.0f, BandPass(3200.0f, 1.2f), 0.9f, {0.0003f, 0.0015f}, 7u);
    Normalize(s, kPeakDb);
    ApplyFades(s, 0.0005f, 0.012f);
    return s;
}

// Bell-like note: a fundamental plus slightly inharmonic upper partials that die faster.
void AddBell(Samples& s, float start, float hz, float amplitude)
{
    struct Partial { float ratio, level, decay; };
    for (const Partial& p : {Partial{1.0f, 1.0f, 0.22f}, Partial{2.01f, 0.3f, 0.12f}, Partial{3.02f, 0.12f, 0.07f},
                             Partial{4.17f, 0.06f, 0.04f}})
        AddPartial(s, start, hz * p.ratio, amplitude * p.level, {0.004f, p.decay});
}

// Gentle rising fifth, G5 then D6.
Samples Fix()
{
    Samples s = MakeSilence(0.4f);
    AddBell(s, 0.0f, 783.99f, 0.8f);
    AddBell(s, 0.11f, 1174.66f, 1.0f);
    Normalize(s, kPeakDb);
    ApplyFades(s, 0.002f, 0.06f);
    return s;
}

// Reference tone for the mixer's tests: exactly 0.5 s, 440 Hz, half amplitude, no fades
// (220 whole cycles, so it starts and ends at zero anyway).
Samples Tone440()
{
    Samples s = MakeSilence(0.5f);
    AddPartial(s, 0.0f, 440.0f, 0.5f, {});
    return s;
}

} // namespace

void DrawSounds(AssetWriter& out)
{
    out.Sound(AssetNames::Clips::UIClick, Click());
    out.Sound(AssetNames::Clips::UIFix, Fix());
    out.Sound(AssetNames::Clips::TestTone440, Tone440());
}
