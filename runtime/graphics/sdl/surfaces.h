#pragma once
// Backend access to the surface table (surface.cpp).

#include <SDL2/SDL.h>

namespace rt::sdl {

// The game frame's texture, created when missing; null without a renderer.
SDL_Texture* GameFrameTexture();
// Null for a surface that does not exist.
SDL_Texture* SurfaceTexture(int surface);
// Frees every surface including the game frame (graphics shutdown).
void FreeAllSurfaces();
// Back to the phase's own target with an empty stack.
void ClearTargetStack();
// Reads a texture's pixels as ARGB8888 into `out` (w * h values); false on failure.
bool ReadTexture(SDL_Texture* texture, int w, int h, Uint32* out);

}  // namespace rt::sdl
