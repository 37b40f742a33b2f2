#pragma once
// Off-screen surfaces: images the game draws into and then draws like sprites. Surfaces can be
// lost when the graphics device resets its render targets; Surface_Exists then answers false
// and the owner recreates the surface.

#include "runtime/graphics/color.h"

namespace rt {

// A transparent w x h surface; -1 before Graphics_Init or for a size below 1.
int Surface_Create(int w, int h);
bool Surface_Exists(int surface);
void Surface_Free(int surface);
int Surface_GetWidth(int surface);
int Surface_GetHeight(int surface);
// The 640x480 game frame (it exists while graphics is initialised).
int Surface_GetGameFrame();

// Makes the surface the drawing target, with its own pixel coordinates, until the matching
// Surface_ResetTarget. Targets nest; each draw phase starts with an empty stack. False for a
// surface that does not exist.
bool Surface_SetTarget(int surface);
void Surface_ResetTarget();
// Fills the current target with the colour at the opacity, replacing what is there.
void Surface_Clear(int color, double alpha);
Rgba Surface_GetPixel(int surface, int x, int y);

// Drawn with the current shader, when one is set (shader.h). Draw_Surface is untinted at the
// draw alpha; the others rotate and scale about the top-left corner.
void Draw_Surface(int surface, double x, double y);
void Draw_SurfaceExt(int surface, double x, double y, double xscale, double yscale, double angle,
                     int color, double alpha);
void Draw_SurfacePart(int surface, double left, double top, double w, double h, double x, double y,
                      double xscale = 1, double yscale = 1, int color = 0xFFFFFF, double alpha = 1);

// Drops every surface as a device reset would (the game frame is recreated empty).
void Surface_LoseAll();

}  // namespace rt
