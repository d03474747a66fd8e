/*
 * Checks the mixer's output sample by sample on short clips built in memory, and on one streamed
 * clip that cannot be opened. The tests start voices with Play, then pull interleaved stereo
 * through MixFrames or move time on with Advance, and look at the samples, IsPlaying or
 * PlayingCount. Levels and lengths are chosen so that the expected numbers can be worked out by
 * hand. A voice id of 0 means that Play started nothing.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

#include "engine/audio/Mixer.h"

namespace eng {
namespace {

// Every sample has the same level, so a voice of the clip sounds in each frame it covers and its
// length can be counted. With the default rate and pitch 1, one clip frame goes to one output
// frame.
AudioClip Constant(float value, std::size_t frames, int rate = Mixer::kOutputRate, int channels = 1) {
    AudioClip clip;
    clip.channels = channels;
    clip.sampleRate = rate;
    clip.samples.assign(frames * static_cast<std::size_t>(channels), ToSample(value));
    return clip;
}

// The buffer starts filled with 7, a level no mix may reach, so a frame that Mix left unwritten
// would fail the checks instead of passing for silence.
std::vector<float> MixFrames(Mixer& mixer, int frames) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames), 7.f);
    mixer.Mix(out.data(), frames);
    return out;
}

// A frame counts once if either channel is not exactly zero, so the count is a voice's length only
// for clips without zero samples.
int AudibleFrames(const std::vector<float>& stereo) {
    int n = 0;
    for (std::size_t f = 0; f < stereo.size() / 2; ++f) n += stereo[2 * f] != 0 || stereo[2 * f + 1] != 0;
    return n;
}

// The expected length is 1000 * 44100 / (clipRate * pitch): a 22050 Hz clip at pitch 1 gives 2000
// output frames, and at pitch 2 it gives 1000.
struct DurationCase {
    const char* name;
    int clipRate;
    float pitch;
    int expectedFrames;  // for a 1000-frame clip
};
// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.name; }

class MixerDuration : public ::testing::TestWithParam<DurationCase> {};

// The longest case lasts 2000 frames, so 5000 hold the whole voice and the silence after it, and
// the voice must be gone when Mix returns.
TEST_P(MixerDuration, MixPlaysForTheResampledLength) {
    const DurationCase c = GetParam();
    const AudioClip clip = Constant(0.5f, 1000, c.clipRate);
    Mixer mixer;
    const VoiceId id = mixer.Play(&clip, 1, c.pitch, false);
    const auto out = MixFrames(mixer, 5000);
    EXPECT_EQ(AudibleFrames(out), c.expectedFrames);
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

// Advance moves voices on without mixing. The checks stand 5% either side of the end, so rounding
// cannot tip them: a 1000-frame case still plays at 950 frames and is over at 1050.
TEST_P(MixerDuration, AdvanceEndsTheVoiceOnTime) {
    const DurationCase c = GetParam();
    const AudioClip clip = Constant(0.5f, 1000, c.clipRate);
    Mixer mixer;
    const VoiceId id = mixer.Play(&clip, 1, c.pitch, false);
    const float seconds = static_cast<float>(c.expectedFrames) / Mixer::kOutputRate;
    mixer.Advance(seconds * 0.95f);
    EXPECT_TRUE(mixer.IsPlaying(id));
    mixer.Advance(seconds * 0.1f);
    EXPECT_FALSE(mixer.IsPlaying(id));
}

INSTANTIATE_TEST_SUITE_P(Audio, MixerDuration,
                         ::testing::Values(DurationCase{"Pitch1", 44100, 1.f, 1000},
                                           DurationCase{"Pitch2", 44100, 2.f, 500},
                                           DurationCase{"PitchHalf", 44100, 0.5f, 2000},
                                           DurationCase{"HalfRateClip", 22050, 1.f, 2000},
                                           DurationCase{"HalfRateClipPitch2", 22050, 2.f, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Four frames make eight floats, left and right in turn, and each must be 0.5 * 0.5 = 0.25.
TEST(AudioMixer, VolumeScalesAndMonoFillsBothChannels) {
    const AudioClip clip = Constant(0.5f, 64);
    Mixer mixer;
    mixer.Play(&clip, 0.5f, 1, false);
    const auto out = MixFrames(mixer, 4);
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.25f);
}

// The channels differ in both level and sign, so swapping or averaging them would show. ToSample
// rounds, hence the tolerance of kScale.
TEST(AudioMixer, StereoClipKeepsItsChannels) {
    AudioClip clip = Constant(0, 8, Mixer::kOutputRate, 2);
    for (std::size_t f = 0; f < 8; ++f) {
        clip.samples[2 * f] = ToSample(0.3f);
        clip.samples[2 * f + 1] = ToSample(-0.2f);
    }
    Mixer mixer;
    mixer.Play(&clip, 1, 1, false);
    const auto out = MixFrames(mixer, 8);
    for (std::size_t f = 0; f < 8; ++f) {
        EXPECT_NEAR(out[2 * f], 0.3f, AudioClip::kScale);
        EXPECT_NEAR(out[2 * f + 1], -0.2f, AudioClip::kScale);
    }
}

struct SampleCase {
    float level;
    std::int16_t sample;
};

TEST(AudioMixer, LevelsRoundToTheNearestSampleAndClampAtTheEnds) {
    // The scale is 32768: 0.5 gives 16384 and -1 gives exactly -32768, but 1 would give 32768,
    // which 16 bits cannot hold, so it stops at 32767. The levels of 0.4 and 0.6 of a step show
    // rounding to nearest, not cutting off.
    const SampleCase cases[] = {{0, 0},     {0.5f, 16384}, {-0.5f, -16384},   {1, 32767},        {-1, -32768},
                                {3, 32767}, {-3, -32768},  {0.4f / 32768, 0}, {0.6f / 32768, 1}, {-0.6f / 32768, -1}};
    for (const SampleCase& c : cases) EXPECT_EQ(ToSample(c.level), c.sample) << c.level;
}

TEST(AudioMixer, VoicesAddUp) {
    const AudioClip a = Constant(0.2f, 16), b = Constant(0.3f, 16);
    Mixer mixer;
    mixer.Play(&a, 1, 1, false);
    mixer.Play(&b, 1, 1, false);
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.5f);
}

TEST(AudioMixer, MixOverwritesAndStaysWithinRange) {
    Mixer mixer;
    // With no voice playing, the 7s in the buffer must become 0, which shows that Mix writes over
    // its output and does not add to it.
    for (float s : MixFrames(mixer, 16)) EXPECT_EQ(s, 0.f);

    const AudioClip loud = Constant(0.9f, 64);
    // Eight voices at 0.9 add up to 7.2. The mix has to bring that down to 1 at most, yet keep it
    // louder than a single voice.
    for (int i = 0; i < 8; ++i) mixer.Play(&loud, 1, 1, false);
    for (float s : MixFrames(mixer, 16)) {
        EXPECT_LE(s, 1.f);
        EXPECT_GT(s, 0.9f);
    }
}

// A pitch of 1.5 over 100 frames puts the loop point between output frames on many passes. 1000
// output frames cover 1500 clip frames, or 15 passes, and none may have a gap.
TEST(AudioMixer, LoopKeepsPlaying) {
    const AudioClip clip = Constant(0.5f, 100);
    Mixer mixer;
    const VoiceId id = mixer.Play(&clip, 1, 1.5f, true);
    EXPECT_EQ(AudibleFrames(MixFrames(mixer, 1000)), 1000);
    mixer.Advance(10);
    EXPECT_TRUE(mixer.IsPlaying(id));
}

// Both voices play the same clip, so only the id can tell them apart. Once the first is stopped,
// the level is that of one voice, 0.5.
TEST(AudioMixer, StopSilencesOneVoiceAndStopAllEveryVoice) {
    const AudioClip clip = Constant(0.5f, 1000);
    Mixer mixer;
    const VoiceId a = mixer.Play(&clip, 1, 1, true);
    const VoiceId b = mixer.Play(&clip, 1, 1, true);
    mixer.Stop(a);
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_TRUE(mixer.IsPlaying(b));
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.5f);
    mixer.StopAll();
    EXPECT_EQ(mixer.PlayingCount(), 0u);
    EXPECT_EQ(AudibleFrames(MixFrames(mixer, 16)), 0);
}

// Voices end in two ways here, by Stop on odd turns and by running out when Advance(1) passes
// their 10 frames. Fifty different ids show that neither way gives an old id to a new voice.
TEST(AudioMixer, IdsAreNeverReused) {
    const AudioClip clip = Constant(0.5f, 10);
    Mixer mixer;
    std::set<VoiceId> ids;
    for (int i = 0; i < 50; ++i) {
        const VoiceId id = mixer.Play(&clip, 1, 1, false);
        EXPECT_NE(id, 0u);
        ids.insert(id);
        if (i % 2) mixer.Stop(id);
        if (i % 5 == 0) mixer.Advance(1);
    }
    EXPECT_EQ(ids.size(), 50u);
}

// A refusal returns 0 and leaves no voice behind. The negative pitch is tried with looping on, so
// that looping does not let it through.
TEST(AudioMixer, NothingPlaysWithoutAClipOrAPositivePitch) {
    const AudioClip clip = Constant(0.5f, 10);
    const AudioClip empty;
    Mixer mixer;
    EXPECT_EQ(mixer.Play(nullptr, 1, 1, false), 0u);
    EXPECT_EQ(mixer.Play(&empty, 1, 1, false), 0u);
    EXPECT_EQ(mixer.Play(&clip, 1, 0, false), 0u);
    EXPECT_EQ(mixer.Play(&clip, 1, -1, true), 0u);
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

// A streamed clip whose file is not there: a voice of it cannot open, so any voice that plays
// shows that nothing was opened.
AudioClip StreamedFromNowhere(std::size_t frames) {
    AudioClip clip;
    clip.channels = 1;
    clip.sampleRate = Mixer::kOutputRate;
    WavStreamSource source;
    source.path = "/nonexistent/cratelune-music.wav";
    // This count is the clip's only length, as samples stays empty; the silent mixer has to time
    // the voice by it.
    source.frames = frames;
    clip.stream = source;
    return clip;
}

TEST(AudioMixer, SilentMixerKeepsTimeForAStreamedClipWithoutOpeningIt) {
    const AudioClip clip = StreamedFromNowhere(1000);
    Mixer mixer;
    EXPECT_EQ(mixer.Play(&clip, 1, 1, false), 0u) << "heard, the clip must open";

    mixer.SetSilent(true);
    mixer.Prepare(&clip);
    const VoiceId id = mixer.Play(&clip, 1, 1, false);
    ASSERT_NE(id, 0u);
    mixer.Advance(900.f / Mixer::kOutputRate);
    EXPECT_TRUE(mixer.IsPlaying(id));

    // Heard again, the voice started while silent mixes as silence and ends on time.
    mixer.SetSilent(false);
    // 900 of the 1000 frames have passed, so the voice ends 100 frames into these 200. Zeros
    // throughout also show that Mix still overwrites the buffer for a voice it cannot read.
    const auto out = MixFrames(mixer, 200);
    EXPECT_EQ(AudibleFrames(out), 0);
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST(AudioMixer, VolumeAndPitchChangeWhilePlaying) {
    const AudioClip clip = Constant(0.5f, 1000);
    Mixer mixer;
    const VoiceId id = mixer.Play(&clip, 1, 1, false);
    mixer.SetVolume(id, 0.2f);
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.1f);
    mixer.SetPitch(id, 4);
    // Positions 1, 5, 9 and so on up to 997 are read, which makes 250 output frames.
    EXPECT_EQ(AudibleFrames(MixFrames(mixer, 1000)), 250);  // 999 frames left at 4 per output frame
}

// The number of expected levels also sets how many frames are mixed.
struct InterpolationCase {
    const char* name;
    bool loop;
    std::vector<float> expected;
};
// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const InterpolationCase& c, std::ostream* os) { *os << c.name; }

class MixerInterpolation : public ::testing::TestWithParam<InterpolationCase> {};

// At half pitch, output frame f reads clip position f / 2, so frame 1 lies between 0 and 0.8 and
// gives 0.4. Frame 7 is at 3.5, beyond the last clip frame: a one-shot has nothing to blend with
// and holds -0.8, while a loop blends with frame 0 and gives -0.4. At position 4 the one-shot is
// over and the loop is back at its start.
TEST_P(MixerInterpolation, HalfPitchBlendsNeighbours) {
    AudioClip clip;
    // The channel count and rate are left at the clip's defaults, and the expected levels rely on
    // these being one channel at the output rate.
    clip.samples = {0, ToSample(0.8f), 0, ToSample(-0.8f)};
    Mixer mixer;
    mixer.Play(&clip, 1, 0.5f, GetParam().loop);
    const auto& expected = GetParam().expected;
    const auto out = MixFrames(mixer, static_cast<int>(expected.size()));
    for (std::size_t f = 0; f < expected.size(); ++f) {
        EXPECT_NEAR(out[2 * f], expected[f], AudioClip::kScale) << "frame " << f;
        EXPECT_FLOAT_EQ(out[2 * f + 1], out[2 * f]);
    }
}

INSTANTIATE_TEST_SUITE_P(Audio, MixerInterpolation,
                         ::testing::Values(
                             // A one-shot holds its last frame and then falls silent.
                             InterpolationCase{"OneShot", false, {0, .4f, .8f, .4f, 0, -.4f, -.8f, -.8f, 0, 0}},
                             // A loop blends its last frame into its first.
                             InterpolationCase{"Loop", true, {0, .4f, .8f, .4f, 0, -.4f, -.8f, -.4f, 0, .4f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
