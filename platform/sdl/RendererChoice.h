#pragma once
#include <SDL.h>

#include "platform/sdl/RendererPreference.h"

namespace eng {

// What can be told of the display before a renderer is made.
struct DisplayFacts {
    bool x11 = false;               // an X server, which says whether it gives clients the GPU
    bool directRendering = false;   // it does: DRI3, DRI2 or NVIDIA's own GLX
    bool softwareGlForced = false;  // LIBGL_ALWAYS_SOFTWARE asks OpenGL for its software rasterizer
};

// "auto" draws in software where OpenGL could only rasterize on the CPU itself (Xvfb, a remote
// display): it would load a compiler's worth of driver (60 MB and more) to do, slower and on
// more cores, what SDL's software renderer does for a 2D game.
bool DrawsInSoftware(RendererPreference preference, const DisplayFacts& display);

DisplayFacts LearnDisplay(SDL_Window* window);

}  // namespace eng
