/*
 * Limits requests per address with token buckets under one mutex: a request costs one token, and
 * tokens flow back with time up to burst_.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace lb {

double RateLimiter::Filled(const Bucket& bucket, Clock::time_point now) const {
    // With 3 tokens, 2 per second and a burst of 10, 1.5 seconds give 6. A now before bucket.at
    // adds nothing.
    const double seconds = std::chrono::duration<double>(now - bucket.at).count();
    return std::min(burst_, bucket.tokens + std::max(0.0, seconds) * perSecond_);
}

void RateLimiter::MakeRoom(Clock::time_point now) {
    // A full bucket equals a new one, so dropping it changes no answer.
    std::erase_if(buckets_, [&](const auto& item) { return Filled(item.second, now) >= burst_; });
    // Still full: a flood of addresses, each spending; start afresh rather than grow.
    if (buckets_.size() >= kMaxAddresses) buckets_.clear();
}

bool RateLimiter::Allow(const std::string& address, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    auto found = buckets_.find(address);
    if (found == buckets_.end()) {
        if (buckets_.size() >= kMaxAddresses) MakeRoom(now);
        found = buckets_.emplace(address, Bucket{burst_, now}).first;
    }
    Bucket& bucket = found->second;
    bucket.tokens = Filled(bucket, now);
    bucket.at = now;
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

}  // namespace lb
