#pragma once

#include "Math.h"

#include <cstdint>

// Small deterministic generator, so scattered details come out the same on every build.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed) {}
    float Next() // 0..1
    {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / float(1u << 24);
    }
    float Range(float lo, float hi) { return Lerp(lo, hi, Next()); }

private:
    uint32_t state_;
};
