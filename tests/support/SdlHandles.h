#pragma once
#include <SDL.h>

#include <memory>

// SDL's surfaces and renderers, freed when the test lets go of them.
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using RendererPtr = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;
