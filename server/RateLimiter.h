#pragma once
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace lb {

// A token bucket per client address: a burst, then a steady pace. The table of addresses is
// bounded; when full, the addresses whose bucket has filled again are forgotten first.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kMaxAddresses = 100'000;

    RateLimiter(std::size_t burst, std::size_t perMinute) : burst_(double(burst)), perSecond_(perMinute / 60.0) {}

    // Whether this address may go on now; takes one token when it may.
    bool Allow(const std::string& address, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point at;
    };
    double Filled(const Bucket& bucket, Clock::time_point now) const;
    void MakeRoom(Clock::time_point now);

    double burst_;
    double perSecond_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace lb
