#include <gtest/gtest.h>

#include "server/RateLimiter.h"

namespace {

using namespace std::chrono_literals;

TEST(ServerRateLimiter, ABurstThenTheSteadyPacePerAddress) {
    lb::RateLimiter limiter(3, 60);  // one a second after the burst
    const auto t0 = lb::RateLimiter::Clock::time_point{} + 1h;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("10.0.0.1", t0)) << i;
    EXPECT_FALSE(limiter.Allow("10.0.0.1", t0));
    EXPECT_TRUE(limiter.Allow("10.0.0.2", t0)) << "another address has its own bucket";
    EXPECT_FALSE(limiter.Allow("10.0.0.1", t0 + 500ms));
    EXPECT_TRUE(limiter.Allow("10.0.0.1", t0 + 1000ms));
    EXPECT_FALSE(limiter.Allow("10.0.0.1", t0 + 1000ms));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("10.0.0.1", t0 + 1h)) << "the bucket fills to the burst only";
    EXPECT_FALSE(limiter.Allow("10.0.0.1", t0 + 1h));
}

TEST(ServerRateLimiter, AFloodOfAddressesDoesNotGrowTheTableForever) {
    lb::RateLimiter limiter(2, 60);
    const auto t0 = lb::RateLimiter::Clock::time_point{} + 1h;
    EXPECT_TRUE(limiter.Allow("victim", t0));
    EXPECT_TRUE(limiter.Allow("victim", t0));
    EXPECT_FALSE(limiter.Allow("victim", t0));
    for (std::size_t i = 0; i <= lb::RateLimiter::kMaxAddresses; ++i)
        ASSERT_TRUE(limiter.Allow("flood" + std::to_string(i), t0));
    // Spent buckets were forgotten to make room; the table started afresh rather than grow.
    EXPECT_TRUE(limiter.Allow("victim", t0));
}

}  // namespace
