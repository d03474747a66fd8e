#include "AssetWriter.h"
#include "Families.h"
#include "MusicSynth.h"
#include "Parallel.h"
#include "game/common/AssetNames.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

// Background tracks: seamless loops of one to two minutes in five sections. A carries the tune
// over pads, bass and light drums; A' answers it with the band fuller; B turns to new chords, a
// low plucked tune and lighter drums; a short bridge drops to pads and a rising arpeggio in
// borrowed chords and builds with a fill; A'' brings the tune back doubled an octave up with
// everything in, and its fill leads round into A. Each track keeps its own tempo, key and energy;
// the Classic stages get livelier one by one.
namespace {

// The music sits well under the effects (scripts/measure-mix.sh measures the mix).
constexpr float kMusicRmsDb = -27.0f;
constexpr float kMusicCeilingDb = -9.0f;
// Vorbis quality of the loops: soft synth pads and plucks at 22.05 kHz stay clean well below 0.5.
constexpr float kMusicQuality = 0.3f;

struct Chord {
    int root;                // midi note of the bass root
    std::vector<int> tones;  // pad tones, midi
};

struct Song {
    const char* clip;
    float bpm;
    std::vector<Chord> a;      // four bars, twice in an A section
    std::vector<Chord> b;      // four bars, twice in B
    std::vector<Chord> bridge; // four bars
    std::vector<int> scale;    // melody notes allowed, midi, low to high
    // Tune rhythms per bar in eighths: 0 rest, n > 0 a note n eighths long.
    std::vector<int> rhythm;   // the A tunes
    std::vector<int> rhythmB;  // the B tune
    int drums;                 // 0 none, 1 soft, 2 steady, 3 driving
    bool arpeggio;
    uint32_t seed;
};

enum class Part { A, B, Bridge };
enum class Tune { None, Main, Answer, Low, MainDoubled };

struct Section {
    Part part;
    int bars;
    Tune tune;
    int drumShift; // on the song's drums; a drumless song stays drumless
    bool arpeggio; // where the song has one (the bridge always does)
    bool fill;     // a fill in the last bar, and a crash where the next section starts
};

const Section kForm[] = {
    {Part::A, 8, Tune::Main, -1, false, false},
    {Part::A, 8, Tune::Answer, 0, true, true},
    {Part::B, 8, Tune::Low, -1, true, false},
    {Part::Bridge, 4, Tune::None, -3, true, true},
    {Part::A, 8, Tune::MainDoubled, 0, true, true},
};

int FormBars()
{
    int bars = 0;
    for (const Section& s : kForm)
        bars += s.bars;
    return bars;
}

const Chord& ChordOf(const Song& song, Part part, int bar)
{
    const std::vector<Chord>& chords = part == Part::A ? song.a : part == Part::B ? song.b : song.bridge;
    return chords[size_t(bar) % chords.size()];
}

// Deterministic melody walk: strong beats land on chord tones, the rest step through the scale.
class Melody {
public:
    Melody(const std::vector<int>& scale, uint32_t seed, int start) : scale_(scale), state_(seed), prev_(start) {}

