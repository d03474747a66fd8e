#pragma once
#include <SDL.h>

#include <span>

namespace eng {

// A layer drawn over transparency (ARGB8888, its colour multiplied by its alpha, as blending onto
// nothing leaves it) kept where the coverage's alpha is, pixel for pixel, and turned into straight
// alpha for an ordinary blend: what the masks' custom blending does on a renderer that has it.
void KeepInsideMask(std::span<Uint32> layer, std::span<const Uint32> coverage);

}  // namespace eng
