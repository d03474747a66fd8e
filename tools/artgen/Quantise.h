#pragma once

#include <array>
#include <cstdint>
#include <vector>

// An image as at most 256 colours: the palette (straight RGBA) and one index a pixel.
struct IndexedImage {
    std::vector<std::array<uint8_t, 4>> palette;
    std::vector<uint8_t> pixels;
};

// The 8-bit RGBA pixels (rows top to bottom) as a palette image: exact when they hold at most 256
// colours, else the 256 that fit them best, dithered so that smooth shading stays smooth.
IndexedImage Quantise(int width, int height, const std::vector<uint8_t>& rgba);
