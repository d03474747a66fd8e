#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string_view>

#include "engine/core/FloatText.h"

namespace {

struct Reading {
    std::string_view text;
    bool read;
    float value;
};

// The browser build reads floats through strtof, which takes more than from_chars does: both
// builds run these cases and must agree.
constexpr Reading kReadings[] = {
    {"1.5", true, 1.5f}, {"-2.25", true, -2.25f}, {"100", true, 100}, {".5", true, 0.5f},   {"-0", true, -0.0f},
    {"1e3", true, 1000}, {"2.5E-1", true, 0.25f}, {"", false, 0},     {"-", false, 0},      {" 1", false, 0},
    {"\t1", false, 0},   {"+1", false, 0},        {"-+1", false, 0},  {"--1", false, 0},    {"- 1", false, 0},
    {"1 ", false, 0},    {"1.5x", false, 0},      {"0x10", false, 0}, {"-0X1p3", false, 0}, {"abc", false, 0},
    {"1e39", false, 0},  {"-1e39", false, 0},     {"1,5", false, 0},
};

TEST(FloatFromText, ReadsTheWholeTextByFromCharsRules) {
    for (const Reading& r : kReadings) {
        SCOPED_TRACE(std::string(r.text));
        float value = 7;
        EXPECT_EQ(eng::FloatFromText(r.text, value), r.read);
        EXPECT_EQ(value, r.read ? r.value : 7.0f) << "a text that is not read leaves the value alone";
    }
}

TEST(FloatFromText, TakesBackWhatTheWriterWrote) {
    for (const float f : {0.1f, -3.75f, 1e-5f, 123000.0f, 16777216.0f, std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::min()}) {
        float back = 0;
        ASSERT_TRUE(eng::FloatFromText(eng::ShortestFloatText(f), back)) << eng::ShortestFloatText(f);
        EXPECT_EQ(back, f);
    }
}

struct Writing {
    float value;
    std::string_view text;
};

// What std::to_chars writes. The browser build writes through snprintf instead: both builds run
// these cases and must agree. The powers of two 2^-96 and 2^87 read back from a shorter text just
// above the nearest one of that length.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr Writing kWritings[] = {
    {0, "0"},
    {-0.0f, "-0"},
    {1, "1"},
    {0.1f, "0.1"},
    {-3.75f, "-3.75"},
    {0.001f, "0.001"},
    {1e-4f, "1e-04"},
    {1e-5f, "1e-05"},
    {123000, "123000"},
    {-65536, "-65536"},
    {12345678, "12345678"},
    {16777216, "16777216"},
    {1.5e7f, "1.5e+07"},
    {123456792, "123456792"},
    {4294967296.0f, "4294967296"},
    {1e10f, "1e+10"},
    {0x1p-96f, "1.2621775e-29"},
    {0x1p87f, "1.5474251e+26"},
    {std::numeric_limits<float>::max(), "3.4028235e+38"},
    {std::numeric_limits<float>::min(), "1.1754944e-38"},
    {std::numeric_limits<float>::denorm_min(), "1e-45"},
    {kInfinity, "inf"},
    {-kInfinity, "-inf"},
};

TEST(ShortestFloatText, WritesWhatToCharsWrites) {
    for (const Writing& w : kWritings) {
        SCOPED_TRACE(std::string(w.text));
        EXPECT_EQ(eng::ShortestFloatText(w.value), w.text);
        EXPECT_EQ(eng::ShortestFloatTextByPrintf(w.value), w.text);
    }
}

#ifndef __EMSCRIPTEN__
// Only the native library has to_chars to hold the browser's writer to: every power of two with
// its neighbours, and a spread of floats of every size.
TEST(ShortestFloatText, ThePrintfWriterAgreesWithToCharsEverywhere) {
    const auto check = [](uint32_t bits) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (value != value) return;  // NaN's sign and payload are nobody's business
        ASSERT_EQ(eng::ShortestFloatTextByPrintf(value), eng::ShortestFloatText(value)) << bits;
    };
    for (uint32_t exponent = 0; exponent < 255; ++exponent)
        for (const uint32_t mantissa : {0u, 1u, 2u, 0x7FFFFEu, 0x7FFFFFu})
            for (const uint32_t sign : {0u, 1u}) check(sign << 31 | exponent << 23 | mantissa);
    std::mt19937 random(20261225u);
    for (int i = 0; i < 20000; ++i) check(static_cast<uint32_t>(random()));
}
#endif

}  // namespace
