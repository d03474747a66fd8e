/*
 * Builds WAV files byte by byte, loads them with LoadWav and checks what comes out, from the
 * decoded samples to the mixer's output. Build turns a WavLayout into a file image, the damage
 * cases patch that image at fixed offsets, and WriteTemp puts it on disk. Short files are decoded
 * into memory; the six-second ones are streamed, and their tests cut or delete the file at chosen
 * moments to show when it is opened and what a voice plays without it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace eng {
namespace {

using Bytes = std::vector<std::uint8_t>;

// WAV numbers are little-endian, so the low byte goes first: 0x1234 is written as 34 12. Bits
// above the sixteenth are dropped.
void Put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Copies exactly four characters and no terminator, so the tag must be at least four long.
void PutTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }
// Overwrites four bytes that are already there, low byte first; the caller must make sure that at
// + 3 lies inside the data.
void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Tests fill this by position, so the order of the fields matters. Build does not check that data
// fits the channels and bits given, which lets a case end in a partial frame.
struct WavLayout {
    unsigned format = 1;  // 1 PCM, 3 float, 0xFFFE extensible
    // Written only when format is 0xFFFE.
    unsigned subFormat = 1;
    unsigned channels = 1;
    std::uint32_t rate = 44100;
    unsigned bits = 16;
    Bytes data;
    bool oddChunkFirst = false;  // a padded chunk the reader must step over
};

// Where the chunk size fields sit in what Build writes (without the odd chunk).
constexpr std::size_t kRiffSizeAt = 4, kFmtAt = 12, kFmtChannelsAt = 22, kFmtRateAt = 24, kFmtAlignAt = 32,
                      kFmtBitsAt = 34, kDataSizeAt = 40;

// The RIFF size is written as 0 and patched at the end, when the length is known. It leaves out
// the tag and the size field themselves: with 8 bytes of data the plain file is 52 bytes long and
// the field says 44.
Bytes Build(const WavLayout& s) {
    Bytes b;
    PutTag(b, "RIFF");
    Put32(b, 0);
    PutTag(b, "WAVE");
    if (s.oddChunkFirst) {
        PutTag(b, "LIST");
        // The size says 3 but four bytes follow, as chunks are padded to an even length. A reader
        // that skipped only 3 would look for the next tag one byte too early.
        Put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});
    }
    const bool ext = s.format == 0xFFFE;
    PutTag(b, "fmt ");
    // The extensible form is 40 bytes long: the 16 common ones, 2 for the extension's size and the
    // 22 of the extension itself.
    Put32(b, ext ? 40 : 16);
    Put16(b, s.format);
    Put16(b, s.channels);
    Put32(b, s.rate);
    // Bytes per second, then bytes per frame: 16-bit stereo at 22050 Hz gives 88200 and 4.
    Put32(b, s.rate * s.channels * s.bits / 8);
    Put16(b, s.channels * s.bits / 8);
    Put16(b, s.bits);
    if (ext) {
        // The 22 bytes are the valid bits (2), the channel mask (4), the sub-format number (2) and
        // the 14 remaining bytes of the sub-format identifier, which stay zero here.
        Put16(b, 22);
        Put16(b, s.bits);
        Put32(b, 0);
        Put16(b, s.subFormat);
        b.insert(b.end(), 14, 0);
    }
    PutTag(b, "data");
    Put32(b, static_cast<std::uint32_t>(s.data.size()));
    b.insert(b.end(), s.data.begin(), s.data.end());
    Set32(b, kRiffSizeAt, static_cast<std::uint32_t>(b.size() - 8));
    return b;
}

// Negative values are stored in two's complement, so -32768 becomes 0x8000.
Bytes Pcm16(const std::vector<int>& values) {
    Bytes b;
    for (int v : values) Put16(b, static_cast<unsigned>(v) & 0xFFFF);
    return b;
}

Bytes Float32(const std::vector<float>& values) {
    Bytes b;
    for (float v : values) {
        std::uint32_t raw;
        // memcpy takes the float's bit pattern as it is; a cast to an integer would convert the
        // value instead.
        std::memcpy(&raw, &v, sizeof raw);
        Put32(b, raw);
    }
    return b;
}

// The name comes from the running test, so a test that writes two files needs a different suffix
// for each, or the second would overwrite the first. Slashes from parameterized names would be
// read as folders.
std::string WriteTemp(const Bytes& bytes, const char* suffix = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name() + suffix + ".wav";
    for (char& c : name)
        if (c == '/') c = '_';
    const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // anyone loads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// The expected levels are listed per sample, with the channels of a frame next to each other.
struct RoundTripCase {
    const char* name;
    WavLayout layout;
    std::vector<float> expected;
};
// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class WavRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(WavRoundTrip, DecodesWhatWasWritten) {
    const RoundTripCase& c = GetParam();
    const std::string path = WriteTemp(Build(c.layout));
    AudioClip clip;
    ASSERT_TRUE(LoadWav(path, clip));
    EXPECT_EQ(clip.channels, static_cast<int>(c.layout.channels));
    EXPECT_EQ(clip.sampleRate, static_cast<int>(c.layout.rate));
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(clip.samples.size(), c.expected.size());
    // Samples are kept in 16 bits, so a float is met only to the nearest step: 0.1 becomes 3277 /
    // 32768, or about 0.100006.
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(clip.At(i), c.expected[i], 1e-4f) << i;
    std::filesystem::remove(path);
}

std::vector<RoundTripCase> RoundTrips() {
    const auto layout = [](unsigned format, unsigned sub, unsigned channels, std::uint32_t rate, unsigned bits,
                           Bytes data, bool odd = false) {
        return WavLayout{format, sub, channels, rate, bits, std::move(data), odd};
    };
    // 8-bit samples are unsigned with silence at 128, so 192 gives 64 / 128 = 0.5 and 0 gives -1.
    // The float level 2 is clamped to 32767 / 32768, which the tolerance accepts as 1. Three
    // samples in stereo make one whole frame, so only two are kept.
    return {
        {"Pcm16Stereo", layout(1, 1, 2, 22050, 16, Pcm16({0, 16384, -32768, 32767})), {0, 0.5f, -1, 32767 / 32768.f}},
        {"Pcm8Mono", layout(1, 1, 1, 8000, 8, Bytes{128, 255, 0, 192}), {0, 127 / 128.f, -1, 0.5f}},
        {"FloatMono", layout(3, 3, 1, 48000, 32, Float32({0.25f, -0.75f, 2.f})), {0.25f, -0.75f, 1}},
        {"ExtensibleFloat", layout(0xFFFE, 3, 2, 44100, 32, Float32({0.1f, -0.1f})), {0.1f, -0.1f}},
        {"PaddedChunkBeforeFormat", layout(1, 1, 1, 44100, 16, Pcm16({8192, -8192}), true), {0.25f, -0.25f}},
        // A trailing partial frame is dropped rather than read past.
        {"PartialLastFrame", layout(1, 1, 2, 44100, 16, Pcm16({16384, 16384, 16384})), {0.5f, 0.5f}},
    };
}

INSTANTIATE_TEST_SUITE_P(Wav, WavRoundTrip, ::testing::ValuesIn(RoundTrips()),
                         [](const auto& info) { return std::string(info.param.name); });

// What the file holds is what plays: the 16-bit samples come out as value / 32768, exactly the
// levels a float decode of the same file gave.
TEST(WavLoad, SixteenBitPlaybackIsTheFilesLevels) {
    const std::initializer_list<int> values = {0, 1, -1, 12345, -23456, 32767, -32768, 7};
    // At the mixer's own rate and pitch 1, each output frame is exactly one clip frame, with no
    // blending to blur the comparison.
    const std::string path = WriteTemp(Build({1, 1, 1, Mixer::kOutputRate, 16, Pcm16(values), false}));
    AudioClip clip;
    ASSERT_TRUE(LoadWav(path, clip));
    Mixer mixer;
    mixer.Play(&clip, 1, 1, false);
    std::vector<float> out(2 * values.size());
    mixer.Mix(out.data(), static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float level = static_cast<float>(values.begin()[i]) / 32768.f;
        // The mixer's soft limit starts at 0.9; below it the level passes untouched.
        if (std::abs(level) < 0.9f) {
            EXPECT_EQ(out[2 * i], level) << i;
        }
        // The mono clip must fill both channels alike, also for the two extreme values, whose
        // level the limit may change.
        EXPECT_EQ(out[2 * i + 1], out[2 * i]) << i;
    }
    std::filesystem::remove(path);
}

// The damage function edits the built file in place and may shorten it.
struct DamageCase {
    const char* name;
    std::function<void(Bytes&)> damage;
};
// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// The sound file that every damage case starts from, 52 bytes with 8 of data. It has no odd chunk
// and a plain format, as the offset constants require.
WavLayout Valid() { return {1, 1, 1, 44100, 16, Pcm16({100, 200, 300, 400}), false}; }

class WavDamaged : public ::testing::TestWithParam<DamageCase> {};

TEST_P(WavDamaged, IsRejectedAndLeavesTheClipAlone) {
    Bytes bytes = Build(Valid());
    GetParam().damage(bytes);
    const std::string path = WriteTemp(bytes);
    AudioClip clip;
    // The clip starts with recognizable values, so a loader that wrote part of its result before
    // failing would be caught.
    clip.samples = {4096};
    clip.channels = 2;
    clip.sampleRate = 1234;
    EXPECT_FALSE(LoadWav(path, clip));
    EXPECT_EQ(clip.samples, std::vector<std::int16_t>{4096});
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.sampleRate, 1234);
    std::filesystem::remove(path);
}

// Each size field is tried slightly wrong and hugely wrong. The RIFF size set to the whole 52
// claims 8 bytes too many. The huge format size would wrap in 32-bit arithmetic: 20 + 0xFFFFFFF0
// comes out as 4, which looks like a valid position.
INSTANTIATE_TEST_SUITE_P(
    Wav, WavDamaged,
    ::testing::Values(
        DamageCase{"Empty", [](Bytes& b) { b.clear(); }}, DamageCase{"TruncatedHeader", [](Bytes& b) { b.resize(10); }},
        DamageCase{"TruncatedFormat", [](Bytes& b) { b.resize(kFmtAt + 14); }},
        DamageCase{"NotRiff", [](Bytes& b) { b[0] = 'X'; }}, DamageCase{"NotWave", [](Bytes& b) { b[8] = 'X'; }},
        DamageCase{"RiffSizeBeyondFile", [](Bytes& b) { Set32(b, kRiffSizeAt, static_cast<std::uint32_t>(b.size())); }},
        DamageCase{"DataSizeBeyondFile", [](Bytes& b) { Set32(b, kDataSizeAt, 1000); }},
        DamageCase{"HugeDataSize", [](Bytes& b) { Set32(b, kDataSizeAt, 0xFFFFFFFF); }},
        DamageCase{"HugeFormatSize", [](Bytes& b) { Set32(b, kFmtAt + 4, 0xFFFFFFF0); }},
        DamageCase{"HugeRiffSize", [](Bytes& b) { Set32(b, kRiffSizeAt, 0xFFFFFFFF); }},
        DamageCase{"ZeroChannels", [](Bytes& b) { b[kFmtChannelsAt] = 0; }},
        DamageCase{"ThreeChannels", [](Bytes& b) { b[kFmtChannelsAt] = 3; }},
        DamageCase{"ZeroSampleRate", [](Bytes& b) { Set32(b, kFmtRateAt, 0); }},
        DamageCase{"UnknownFormat", [](Bytes& b) { b[kFmtAt + 8] = 2; }},
        DamageCase{"Pcm24", [](Bytes& b) { b[kFmtBitsAt] = 24; }},
        DamageCase{"BlockAlignMismatch", [](Bytes& b) { b[kFmtAlignAt] = 7; }},
        DamageCase{"NoDataChunk",
                   [](Bytes& b) {
                       // Cuts the file right after the format chunk, at 36 bytes, and corrects the
                       // RIFF size to 28, so that the lack of a data chunk is all that is wrong.
                       b.resize(kDataSizeAt - 4);
                       Set32(b, kRiffSizeAt, static_cast<std::uint32_t>(b.size() - 8));
                   }},
        DamageCase{"NoFormatChunk", [](Bytes& b) { std::memcpy(&b[kFmtAt], "junk", 4); }},
        DamageCase{"EmptyData",
                   [](Bytes& b) {
                       // Keeps the 44 header bytes with a data size of 0 and a matching RIFF size,
                       // so the only fault is that there is nothing to play.
                       b.resize(kDataSizeAt + 4);
                       Set32(b, kDataSizeAt, 0);
                       Set32(b, kRiffSizeAt, static_cast<std::uint32_t>(b.size() - 8));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Streamed clips: past kStreamAboveSeconds only a chunk round each voice is in memory ----

constexpr std::uint32_t kStreamRate = 4000;
constexpr std::size_t kStreamFrames = 6 * kStreamRate;  // six seconds: streamed, about three chunks

// The pitches are high so that six seconds of clip go by in few output frames, and the fractional
// ones make the mixer blend neighbouring frames, also across chunk boundaries.
struct StreamCase {
    const char* name;
    unsigned format;
    unsigned channels;
    unsigned bits;
    float pitch;
};
// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

// A long file of a pattern that never repeats within a chunk, and its samples as 16 bits.
std::pair<Bytes, std::vector<std::int16_t>> LongPattern(const StreamCase& c) {
    std::vector<int> pcm;
    std::vector<float> levels;
    std::vector<std::int16_t> samples;
    for (std::size_t k = 0; k < kStreamFrames * c.channels; ++k) {
        // 7919 shares no factor with 60000, so values repeat only after 60000 samples, more than
        // the 48000 of the stereo case. They run from -30000 to 29999; k = 1 gives -22081.
        const int value = static_cast<int>((k * 7919) % 60000) - 30000;
        if (c.bits == 8) {
            pcm.push_back(static_cast<int>(k * 31 % 256));
            // Moves silence from 128 to 0 and widens to 16 bits: the byte 31 becomes -97 * 256 =
            // -24832.
            samples.push_back(static_cast<std::int16_t>((pcm.back() - 128) * 256));
        } else if (c.bits == 16) {
            pcm.push_back(value);
            samples.push_back(static_cast<std::int16_t>(value));
        } else {
            levels.push_back(value / 32768.f);
            // The expected sample is rounded by the same ToSample that the other tests use for
            // levels.
            samples.push_back(ToSample(levels.back()));
        }
    }
    Bytes data;
    if (c.bits == 8)
        data.assign(pcm.begin(), pcm.end());
    else
        data = c.bits == 16 ? Pcm16(pcm) : Float32(levels);
    // The format is given twice because the layout also has a sub-format, which goes unused in
    // these plain files.
    return {Build({c.format, c.format, c.channels, kStreamRate, c.bits, data, false}), samples};
}

// Asks for blocks of up to 1000 frames, so a chunk boundary can fall anywhere inside a block; the
// last block takes what is left.
std::vector<float> MixAll(Mixer& mixer, int frames) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    for (int at = 0; at < frames; at += 1000) mixer.Mix(out.data() + 2 * at, std::min(1000, frames - at));
    return out;
}

class WavStreamed : public ::testing::TestWithParam<StreamCase> {};

// Across chunk boundaries and round the loop point, a streamed clip plays exactly what the
// same samples in memory play.
TEST_P(WavStreamed, PlaysAsTheSameSamplesInMemory) {
    const StreamCase& c = GetParam();
    const auto [bytes, samples] = LongPattern(c);
    const std::string path = WriteTemp(bytes);
    AudioClip streamed;
    ASSERT_TRUE(LoadWav(path, streamed));
    ASSERT_TRUE(streamed.stream.has_value());
    EXPECT_TRUE(streamed.samples.empty());
    EXPECT_EQ(streamed.FrameCount(), kStreamFrames);

    // The reference clip is filled from the computed samples, not from the file, so a decoding
    // mistake cannot cancel itself out.
    AudioClip memory;
    memory.samples = samples;
    memory.channels = static_cast<int>(c.channels);
    memory.sampleRate = static_cast<int>(kStreamRate);
    Mixer fromFile, fromMemory;
    ASSERT_NE(fromFile.Play(&streamed, 0.8f, c.pitch, true), 0u);
    fromMemory.Play(&memory, 0.8f, c.pitch, true);
    // Long enough to go round the loop once whatever the case's pitch.
    const int frames = static_cast<int>(1.2 * kStreamFrames * Mixer::kOutputRate / (kStreamRate * c.pitch));
    // At pitch 8 this mixes 39690 output frames, which cover 28800 of the clip's 24000 frames and
    // so pass the loop point. Equality is exact, as both mixers do the same arithmetic on the same
    // samples.
    EXPECT_EQ(MixAll(fromFile, frames), MixAll(fromMemory, frames));
    std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Wav, WavStreamed,
                         ::testing::Values(StreamCase{"Pcm16Mono", 1, 1, 16, 8},
                                           StreamCase{"Pcm16Stereo", 1, 2, 16, 11.3f},
                                           StreamCase{"Pcm8Mono", 1, 1, 8, 7}, StreamCase{"FloatMono", 3, 1, 32, 9.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file cut short (or gone) after it was loaded: silence where it lacks frames, never a read
// past what is there.
TEST(WavStreamedDamage, CutFilePlaysSilenceWhereItEndsAndMissingFileDoesNotPlay) {
    const std::vector<int> half(kStreamFrames, 16384);
    const std::string path = WriteTemp(Build({1, 1, 1, kStreamRate, 16, Pcm16(half), false}));
    AudioClip clip;
    ASSERT_TRUE(LoadWav(path, clip));
    const std::size_t kept = kStreamFrames / 2;
    // Leaves the 44 header bytes and 2 bytes for each of 12000 frames. The clip was loaded before
    // the cut, so it still counts 24000 frames.
    std::filesystem::resize_file(path, kDataSizeAt + 4 + 2 * kept);

    constexpr float kPitch = 8;
    Mixer mixer;
    ASSERT_NE(mixer.Play(&clip, 1, kPitch, false), 0u);
    const double rate = kPitch * kStreamRate / Mixer::kOutputRate;
    // The full length takes 33075 output frames at this pitch; the extra 100 let the voice run
    // past its end.
    const int frames = static_cast<int>(kStreamFrames / rate) + 100;
    const auto out = MixAll(mixer, frames);
    for (int f = 0; f < frames; ++f) {
        const double at = f * rate;
        // Between the last frame kept and the first one lacking, the mixer blends 0.5 with
        // silence, so positions from kept - 1 to kept are left unchecked.
        if (at < kept - 1) {
            ASSERT_EQ(out[2 * f], 0.5f) << f;
        }
        if (at > kept) {
            ASSERT_EQ(out[2 * f], 0.f) << f;
        }
    }
    // The voice must end at the clip's full length even though half its frames could not be read.
    EXPECT_EQ(mixer.PlayingCount(), 0u);

    std::filesystem::remove(path);
    // The first voice ran to its end and leaves no open file behind, so with the path gone Play
    // has nothing to open and returns 0.
    EXPECT_EQ(mixer.Play(&clip, 1, 1, true), 0u);
}

// A prepared clip's file is opened by Prepare, not by the voice that plays it later: a voice plays
// it though the file went in between, and each of two prepared clips plays its own samples.
TEST(WavStreamedPrepared, PlaysFromTheFileOpenedAhead) {
    // The two levels, 0.25 and 0.5 once mixed, tell which file a voice is reading.
    const std::vector<int> low(kStreamFrames, 8192), high(kStreamFrames, 16384);
    const std::string lowPath = WriteTemp(Build({1, 1, 1, kStreamRate, 16, Pcm16(low), false}), "_low");
    const std::string highPath = WriteTemp(Build({1, 1, 1, kStreamRate, 16, Pcm16(high), false}), "_high");
    AudioClip lowClip, highClip;
    ASSERT_TRUE(LoadWav(lowPath, lowClip));
    ASSERT_TRUE(LoadWav(highPath, highClip));
    Mixer mixer;
    mixer.Prepare(&lowClip);
    mixer.Prepare(&highClip);
    // The files go only after both calls to Prepare. On POSIX systems a deleted file can still be
    // read by whoever has it open.
    std::filesystem::remove(lowPath);
    std::filesystem::remove(highPath);

    // The clip prepared last is played first, so handing out the files merely in order of
    // preparation would give the wrong level.
    ASSERT_NE(mixer.Play(&highClip, 1, 1, false), 0u);
    EXPECT_EQ(MixAll(mixer, 100)[0], 0.5f);
    mixer.StopAll();
    ASSERT_NE(mixer.Play(&lowClip, 1, 1, false), 0u);
    EXPECT_EQ(MixAll(mixer, 100)[0], 0.25f);
    mixer.StopAll();
    // The prepared file was used up by the voice that StopAll ended, and the path is gone, so a
    // second voice cannot open.
    EXPECT_EQ(mixer.Play(&lowClip, 1, 1, false), 0u) << "a prepared file serves one voice";
}

// A stopped voice leaves its file open for the clip's next voice, which plays from the start
// though the file went in between.
TEST(WavStreamedStopped, TheNextVoiceOfTheClipPlaysFromTheStoppedOnesFile) {
    std::vector<int> levels(kStreamFrames, 16384);
    // Only the first frame is at 0.25, so hearing that level again proves that the next voice
    // began at the start and not where the stopped one left off.
    levels[0] = 8192;
    const std::string path = WriteTemp(Build({1, 1, 1, kStreamRate, 16, Pcm16(levels), false}), "_stopped");
    AudioClip clip;
    ASSERT_TRUE(LoadWav(path, clip));
    Mixer mixer;
    const VoiceId first = mixer.Play(&clip, 1, 1, false);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(MixAll(mixer, 100)[0], 0.25f);
    mixer.Stop(first);
    std::filesystem::remove(path);

    ASSERT_NE(mixer.Play(&clip, 1, 1, false), 0u);
    const auto again = MixAll(mixer, 100);
    EXPECT_EQ(again[0], 0.25f) << "from the clip's first frame";
    // Output frame 50 is at clip position 50 * 4000 / 44100, about 4.5, where both neighbours are
    // at 0.5; the voice is moving on through the file and not holding its first frame.
    EXPECT_EQ(again[2 * 50], 0.5f);
    mixer.StopAll();
}

TEST(WavLoad, MissingFileIsRejected) {
    AudioClip clip;
    EXPECT_FALSE(LoadWav((std::filesystem::path(::testing::TempDir()) / "no_such_file.wav").string(), clip));
}

}  // namespace
}  // namespace eng
