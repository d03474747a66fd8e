/*
 * Works in place on the layer, one pixel at a time, and reads only the alpha byte of the coverage;
 * layer pixels past the shorter span stay as they were.
 */
#include "platform/sdl/SoftwareMask.h"

#include <algorithm>

namespace eng {

void KeepInsideMask(std::span<Uint32> layer, std::span<const Uint32> coverage) {
    const std::size_t n = std::min(layer.size(), coverage.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Uint32 p = layer[i];
        const Uint32 a = p >> 24, inside = coverage[i] >> 24;
        if (a == 0 || inside == 0) {
            layer[i] = 0;
        } else if (a == 255) {  // most of a layer: its colour is straight already
            layer[i] = inside << 24 | (p & 0xFFFFFF);
        } else {
            // Half the divisor is added to round to nearest: a colour of 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. The cap holds a channel larger than its alpha to 255, so
            // it cannot spill into its neighbour.
            const auto straight = [&](int shift) {
                return std::min<Uint32>((((p >> shift) & 0xFF) * 255 + a / 2) / a, 255);
            };
            layer[i] = (a * inside + 127) / 255 << 24 | straight(16) << 16 | straight(8) << 8 | straight(0);
        }
    }
}

}  // namespace eng
