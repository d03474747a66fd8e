#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipDecoder.h"
#include "engine/audio/Mixer.h"
#include "game/common/AssetNames.h"
#include "support/FolderFiles.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

namespace eng {
namespace {

namespace fs = std::filesystem;

// A stand-in decode: each sound is one sample saying which it is, and who decoded it is noted.
// The sound "slow" is held on the worker until Open() is called.
class HeldDecode {
public:
    std::unique_ptr<AudioClip> operator()(const std::string& stem) {
        std::unique_lock lock(mutex_);
        decodedOn_[stem] = std::this_thread::get_id();
        ++decodes_;
        if (stem == "root/slow") {
            slowBegun_ = true;
            changed_.notify_all();
            changed_.wait(lock, [&] { return open_; });
        }
        auto clip = std::make_unique<AudioClip>();
        clip->samples = {static_cast<std::int16_t>(stem.size())};
        return clip;
    }
    void AwaitSlowBegun() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return slowBegun_; });
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    std::thread::id DecodedOn(const std::string& stem) {
        std::lock_guard lock(mutex_);
        const auto it = decodedOn_.find(stem);
        return it == decodedOn_.end() ? std::thread::id{} : it->second;
    }
    int Decodes() {
        std::lock_guard lock(mutex_);
        return decodes_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool slowBegun_ = false, open_ = false;
    int decodes_ = 0;
    std::map<std::string, std::thread::id> decodedOn_;
};

ClipDecoder::Decode Through(HeldDecode& held) {
    return [&held](const std::string& stem) { return held(stem); };
}

// A sound asked for while the worker is busy with another is decoded at once by whoever asks; one
// the worker is decoding is waited for, and comes whole.
TEST(ClipDecoder, WaitsOnlyForTheSoundTheWorkerIsDecoding) {
    HeldDecode held;
    {
        ClipDecoder decoder("root", true, Through(held));
        decoder.Request("slow");
        decoder.Request("quick");
        held.AwaitSlowBegun();
        // No assertion returns before the worker is let go: the decoder's end would wait for it.
        const std::unique_ptr<AudioClip> quick = decoder.Take("quick");
        EXPECT_TRUE(quick && quick->samples == std::vector<std::int16_t>{10});
        EXPECT_EQ(held.DecodedOn("root/quick"), std::this_thread::get_id());

        auto slow = std::async(std::launch::async, [&] { return decoder.Take("slow"); });
        EXPECT_EQ(slow.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
        held.Open();
        const std::unique_ptr<AudioClip> clip = slow.get();
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->samples, std::vector<std::int16_t>{9});
        EXPECT_NE(held.DecodedOn("root/slow"), std::this_thread::get_id());
    }
    EXPECT_EQ(held.Decodes(), 2) << "each sound decoded once";
}

// Without threads every sound is decoded as it is asked for, once; one never asked for ahead is
// decoded when it is taken.
TEST(ClipDecoder, WithoutAWorkerDecodesAsItIsAsked) {
    HeldDecode held;
    held.Open();
    ClipDecoder decoder("root", false, Through(held));
    decoder.Request("a");
    decoder.Request("a");
    EXPECT_EQ(held.Decodes(), 1);
    EXPECT_TRUE(decoder.Take("a"));
    EXPECT_EQ(held.Decodes(), 1);
    EXPECT_TRUE(decoder.Take("b"));
    EXPECT_EQ(held.Decodes(), 2);
}

class SoundsAhead : public ::testing::Test {
protected:
    SoundsAhead() {
        fs::remove_all(root_);
        fs::create_directories(root_ / "Sounds");
        fs::copy_file(Generated(AssetNames::Clips::UIClick), root_ / "Sounds/Click.ogg");
        // The same file cut after its first page, and a file that is no sound at all.
        std::vector<std::uint8_t> bytes = FileBytes(Generated(AssetNames::Clips::UIClick));
        bytes.resize(58);
        WriteBytes(root_ / "Sounds/Cut.ogg", bytes);
        WriteBytes(root_ / "Sounds/Noise.wav", std::vector<std::uint8_t>(4000, 0x5a));
    }
    ~SoundsAhead() override { fs::remove_all(root_); }

    static fs::path Generated(const char* clip) {
        return fs::path(CRATELUNE_TEST_ASSETS) / (std::string(clip) + ".ogg");
    }

    // One folder per process: ctest runs these cases side by side.
    const fs::path root_ = fs::path(::testing::TempDir()) / ("cratelune_sounds_ahead-" + std::to_string(::getpid()));
};

// A sound decoding ahead, asked for at once, is the file's sound and plays.
TEST_F(SoundsAhead, AskedForWhileDecodingItIsTheFilesSoundAndPlays) {
    AudioClip direct;
    ASSERT_TRUE(LoadOgg((root_ / "Sounds/Click.ogg").string(), direct));
    AssetStore assets(root_.string());
    assets.ClipAhead("Sounds/Click");
    const AudioClip* clip = assets.GetClip("Sounds/Click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples, direct.samples);
    EXPECT_EQ(clip->channels, direct.channels);
    EXPECT_EQ(clip->sampleRate, direct.sampleRate);
    EXPECT_EQ(assets.GetClip("Sounds/Click"), clip);
    Mixer mixer;
    EXPECT_NE(mixer.Play(clip, 1, 1, false), 0u);
}

// A folder's sounds are read once: asking again at the next scene's load lists nothing, so a
// sound put there since is not in it, and damaged ones are left out both times.
TEST_F(SoundsAhead, AClipSetIsReadAtItsFirstAskOnly) {
    AssetStore assets(root_.string());
    const std::vector<const AudioClip*> first = assets.GetClipSet("Sounds");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], assets.GetClip("Sounds/Click"));
    fs::copy_file(Generated(AssetNames::Clips::UIClick), root_ / "Sounds/Clack.ogg");
    EXPECT_EQ(assets.GetClipSet("Sounds"), first);
}

// Damaged sounds are refused and reported once they are asked for; one with no file at all as
// soon as it is asked for ahead.
TEST_F(SoundsAhead, DamagedAndMissingSoundsAreRefusedAndReported) {
    const struct {
        const char* path;
        bool reportedAhead;
    } cases[] = {{"Sounds/Cut", false}, {"Sounds/Noise", false}, {"Sounds/Nowhere", true}};
    for (const auto& c : cases) {
        AssetStore assets(root_.string());
        assets.ClipAhead(c.path);
        const std::vector<std::string> reported{std::string("sound \"") + c.path + "\""};
        EXPECT_EQ(assets.Missing(), c.reportedAhead ? reported : std::vector<std::string>{}) << c.path;
        EXPECT_EQ(assets.GetClip(c.path), nullptr) << c.path;
        EXPECT_EQ(assets.GetClip(c.path), nullptr) << c.path;
        EXPECT_EQ(assets.Missing(), reported) << c.path;
    }
}

// What a decoder made before the store has decoded is the store's, not decoded again.
TEST_F(SoundsAhead, AStoreTakesOverADecoderMadeBeforeIt) {
    HeldDecode held;
    held.Open();
    auto decoder =
        std::make_unique<ClipDecoder>(root_.string(), true, [&](const std::string& stem) { return held(stem); });
    decoder->Request("Sounds/Click");
    AssetStore assets(root_.string());
    assets.UseClipDecoder(std::move(decoder));
    assets.ClipAhead("Sounds/Click");
    ASSERT_NE(assets.GetClip("Sounds/Click"), nullptr);
    EXPECT_EQ(held.Decodes(), 1);
}

}  // namespace
}  // namespace eng
