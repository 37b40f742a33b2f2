#pragma once
// The current shader applied to a surface about to be drawn (shader.cpp). With an accelerated
// renderer the pass runs at once (read back, blurred, uploaded). On the software renderer it
// waits for the draw: a picture drawn upright and unscaled has each row blurred just before it
// is laid down, so the whole result never goes through memory; any other draw makes the whole
// result first.

#include <cstdint>

#include "runtime/graphics/sdl/canvas.h"

namespace rt::sdl {

// The canvas itself when no shader is set, else a picture of the processed pixels (valid
// until the next call; on the software renderer one with `pass` set); empty when reading the
// source fails.
Picture ApplyShader(Canvas* source);
// For a picture with `pass`: the canvas the pass reads, row y of its result into `out` (the
// source's width of pixels), or the whole result as a plain picture.
Canvas* ShaderPass_Source(const ShaderPass& pass);
void ShaderPass_Row(const ShaderPass& pass, int y, uint32_t* out);
Picture ShaderPass_Whole(const ShaderPass& pass);
// Drops what the passes keep (graphics shutdown or device reset).
void FreeShaderTextures();

}  // namespace rt::sdl
