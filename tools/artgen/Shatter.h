#pragma once

#include "BoxLayout.h"
#include "Picture.h"

#include <cstdint>
#include <vector>

// A box broken into shards: two jagged pieces per covered space.
struct Shard {
    std::vector<Vec2> outline; // in the whole picture's pixels
    Vec2 centre;
    Vec2 kick;  // extra drift in pixels at the end of the flight
    float spin; // radians at the end of the flight
};

std::vector<Shard> CutIntoShards(const BoxLayout& box, uint32_t seed);

// The box `t` of the way through its break-up (0 whole, 1 scattered), drawn at `scale` of the
// whole picture's size. Early on the cracks glow; then the shards fly apart, turning and falling.
Canvas DrawShattered(const Picture& whole, const std::vector<Shard>& shards, const BoxLayout& box, float t,
                     float scale);