    int Next(const Chord& chord, bool strong)
    {
        int best = prev_;
        int bestScore = 1 << 30;
        for (int note : scale_) {
            const bool chordTone = IsChordTone(chord, note);
            if (strong && !chordTone)
                continue;
            const int leap = std::abs(note - prev_);
            const int wobble = int(Roll() % 5u);
            const int score = leap * 2 + wobble * 3 + (note == prev_ ? 6 : 0) + (leap > 7 ? 20 : 0);
            if (score < bestScore) {
                bestScore = score;
                best = note;
            }
        }
        prev_ = best;
        return best;
    }

private:
    static bool IsChordTone(const Chord& chord, int note)
    {
        for (int t : chord.tones)
            if ((note - t) % 12 == 0)
                return true;
        return false;
    }
    uint32_t Roll()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    const std::vector<int>& scale_;
    uint32_t state_;
    int prev_;
};

using TuneNotes = std::vector<std::vector<int>>; // per bar, one note per sounding slot

// An eight-bar tune: its second half repeats the first, with a new last bar.
TuneNotes Compose(const Song& song, Part part, const std::vector<int>& rhythm, const std::vector<int>& scale,
                  uint32_t seed, int start)
{
    Melody melody(scale, seed, start);
    TuneNotes notes(8);
    for (int bar = 0; bar < 8; ++bar) {
        if (bar >= 4 && bar < 7) {
            notes[size_t(bar)] = notes[size_t(bar - 4)];
            continue;
        }
        int slot = 0;
        for (int len : rhythm) {
            if (len > 0)
                notes[size_t(bar)].push_back(melody.Next(ChordOf(song, part, bar), slot % 4 == 0));
            slot += std::max(len, 1);
        }
    }
    return notes;
}

void PlayBar(LoopMix& mix, float b, const std::vector<int>& notes, const std::vector<int>& rhythm, float amplitude,
             int transpose, const LoopMix::Voice& voice)
{
    int slot = 0;
    size_t k = 0;
    for (int len : rhythm) {
        if (len > 0 && k < notes.size())
            mix.AddNote(b + 0.5f * float(slot), 0.5f * float(len), float(notes[k++] + transpose), amplitude, voice);
        slot += std::max(len, 1);
    }
}

void AddDrums(LoopMix& mix, int level, float b)
{
    if (level <= 0)
        return;
    mix.AddKick(b, 0.55f);
    mix.AddKick(b + 2.0f, level >= 2 ? 0.5f : 0.35f);
    if (level >= 3)
        mix.AddKick(b + 2.5f, 0.3f);
    if (level >= 2) {
        mix.AddSnare(b + 1.0f, 0.22f);
        mix.AddSnare(b + 3.0f, 0.22f);
    }
    const int hats = level >= 3 ? 8 : 4;
    for (int i = 0; i < hats; ++i)
        mix.AddHat(b + 4.0f * float(i) / float(hats) + (level >= 3 ? 0.0f : 0.5f), i % 2 ? 0.1f : 0.16f);
}

// The last two beats of a bar: a run down the toms under a rising snare, or for a drumless song
// a soft bell run up the scale.
void AddFill(LoopMix& mix, const Song& song, const Chord& chord, float b)
{
    if (song.drums == 0) {
        auto from = std::lower_bound(song.scale.begin(), song.scale.end(), chord.tones.front() + 12);
        for (int i = 0; i < 4 && from != song.scale.end(); ++i, ++from)
            mix.AddNote(b + 2.0f + 0.5f * float(i), 0.5f, float(*from), 0.08f + 0.02f * float(i), voices::kBell);
        return;
    }
    mix.AddKick(b, 0.55f);
    mix.AddSnare(b + 1.0f, 0.22f);
    const float toms[] = {196.0f, 165.0f, 131.0f, 110.0f};
    const int steps = song.drums >= 3 ? 8 : 4;
    for (int i = 0; i < steps; ++i) {
        const float at = b + 2.0f + 2.0f * float(i) / float(steps);
        mix.AddSnare(at, 0.08f + 0.16f * float(i) / float(steps));
        if (i % (steps / 4) == 0)
            mix.AddTom(at, toms[i / (steps / 4)], 0.4f);
    }
}

void AddBass(LoopMix& mix, const Song& song, const Chord& chord, Part part, float b)
{
    if (part == Part::Bridge) {
        mix.AddNote(b, 3.5f, float(chord.root), 0.3f, voices::kBass);
        return;
    }
    const bool driving = song.drums >= 3;
    const int hits = driving ? 8 : 2;
    for (int i = 0; i < hits; ++i) {
        const int note = chord.root + (driving && i % 4 == 3 ? 7 : 0);
        mix.AddNote(b + 4.0f * float(i) / float(hits), driving ? 0.5f : 1.5f, float(note), 0.35f, voices::kBass);
    }
}

void AddArpeggio(LoopMix& mix, const Chord& chord, float b, float amplitude)
{
    for (int i = 0; i < 8; ++i) {
        const int tone = chord.tones[size_t(i) % chord.tones.size()] + (i >= 4 ? 12 : 0);
        mix.AddNote(b + 0.5f * float(i), 0.5f, float(tone), amplitude, voices::kPluck);
    }
}

Samples Render(const Song& song)
{
    LoopMix mix(song.bpm, FormBars());
    const TuneNotes main = Compose(song, Part::A, song.rhythm, song.scale, song.seed, 76);
    const TuneNotes answer = Compose(song, Part::A, song.rhythm, song.scale, song.seed * 7u + 1u, 72);
    std::vector<int> low;
    for (int n : song.scale)
        low.push_back(n - 12);
    const TuneNotes lowTune = Compose(song, Part::B, song.rhythmB, low, song.seed * 13u + 5u, 64);

    int start = 0;
    for (const Section& section : kForm) {
        const int drums = song.drums == 0 ? 0 : std::clamp(song.drums + section.drumShift, 0, 3);
        for (int bar = 0; bar < section.bars; ++bar) {
            const Chord& chord = ChordOf(song, section.part, bar);
            const float b = float(start + bar) * 4.0f;
            const float pad = section.part == Part::Bridge ? 0.11f : 0.09f;
            for (int tone : chord.tones)
                mix.AddNote(b, 4.0f, float(tone), pad, voices::kPad);
            AddBass(mix, song, chord, section.part, b);
            if (section.part == Part::Bridge)
                AddArpeggio(mix, chord, b, 0.05f + 0.015f * float(bar)); // builds towards A''
            else if (section.arpeggio && song.arpeggio)
                AddArpeggio(mix, chord, b, 0.07f);

            const size_t t = size_t(bar);
            switch (section.tune) {
            case Tune::None:
                break;
            case Tune::Main:
                PlayBar(mix, b, main[t], song.rhythm, 0.2f, 0, voices::kBell);
                break;
            case Tune::Answer:
                PlayBar(mix, b, answer[t], song.rhythm, 0.2f, 0, voices::kBell);
                break;
            case Tune::Low:
                PlayBar(mix, b, lowTune[t], song.rhythmB, 0.24f, 0, voices::kPluck);
                break;
            case Tune::MainDoubled:
                PlayBar(mix, b, main[t], song.rhythm, 0.2f, 0, voices::kBell);
                PlayBar(mix, b, main[t], song.rhythm, 0.07f, 12, voices::kBell);
                break;
            }

            const bool last = bar == section.bars - 1;
            if (section.fill && last)
                AddFill(mix, song, chord, b);
            else
                AddDrums(mix, drums, b);
        }
        start += section.bars;
        // The crash marks the next section, wrapping round to the loop's start.
        if (section.fill && song.drums > 0)
            mix.AddCrash(float(start % FormBars()) * 4.0f, 0.12f);
    }
    mix.AddEcho(0.75f, 0.28f, 3);
    return mix.Take(kMusicRmsDb, kMusicCeilingDb);
}

std::vector<int> Scale(int tonic, std::initializer_list<int> steps, int low, int high)
{
    std::vector<int> notes;
    for (int octave = -2; octave <= 3; ++octave)
        for (int s : steps) {
            const int n = tonic + 12 * octave + s;
            if (n >= low && n <= high)
                notes.push_back(n);
        }
    std::sort(notes.begin(), notes.end());
    return notes;
}

const std::initializer_list<int> kMajorPentatonic = {0, 2, 4, 7, 9};
const std::initializer_list<int> kMajor = {0, 2, 4, 5, 7, 9, 11};

const Song kSongs[] = {
    // Dreamy menu: C major sevenths, no drums but a soft pulse of bass; the bridge borrows Ab and Bb.
    {AssetNames::Clips::MUSMainMenu, 84.0f,
     {{36, {60, 64, 67, 71}}, {33, {57, 60, 64, 67}}, {41, {57, 60, 65, 69}}, {43, {59, 62, 67, 69}}},
     {{41, {60, 64, 65, 69}}, {40, {59, 62, 64, 67}}, {38, {57, 60, 62, 65}}, {43, {60, 62, 65, 67}}},
     {{44, {60, 63, 67, 68}}, {46, {58, 62, 65, 70}}, {41, {56, 60, 62, 65}}, {43, {59, 62, 65, 67}}},
     Scale(60, kMajorPentatonic, 67, 86), {3, 0, 1, 2, 0, 2}, {4, 4}, 0, true, 11u},
    // Stage 1 and practice: easy-going F major.
    {AssetNames::Clips::MUSHundredShapes, 96.0f,
     {{41, {60, 65, 69}}, {38, {62, 65, 69}}, {46, {62, 65, 70}}, {36, {60, 64, 67}}},
     {{46, {62, 65, 70}}, {45, {60, 64, 69}}, {43, {62, 65, 67, 70}}, {36, {60, 64, 67, 70}}},
     {{38, {62, 65, 69}}, {46, {62, 65, 70}}, {43, {62, 67, 70}}, {36, {60, 65, 67}}},
     Scale(65, kMajor, 65, 84), {2, 1, 1, 2, 2}, {2, 2, 4}, 1, false, 23u},
    // Stage 2: A minor to G, a little more push; B leans on E major for the way home.
    {AssetNames::Clips::MUSStandard, 104.0f,
     {{45, {60, 64, 69}}, {41, {60, 65, 69}}, {36, {60, 64, 67}}, {43, {62, 67, 71}}},
     {{38, {62, 65, 69}}, {43, {62, 67, 71}}, {36, {60, 64, 67}}, {40, {59, 64, 68}}},
     {{41, {60, 65, 69}}, {43, {62, 67, 71}}, {40, {59, 64, 67}}, {40, {59, 64, 68}}},
     Scale(60, kMajor, 64, 84), {1, 1, 2, 1, 1, 2}, {3, 1, 2, 2}, 2, true, 37u},
    // Stage 3: bright D major; the bridge borrows C.
    {AssetNames::Clips::MUSBuddiesMenu, 112.0f,
     {{38, {62, 66, 69}}, {35, {62, 66, 71}}, {43, {62, 67, 71}}, {45, {61, 64, 69}}},
     {{43, {62, 67, 71}}, {45, {61, 64, 69}}, {42, {61, 66, 69}}, {35, {62, 66, 71}}},
     {{40, {62, 64, 67, 71}}, {43, {62, 67, 71}}, {36, {60, 64, 67}}, {45, {61, 64, 69}}},
     Scale(62, kMajorPentatonic, 66, 86), {1, 1, 1, 1, 2, 1, 1}, {2, 2, 2, 2}, 2, true, 41u},
    // Stage 4: driving E minor; B and the bridge turn on B major.
    {AssetNames::Clips::MUSNitro, 126.0f,
     {{40, {64, 67, 71}}, {36, {60, 64, 67}}, {43, {62, 67, 71}}, {38, {62, 66, 69}}},
     {{45, {60, 64, 69}}, {36, {60, 64, 67}}, {38, {62, 66, 69}}, {35, {63, 66, 71}}},
     {{36, {60, 64, 67}}, {38, {62, 66, 69}}, {40, {64, 67, 71}}, {35, {63, 66, 69, 71}}},
     Scale(67, kMajor, 64, 86), {1, 1, 1, 1, 1, 1, 2}, {2, 1, 1, 2, 2}, 3, true, 53u},
};

} // namespace

void DrawMusic(AssetWriter& out)
{
    std::vector<Samples> tracks(std::size(kSongs));
    ParallelFor(int(std::size(kSongs)), [&](int i) { tracks[size_t(i)] = Render(kSongs[i]); });
    for (size_t i = 0; i < tracks.size(); ++i)
        out.Sound(kSongs[i].clip, tracks[i], kMusicRate, kMusicQuality);
}
