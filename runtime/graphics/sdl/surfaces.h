#pragma once
// Backend access to the surface table (surface.cpp).

#include "runtime/graphics/sdl/canvas.h"

namespace rt::sdl {

// The game frame's canvas, created when missing; null before Graphics_Init.
Canvas* GameFrameCanvas();
// Null for a surface that does not exist.
Canvas* SurfaceCanvas(int surface);
// Frees every surface including the game frame (graphics shutdown).
void FreeAllSurfaces();
// Back to the phase's own target with an empty stack.
void ClearTargetStack();
// A canvas as something to draw from.
Picture PictureOf(Canvas* canvas);

}  // namespace rt::sdl
