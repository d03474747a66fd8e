/*
 * Checks Ogg Vorbis loading and streaming against stb_vorbis's one-call decoder, which serves as
 * the reference. TrackBytes reads one generated track, DecodedWhole turns it into a clip held in
 * memory, and LoadOgg loads the same file as a stream; the two are compared by length, by mixed
 * output and by single samples read out of order. The damage cases alter the bytes, write them to
 * a temporary file and accept either a refused load or finite output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipStream.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/OggStream.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/StbVorbis.h"
#include "game/common/AssetNames.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

namespace eng {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The shortest generated loop: a real encoder's output, a minute long, so that it streams.
const std::string kTrack = std::string(CRATELUNE_TEST_ASSETS) + "/" + AssetNames::Clips::MUSNitro + ".ogg";

// The read is capped at 16 MiB. A function that returns a value cannot use ASSERT_TRUE, so after a
// failed read the test is marked failed but runs on with whatever bytes there are.
Bytes TrackBytes() {
    Bytes bytes;
    EXPECT_TRUE(ReadSoundFile(kTrack, 16u << 20, bytes)) << kTrack;
    return bytes;
}

// Naming the file after the running test keeps cases that run side by side off each other's files.
// Parameterized names contain slashes, as in "Ogg/OggDamaged", which would otherwise be taken for
// folders.
std::string WriteTemp(const Bytes& bytes) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name() + ".ogg";
    for (char& c : name)
        if (c == '/') c = '_';
    const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a caller opens the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// The whole file decoded at once by stb_vorbis's own one-call decoder: what streaming must match.
AudioClip DecodedWhole(const Bytes& bytes) {
    int channels = 0, rate = 0;
    short* output = nullptr;
    const int frames =
        stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &output);
    AudioClip clip;
    // The decoder returns frames per channel, so the sample count is frames times channels. A
    // negative result means failure and leaves the clip empty.
    if (frames > 0) {
        clip.samples.assign(output, output + static_cast<std::size_t>(frames) * channels);
        clip.channels = channels;
        clip.sampleRate = rate;
    }
    // stb_vorbis allocates the output with malloc and hands it to the caller. After a failure the
    // pointer may still be null, which free accepts.
    std::free(output);
    return clip;
}

// Mixes in blocks of up to 1000 frames, as a player would ask for them: 2500 frames go as 1000,
// 1000 and 500. The offset is doubled because each frame holds two floats.
std::vector<float> MixAll(Mixer& mixer, int frames) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    for (int at = 0; at < frames; at += 1000) mixer.Mix(out.data() + 2 * at, std::min(1000, frames - at));
    return out;
}

TEST(OggLoad, ALongClipStreamsAndIsAsLongAsItsDecodedSamples) {
    const Bytes bytes = TrackBytes();
    const AudioClip whole = DecodedWhole(bytes);
    AudioClip clip;
    ASSERT_TRUE(LoadOgg(kTrack, clip));
    ASSERT_TRUE(clip.stream.has_value());
    EXPECT_TRUE(clip.samples.empty());
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.sampleRate, 22050);
    EXPECT_EQ(clip.FrameCount(), whole.FrameCount());
}

class OggStreamed : public ::testing::TestWithParam<float> {};

// Across chunk boundaries, the kept first chunk and round the loop point, a streamed clip plays
// exactly what the whole decoded file plays.
TEST_P(OggStreamed, PlaysAsTheWholeDecodedFile) {
    const float pitch = GetParam();
    AudioClip streamed;
    ASSERT_TRUE(LoadOgg(kTrack, streamed));
    const AudioClip whole = DecodedWhole(TrackBytes());
    Mixer fromStream, fromMemory;
    ASSERT_NE(fromStream.Play(&streamed, 0.8f, pitch, true), 0u);
    fromMemory.Play(&whole, 0.8f, pitch, true);
    // Clip frames read per output frame: pitch 8 on a 22050 Hz clip at 44100 Hz output gives 4.
    // High pitches get through a minute of music in few output frames.
    const double rate = pitch * static_cast<double>(streamed.sampleRate) / Mixer::kOutputRate;
    // Round the loop once, and on into the second pass past the first chunk.
    const int frames = static_cast<int>((streamed.FrameCount() + 3 * OggStream::kChunkFrames) / rate);
    // The floats must match exactly. Both clips go through the same mixer arithmetic, so a
    // difference can only come from the samples read.
    EXPECT_EQ(MixAll(fromStream, frames), MixAll(fromMemory, frames));
}

INSTANTIATE_TEST_SUITE_P(Ogg, OggStreamed, ::testing::Values(8.f, 13.7f, 29.f),
                         [](const auto& info) { return "Pitch" + std::to_string(static_cast<int>(info.param * 10)); });

// Jumps back and forth (a voice started anew, a rewind to the loop's start, a skip ahead) read
// the same samples as playing straight through.
TEST(OggStreamedSeek, FramesInAnyOrderReadAsTheWholeDecodedFile) {
    AudioClip clip;
    ASSERT_TRUE(LoadOgg(kTrack, clip));
    const AudioClip whole = DecodedWhole(TrackBytes());
    const std::size_t n = clip.FrameCount(), chunk = OggStream::kChunkFrames;
    // The furthest fixed position below is 20 * chunk + 1, so this length keeps every listed frame
    // inside the track.
    ASSERT_GT(n, 40 * chunk);
    const auto stream = OpenStream(*clip.stream);
    ASSERT_TRUE(stream);
    // The order matters: steps back within a chunk (chunk + 5, then chunk + 4), back over a
    // boundary (chunk, then chunk - 1), from the last frame to the first, and long jumps either
    // way.
    for (const std::size_t frame :
         {chunk + 5, chunk + 4, chunk, chunk - 1, 3 * chunk + 7, 3 * chunk + 6, n - 1, std::size_t{0}, n - 2, 2 * chunk,
          2 * chunk - 1, 20 * chunk + 1, 5 * chunk, n - chunk - 1})
        EXPECT_EQ(stream->At(frame, 0), whole.At(frame)) << frame;
}

// The damage function edits the bytes in place and may change their number.
struct DamageCase {
    const char* name;
    std::function<void(Bytes&)> damage;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DamageCase; without it, a failing case would be listed as raw bytes.
[[maybe_unused]] void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Taking the smaller size means this only ever shortens; a plain resize would pad a shorter file
// with zeros.
void CutTo(Bytes& b, std::size_t size) { b.resize(std::min(size, b.size())); }
// Changes every step-th byte in [from, to), stopping at the end of the data. XOR with a non-zero
// mask is certain to alter each byte it touches, whatever its value.
void Flip(Bytes& b, std::size_t from, std::size_t to, std::size_t step) {
    for (std::size_t i = from; i < std::min(to, b.size()); i += step) b[i] ^= 0x5A;
}

class OggDamaged : public ::testing::TestWithParam<DamageCase> {};

// A damaged or cut file is refused, or plays (silence where it fails) without reading outside
// what it holds; the sanitizer builds check the reads.
TEST_P(OggDamaged, IsRefusedOrPlaysWithinBounds) {
    Bytes bytes = TrackBytes();
    GetParam().damage(bytes);
    const std::string path = WriteTemp(bytes);
    AudioClip clip;
    if (LoadOgg(path, clip)) {
        EXPECT_GT(clip.FrameCount(), 0u);
        // A damaged file may claim any length; what is accepted must stay within 30 minutes at the
        // clip's own rate.
        EXPECT_LE(clip.FrameCount(), 30u * 60 * static_cast<std::size_t>(clip.sampleRate));
        Mixer mixer;
        constexpr float kPitch = 29;
        // A file that loaded may still fail to open as a voice, and that counts as a refusal too.
        if (mixer.Play(&clip, 1, kPitch, true) != 0) {
            const double rate = kPitch * static_cast<double>(clip.sampleRate) / Mixer::kOutputRate;
            // Goes 10% past the end so that the loop point is crossed, but counts at most 4
            // million clip frames to bound the run: at 22050 Hz the rate is 14.5, which gives
            // about 303,000 output frames.
            const int frames = static_cast<int>(std::min<double>(clip.FrameCount(), 4e6) * 1.1 / rate);
            for (const float level : MixAll(mixer, frames)) ASSERT_TRUE(std::isfinite(level));
        }
    }
    std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(
    Ogg, OggDamaged,
    ::testing::Values(DamageCase{"Empty", [](Bytes& b) { b.clear(); }},
                      DamageCase{"FirstPageOnly", [](Bytes& b) { CutTo(b, 58); }},
                      DamageCase{"CutInTheCodebooks", [](Bytes& b) { CutTo(b, 2000); }},
                      DamageCase{"CutInTheAudio", [](Bytes& b) { CutTo(b, b.size() / 3); }},
                      DamageCase{"LastByteMissing", [](Bytes& b) { CutTo(b, b.size() - 1); }},
                      DamageCase{"CodebooksScrambled", [](Bytes& b) { Flip(b, 200, b.size(), 97); }},
                      DamageCase{"AudioScrambled", [](Bytes& b) { Flip(b, b.size() / 3, b.size() / 2, 331); }},
                      DamageCase{"LastPageScrambled", [](Bytes& b) { Flip(b, b.size() - 40, b.size(), 3); }},
                      DamageCase{"NotOgg", [](Bytes& b) { std::fill(b.begin(), b.end(), std::uint8_t{0x4F}); }},
                      DamageCase{"TooLarge", [](Bytes& b) { b.resize(17u << 20); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OggLoad, MissingFileIsRejected) {
    AudioClip clip;
    EXPECT_FALSE(LoadOgg((std::filesystem::path(::testing::TempDir()) / "no_such_file.ogg").string(), clip));
}

}  // namespace
}  // namespace eng
