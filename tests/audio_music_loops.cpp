#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipStream.h"
#include "game/common/AssetNames.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

namespace {

// The second difference of a waveform: near zero where it flows on smoothly, large at a click.
float Bend(const std::vector<float>& wave, std::size_t before, std::size_t at, std::size_t after) {
    return std::fabs(wave[after] - 2 * wave[at] + wave[before]);
}

class MusicTrack : public ::testing::TestWithParam<const char*> {};

// As the player hears it: decoded from its Ogg Vorbis file, a chunk at a time.
TEST_P(MusicTrack, RunsOneToTwoMinutesAndLoopsWithoutAClick) {
    eng::AudioClip clip;
    ASSERT_TRUE(eng::LoadOgg(std::string(CRATELUNE_TEST_ASSETS) + "/" + GetParam() + ".ogg", clip));
    ASSERT_EQ(clip.channels, 1);
    ASSERT_TRUE(clip.stream.has_value());
    EXPECT_GE(clip.LengthSeconds(), 60.f);
    EXPECT_LE(clip.LengthSeconds(), 120.f);

    const std::size_t n = clip.FrameCount();
    ASSERT_GT(n, 3u);
    const auto stream = eng::OpenStream(*clip.stream);
    ASSERT_TRUE(stream);
    std::vector<float> wave(n);
    for (std::size_t i = 0; i < n; ++i) wave[i] = stream->At(i, 0);
    std::vector<float> bends;
    bends.reserve(n);
    for (std::size_t i = 1; i + 1 < n; ++i) bends.push_back(Bend(wave, i - 1, i, i + 1));
    const auto rank = bends.begin() + static_cast<std::ptrdiff_t>(bends.size() * 999 / 1000);
    std::nth_element(bends.begin(), rank, bends.end());
    // Across the join (last frame, then the first) the wave bends no more than it does almost
    // everywhere inside the track.
    EXPECT_LE(Bend(wave, n - 2, n - 1, 0), *rank);
    EXPECT_LE(Bend(wave, n - 1, 0, 1), *rank);
}

INSTANTIATE_TEST_SUITE_P(Audio, MusicTrack,
                         ::testing::Values(AssetNames::Clips::MUSMainMenu, AssetNames::Clips::MUSBuddiesMenu,
                                           AssetNames::Clips::MUSStandard, AssetNames::Clips::MUSHundredShapes,
                                           AssetNames::Clips::MUSNitro),
                         [](const auto& info) {
                             const std::string path = info.param;
                             return path.substr(path.rfind('/') + 1);
                         });

}  // namespace
