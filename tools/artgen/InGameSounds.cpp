#include "AssetWriter.h"
#include "Families.h"

#include "Math.h"
#include "game/common/AssetNames.h"

#include "game/common/BoxTiers.h"

#include <cmath>
#include <iterator>

// In-game effects. The shape sounds play on every move (quietly, with pitch jitter from the
// game), so they are soft, warm and short; the box sounds grow with the box's tier.
namespace {

constexpr float kPeakDb = -1.0f;

float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

Samples Finish(Samples s, float fadeOut = 0.02f)
{
    Normalize(s, kPeakDb);
    ApplyFades(s, 0.001f, fadeOut);
    return s;
}

// Soft wooden mallet: a warm fundamental, its fourth-ish overtone, a breath of attack noise.
void AddMallet(Samples& s, float start, float hz, float amp, float decay)
{
    AddPartial(s, start, hz, amp, {0.003f, decay});
    AddPartial(s, start, hz * 3.98f, amp * 0.18f, {0.002f, decay * 0.22f});
    AddPartial(s, start, hz * 2.0f, amp * 0.12f, {0.003f, decay * 0.5f});
    AddNoiseBurst(s, start, BandPass(hz * 6.0f, 1.5f), amp * 0.25f, {0.0005f, 0.004f}, 11u);
}

// Bright chime: slightly stretched partials that fade faster the higher they are.
void AddChime(Samples& s, float start, float hz, float amp, float decay)
{
    AddPartial(s, start, hz, amp, {0.002f, decay});
    AddPartial(s, start, hz * 2.02f, amp * 0.35f, {0.002f, decay * 0.5f});
    AddPartial(s, start, hz * 3.03f, amp * 0.15f, {0.002f, decay * 0.3f});
    AddPartial(s, start, hz * 4.2f, amp * 0.07f, {0.001f, decay * 0.18f});
}

// Inharmonic ringing partials: metal or glass, by ratio set.
void AddRing(Samples& s, float start, float hz, const std::vector<float>& ratios, float amp, float decay)
{
    float level = 1.0f;
    for (float r : ratios) {
        AddPartial(s, start, hz * r, amp * level, {0.001f, decay / std::sqrt(r)});
        level *= 0.6f;
    }
}

void AddKnock(Samples& s, float start, float hz, float amp, uint32_t seed)
{
    AddPartial(s, start, hz, amp, {0.001f, 0.03f});
    AddPartial(s, start, hz * 2.3f, amp * 0.5f, {0.001f, 0.015f});
    AddNoiseBurst(s, start, BandPass(hz * 4.0f, 1.2f), amp * 0.8f, {0.0005f, 0.006f}, seed);
}

void AddThump(Samples& s, float start, float from, float to, float amp, float decay)
{
    AddGlide(s, start, from, to, 0.06f, amp, {0.002f, decay});
}

// ---- Shape sounds ----

// The shape sounds play at a tenth of full volume on every move; squeezed, their whole body
// (not just the first click) stands above the music.
Samples FinishShape(Samples s, float fadeOut)
{
    Compress(s, -30.0f, 8.0f, 0.05f);
    return Finish(std::move(s), fadeOut);
}

Samples ShapePickup()
{
    Samples s = MakeSilence(0.16f);
    AddGlide(s, 0.0f, Midi(67), Midi(72), 0.05f, 1.0f, {0.004f, 0.05f});
    AddGlide(s, 0.0f, Midi(79), Midi(84), 0.05f, 0.15f, {0.004f, 0.03f});
    AddNoiseBurst(s, 0.0f, BandPass(2500.0f, 1.0f), 0.08f, {0.004f, 0.01f}, 3u);
    return FinishShape(s, 0.04f);
}

Samples ShapeDrop()
{
    Samples s = MakeSilence(0.2f);
    AddThump(s, 0.0f, Midi(67), Midi(60), 1.0f, 0.07f);
    AddPartial(s, 0.0f, Midi(48), 0.6f, {0.002f, 0.09f});
    // A woody knock in the middle, where the music leaves room, so the landing reads over it.
    AddPartial(s, 0.0f, Midi(72), 0.45f, {0.002f, 0.05f});
    AddPartial(s, 0.0f, Midi(79), 0.15f, {0.002f, 0.03f});
    AddNoiseBurst(s, 0.0f, BandPass(1600.0f, 1.0f), 0.15f, {0.0005f, 0.006f}, 5u);
    return FinishShape(s, 0.05f);
}

Samples ShapeRotate()
{
    Samples s = MakeSilence(0.12f);
    AddPartial(s, 0.0f, Midi(76), 0.5f, {0.002f, 0.04f});
    AddPartial(s, 0.0f, Midi(83), 0.18f, {0.002f, 0.025f});
    AddNoiseBurst(s, 0.0f, BandPass(4200.0f, 1.6f), 0.3f, {0.012f, 0.02f}, 9u);
    return FinishShape(s, 0.04f);
}

Samples StarCollect()
{
    Samples s = MakeSilence(0.8f);
    const float notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
        AddChime(s, 0.06f * float(i), Midi(notes[i]), 0.6f + 0.12f * float(i), 0.28f);
    return Finish(s, 0.2f);
}

// ---- Box sounds ----

// One rising step per build; the game plays these an octave up (pitch 2).
Samples BoxCreation(int step)
{
    static const int kPentatonic[5] = {0, 2, 4, 7, 9};
    const float note = 48.0f + 12.0f * float(step / 5) + float(kPentatonic[step % 5]);
    Samples s = MakeSilence(0.7f);
    AddThump(s, 0.0f, Midi(note - 5), Midi(note - 12), 0.7f, 0.08f);
    AddMallet(s, 0.0f, Midi(note), 1.0f, 0.22f);
    AddChime(s, 0.02f, Midi(note + 12), 0.35f, 0.18f);
    return Finish(s, 0.1f);
}

// Taps, one voice per tier.
Samples BoxTap(BoxTierId tier)
{
    Samples s = MakeSilence(0.6f);
    switch (tier) {
    case BoxTierId::Diamond:
        AddRing(s, 0.0f, Midi(96), {1.0f, 2.76f, 5.4f, 8.9f}, 0.9f, 0.3f);
        AddKnock(s, 0.0f, 1800.0f, 0.4f, 21u);
        break;
    case BoxTierId::Red:
        AddKnock(s, 0.0f, 420.0f, 1.0f, 22u);
        AddChime(s, 0.0f, Midi(79), 0.35f, 0.2f);
        break;
    case BoxTierId::Steel:
        AddKnock(s, 0.0f, 600.0f, 0.8f, 23u);
        AddRing(s, 0.0f, Midi(72), {1.0f, 2.41f, 3.87f, 5.2f}, 0.6f, 0.35f);
        break;
    case BoxTierId::Wooden:
        AddKnock(s, 0.0f, 300.0f, 1.0f, 24u);
        AddKnock(s, 0.012f, 520.0f, 0.4f, 25u);
        break;
    }
    return Finish(s, 0.15f);
}

// Smashes: a burst whose body and sparkle grow with the tier; `seed` varies its noise.
Samples BoxSmash(BoxTierId tier, uint32_t seed)
{
    Samples s = MakeSilence(1.0f);
    AddThump(s, 0.0f, 140.0f, 45.0f, 1.0f, 0.18f);
    const float centres[] = {1200.0f, 3000.0f, 2400.0f, 5200.0f}; // wooden to diamond
    const float centre = centres[size_t(tier)];
    AddNoiseBurst(s, 0.0f, BandPass(centre, 0.7f), 0.9f, {0.002f, 0.09f}, 31u + seed);
    // Debris: a few short knocks scattered after the hit.
    Noise scatter(41u + seed);
    for (int i = 0; i < 7; ++i) {
        const float t = 0.03f + 0.05f * float(i) + 0.02f * scatter.Next();
        AddKnock(s, t, centre * (0.25f + 0.08f * scatter.Next()), 0.35f * std::exp(-float(i) * 0.3f), 50u + uint32_t(i));
    }
    if (tier == BoxTierId::Diamond) {
        const float sparkle[] = {91, 96, 100, 103, 108};
        for (int i = 0; i < 5; ++i)
            AddRing(s, 0.04f + 0.05f * float(i), Midi(sparkle[i]), {1.0f, 2.76f}, 0.35f, 0.35f);
    } else if (tier == BoxTierId::Red) {
        for (float n : {67.0f, 71.0f, 74.0f})
            AddChime(s, 0.02f, Midi(n), 0.25f, 0.4f);
    } else if (tier == BoxTierId::Steel) {
        AddRing(s, 0.0f, Midi(60), {1.0f, 2.41f, 3.87f, 5.2f, 6.8f}, 0.55f, 0.5f);
    }
    return Finish(s, 0.3f);
}

// ---- The general set, by index ----

Samples Whoosh(float from, float to, float length, uint32_t seed)
{
    Samples s = MakeSilence(length);
    const int pieces = 12;
    for (int i = 0; i < pieces; ++i) {
        const float t = length * float(i) / float(pieces);
        const float hz = from * std::pow(to / from, float(i) / float(pieces - 1));
        AddNoiseBurst(s, t, BandPass(hz, 2.0f), std::sin(kPi * (float(i) + 0.5f) / float(pieces)), {length / pieces, length / pieces * 0.8f}, seed + uint32_t(i));
    }
    return Finish(s, length * 0.3f);
}

Samples Notes(const std::vector<float>& notes, float spacing, float decay, bool chime)
{
    Samples s = MakeSilence(spacing * float(notes.size()) + decay * 3.0f);
    for (size_t i = 0; i < notes.size(); ++i) {
        if (chime)
            AddChime(s, spacing * float(i), Midi(notes[i]), 1.0f, decay);
        else
            AddMallet(s, spacing * float(i), Midi(notes[i]), 1.0f, decay);
    }
    return Finish(s, decay);
}

Samples Pop(float hz)
{
    Samples s = MakeSilence(0.15f);
    AddGlide(s, 0.0f, hz, hz * 2.2f, 0.03f, 1.0f, {0.001f, 0.03f});
    AddNoiseBurst(s, 0.0f, BandPass(hz * 3.0f, 2.0f), 0.3f, {0.0005f, 0.004f}, 61u);
    return Finish(s, 0.05f);
}

Samples Tick(float hz, float amp)
{
    Samples s = MakeSilence(0.1f);
    AddKnock(s, 0.0f, hz, amp, 71u);
    AddPartial(s, 0.0f, hz * 2.0f, amp * 0.4f, {0.001f, 0.02f});
    return Finish(s, 0.04f);
}

Samples StarLand()
{
    Samples s = MakeSilence(0.6f);
    AddThump(s, 0.0f, 220.0f, 90.0f, 0.8f, 0.08f);
    AddChime(s, 0.01f, Midi(86), 0.6f, 0.25f);
    return Finish(s, 0.2f);
}

Samples SoftBuzz()
{
    Samples s = MakeSilence(0.3f);
    for (float r : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f})
        AddPartial(s, 0.0f, 150.0f * r, 0.5f / r, {0.01f, 0.12f});
    return Finish(s, 0.1f);
}

