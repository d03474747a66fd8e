/*
 * Checks the seeded generator for what replays depend on: equal seeds give equal sequences, fixed
 * expected draws pin the algorithm itself, and a saved state put back repeats what followed it.
 * The generator is global, so each test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Random.h"

namespace {

TEST(Random, SameSeedSameSequenceAndRangesAreHalfOpen) {
    const auto draw = [](std::uint64_t seed) {
        eng::Random::Seed(seed);
        std::vector<int> v;
        for (int i = 0; i < 50; ++i) v.push_back(eng::Random::Range(0, 100));
        return v;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));

    eng::Random::Seed(1);
    std::array<int, 4> seen{};
    for (int i = 0; i < 4000; ++i) {
        const int r = eng::Random::Range(10, 14);
        ASSERT_GE(r, 10);
        ASSERT_LT(r, 14);
        ++seen[static_cast<std::size_t>(r - 10)];
    }
    // 4000 draws over four values average 1000 each with a standard deviation of about 27, so 850
    // is over five deviations below.
    for (int count : seen) EXPECT_GT(count, 850);  // each of the four about a quarter
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(eng::Random::Range(5, 5), 5);
    EXPECT_EQ(eng::Random::Range(5, 4), 5);
    EXPECT_EQ(eng::Random::Range(-3, -2), -3);
}

TEST(Random, KnownFirstDrawsStayTheSameAcrossBuilds) {
    // Our own generator, so a seeded game replays the same on every compiler and platform.
    eng::Random::Seed(2026);
    for (int expected : {87, 33, 93, 76, 29, 19, 43, 71}) EXPECT_EQ(eng::Random::Range(0, 100), expected);
}

TEST(Random, APutBackStateReplaysTheSameDraws) {
    eng::Random::Seed(5);
    eng::Random::Range(0, 10);
    const eng::Random::State saved = eng::Random::GetState();
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) first.push_back(eng::Random::Range(0, 1000));
    // Shows that drawing moves the state; otherwise putting it back would prove nothing.
    EXPECT_NE(eng::Random::GetState(), saved);
    eng::Random::SetState(saved);
    std::vector<int> again;
    for (int i = 0; i < 8; ++i) again.push_back(eng::Random::Range(0, 1000));
    EXPECT_EQ(again, first);
}

}  // namespace
