#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

// The red, green and blue of a few pixels of what the renderer has drawn into its width by
// height output.
inline std::vector<std::array<int, 3>> RenderedColours(SDL_Renderer* renderer, int width, int height,
                                                       const std::vector<SDL_Point>& at) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4), 0)
        << SDL_GetError();
    std::vector<std::array<int, 3>> out;
    for (SDL_Point p : at) {
        const auto* bytes = reinterpret_cast<const Uint8*>(&pixels[static_cast<std::size_t>(p.y * width + p.x)]);
        out.push_back({bytes[0], bytes[1], bytes[2]});
    }
    return out;
}