// Title flourish: a rising arpeggio that settles on a warm chord.
Samples TitleJingle()
{
    Samples s = MakeSilence(1.6f);
    const float run[] = {60, 64, 67, 72, 76};
    for (int i = 0; i < 5; ++i)
        AddMallet(s, 0.08f * float(i), Midi(run[i]), 0.7f, 0.3f);
    for (float n : {72.0f, 76.0f, 79.0f, 84.0f})
        AddChime(s, 0.45f, Midi(n), 0.45f, 0.5f);
    return Finish(s, 0.5f);
}

} // namespace

void DrawInGameSounds(AssetWriter& out)
{
    out.Sound(AssetNames::Clips::ShapePickup, ShapePickup());
    out.Sound(AssetNames::Clips::ShapeDrop, ShapeDrop());
    out.Sound(AssetNames::Clips::ShapeRotate, ShapeRotate());
    out.Sound(AssetNames::Clips::StarCollect, StarCollect());

    using AssetNames::ClipInSet;
    for (int i = 0; i < AssetNames::ClipSets::BoxCreation.count; ++i)
        out.Sound(ClipInSet(AssetNames::ClipSets::BoxCreation, i), BoxCreation(i));
    // Each smash keeps the noise of its clip number.
    for (const BoxTier& tier : kBoxTiers) {
        out.Sound(ClipInSet(AssetNames::ClipSets::BoxHit, tier.soundClip), BoxTap(tier.id));
        out.Sound(ClipInSet(AssetNames::ClipSets::BoxSmash, tier.soundClip), BoxSmash(tier.id, uint32_t(tier.soundClip)));
    }

    const Samples general[15] = {
        Whoosh(600.0f, 2400.0f, 0.35f, 100u), // 0 swish up
        Pop(180.0f),                          // 1 low pop
        Tick(1400.0f, 0.6f),                  // 2 blip
        StarLand(),                           // 3 star lands in its slot
        SoftBuzz(),                           // 4 not allowed
        Notes({79, 74}, 0.09f, 0.25f, true),  // 5 falling two-note chime
        Tick(2200.0f, 0.5f),                  // 6 light tick
        Whoosh(2400.0f, 700.0f, 0.3f, 120u),  // 7 swish down
        Notes({88, 93}, 0.06f, 0.2f, true),   // 8 coin
        Tick(700.0f, 1.0f),                   // 9 button pressed
        Notes({72, 79}, 0.08f, 0.3f, false),  // 10 go: start, switch, confirm
        Tick(1100.0f, 0.8f),                  // 11 button released
        Pop(420.0f),                          // 12 star pop (pitched up per star)
        Notes({96, 100, 103}, 0.05f, 0.2f, true), // 13 sparkle
        TitleJingle(),                        // 14 title flourish
    };
    static_assert(std::size(general) == std::size_t(AssetNames::ClipSets::ToSort.count));
    for (int i = 0; i < AssetNames::ClipSets::ToSort.count; ++i)
        out.Sound(ClipInSet(AssetNames::ClipSets::ToSort, i), general[i]);
}
