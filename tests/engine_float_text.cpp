#include <gtest/gtest.h>

#include <limits>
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

}  // namespace
