#pragma once
// The current shader applied to a surface about to be drawn (shader.cpp).

#include <SDL2/SDL.h>

namespace rt::sdl {

// `source` itself when no shader is set, else a texture holding the processed pixels (valid
// until the next call); null when reading the source fails.
SDL_Texture* ApplyShader(SDL_Texture* source, int w, int h);
// Drops the textures the passes keep (graphics shutdown or device reset).
void FreeShaderTextures();

}  // namespace rt::sdl
