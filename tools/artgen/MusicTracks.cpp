#include "AssetWriter.h"
#include "Families.h"
#include "MusicSynth.h"
#include "game/common/AssetNames.h"

// Background tracks: short seamless loops of chords, bass, a bell melody and soft drums. Each
// track has its own tempo, key and energy; the Classic stages get livelier one by one.
namespace {

constexpr float kMusicPeakDb = -6.0f;

struct Chord {
    int root;                // midi note of the bass root
    std::vector<int> tones;  // pad tones, midi
};

struct Song {
    const char* clip;
    float bpm;
    std::vector<Chord> bars; // one chord per bar; the loop is this many bars
    std::vector<int> scale;  // melody notes allowed, midi, low to high
    // Melody rhythm per bar in eighths: 0 rest, n > 0 a note n eighths long.
    std::vector<int> rhythm;
    int drums;               // 0 none, 1 soft, 2 steady, 3 driving
    bool arpeggio;
    uint32_t seed;
};

// Deterministic melody walk: strong beats land on chord tones, the rest step through the scale.
class Melody {
public:
    explicit Melody(const Song& song) : song_(song), state_(song.seed) {}

    int Next(const Chord& chord, bool strong)
    {
        int best = prev_;
        int bestScore = 1 << 30;
        for (int note : song_.scale) {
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

    const Song& song_;
    uint32_t state_;
    int prev_ = 76;
};

void AddDrums(LoopMix& mix, const Song& song, int bar)
{
    const float b = float(bar) * 4.0f;
    if (song.drums == 0)
        return;
    mix.AddKick(b, 0.55f);
    mix.AddKick(b + 2.0f, song.drums >= 2 ? 0.5f : 0.35f);
    if (song.drums >= 3)
        mix.AddKick(b + 2.5f, 0.3f);
    if (song.drums >= 2) {
        mix.AddSnare(b + 1.0f, 0.22f);
        mix.AddSnare(b + 3.0f, 0.22f);
    }
    const int hats = song.drums >= 3 ? 8 : 4;
    for (int i = 0; i < hats; ++i)
        mix.AddHat(b + 4.0f * float(i) / float(hats) + (song.drums >= 3 ? 0.0f : 0.5f), i % 2 ? 0.1f : 0.16f);
}

Samples Render(const Song& song)
{
    LoopMix mix(song.bpm, int(song.bars.size()));
    Melody melody(song);
    const int phrase = int(song.bars.size()) / 2;
    int notesPerBar = 0;
    for (int len : song.rhythm)
        notesPerBar += len > 0 ? 1 : 0;
    std::vector<int> melodyNotes;
    for (int bar = 0; bar < int(song.bars.size()); ++bar) {
        const Chord& chord = song.bars[size_t(bar)];
        const float b = float(bar) * 4.0f;
        for (int tone : chord.tones)
            mix.AddNote(b, 4.0f, float(tone), 0.09f, voices::kPad);
        const float bassLength = song.drums >= 3 ? 0.5f : 1.5f;
        const int bassHits = song.drums >= 3 ? 8 : 2;
        for (int i = 0; i < bassHits; ++i) {
            const float at = b + 4.0f * float(i) / float(bassHits);
            const int note = chord.root + (song.drums >= 3 && i % 4 == 3 ? 7 : 0);
            mix.AddNote(at, bassLength, float(note), 0.35f, voices::kBass);
        }
        if (song.arpeggio)
            for (int i = 0; i < 8; ++i) {
                const int tone = chord.tones[size_t(i) % chord.tones.size()] + (i >= 4 ? 12 : 0);
                mix.AddNote(b + 0.5f * float(i), 0.5f, float(tone), 0.07f, voices::kPluck);
            }
        // The second half repeats the first half's melody, with a new ending in its last bar.
        const bool repeat = bar >= phrase && bar < int(song.bars.size()) - 1;
        int slot = 0;
        int k = 0;
        for (int len : song.rhythm) {
            if (len > 0) {
                const int note = repeat ? melodyNotes[size_t((bar - phrase) * notesPerBar + k)]
                                        : melody.Next(chord, slot % 4 == 0);
                melodyNotes.push_back(note);
                mix.AddNote(b + 0.5f * float(slot), 0.5f * float(len), float(note), 0.2f, voices::kBell);
                ++k;
            }
            slot += std::max(len, 1);
        }
        AddDrums(mix, song, bar);
    }
    mix.AddEcho(0.75f, 0.28f, 3);
    return mix.Take(kMusicPeakDb);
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
    return notes;
}

const std::initializer_list<int> kMajorPentatonic = {0, 2, 4, 7, 9};
const std::initializer_list<int> kMajor = {0, 2, 4, 5, 7, 9, 11};

std::vector<Chord> Twice(std::vector<Chord> four)
{
    std::vector<Chord> eight = four;
    eight.insert(eight.end(), four.begin(), four.end());
    return eight;
}

const Song kSongs[] = {
    // Dreamy menu: C major sevenths, no drums but a soft pulse of bass.
    {AssetNames::Clips::MUSMainMenu, 84.0f,
     Twice({{36, {60, 64, 67, 71}}, {33, {57, 60, 64, 67}}, {41, {57, 60, 65, 69}}, {43, {59, 62, 67, 69}}}),
     Scale(60, kMajorPentatonic, 67, 86), {3, 0, 1, 2, 0, 2}, 0, true, 11u},
    // Stage 1 and practice: easy-going F major.
    {AssetNames::Clips::MUSHundredShapes, 96.0f,
     Twice({{41, {60, 65, 69}}, {38, {62, 65, 69}}, {46, {62, 65, 70}}, {36, {60, 64, 67}}}),
     Scale(65, kMajor, 65, 84), {2, 1, 1, 2, 2}, 1, false, 23u},
    // Stage 2: A minor to G, a little more push.
    {AssetNames::Clips::MUSStandard, 104.0f,
     Twice({{45, {60, 64, 69}}, {41, {60, 65, 69}}, {36, {60, 64, 67}}, {43, {62, 67, 71}}}),
     Scale(60, kMajor, 64, 84), {1, 1, 2, 1, 1, 2}, 2, true, 37u},
    // Stage 3: bright D major.
    {AssetNames::Clips::MUSBuddiesMenu, 112.0f,
     Twice({{38, {62, 66, 69}}, {35, {62, 66, 71}}, {43, {62, 67, 71}}, {45, {61, 64, 69}}}),
     Scale(62, kMajorPentatonic, 66, 86), {1, 1, 1, 1, 2, 1, 1}, 2, true, 41u},
    // Stage 4: driving E minor.
    {AssetNames::Clips::MUSNitro, 126.0f,
     Twice({{40, {64, 67, 71}}, {36, {60, 64, 67}}, {43, {62, 67, 71}}, {38, {62, 66, 69}}}),
     Scale(67, kMajor, 64, 86), {1, 1, 1, 1, 1, 1, 2}, 3, true, 53u},
};

} // namespace

void DrawMusic(AssetWriter& out)
{
    for (const Song& song : kSongs)
        out.Sound(song.clip, Render(song));
}
