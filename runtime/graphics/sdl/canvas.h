#pragma once
// What drawing goes into (a canvas: the window image, the game frame or a surface) and what it
// reads from (a picture: part of a sprite, a glyph page, a surface).
//
// With an accelerated renderer both are textures and SDL draws everything. On SDL's software
// renderer (headless, or a window without a GPU) they are ARGB8888 images in memory: pictures
// are drawn by our own blitter (runtime/graphics/blit.h) or SDL's surface blits, shapes by a
// software renderer that each canvas keeps on its own pixels, and reading a pixel is a load.
// With the null backend a canvas is only a size.

#include <SDL2/SDL.h>

#include "runtime/graphics/blit.h"
#include "runtime/graphics/color.h"

namespace rt::sdl {

struct Canvas {
  int w = 0, h = 0;
  SDL_Texture* texture = nullptr;  // accelerated: a render-target texture
  SDL_Surface* pixels = nullptr;   // software: the image
  SDL_Renderer* shapes = nullptr;  // software: SDL's software renderer on `pixels`

  // Software bookkeeping that lets whole-canvas passes be skipped or cut down:
  // - `filled` says every pixel outside `drawn` is `fill` (the last clear's value), so a clear
  //   to the same value need only touch `drawn`, the box of everything drawn since;
  // - a clear is put off until the pixels are next used: `unfilled` is the part still to be
  //   set to `fill` then, so a clear that the next pass covers whole costs nothing;
  // - `copy_of` is a copy put off the same way: the pixels are to be that canvas's. When that
  //   canvas is about to be cleared, the two trade images instead of copying one.
  bool filled = false;
  uint32_t fill = 0;
  PixelRect drawn, unfilled;
  Canvas* copy_of = nullptr;
};

struct ShaderPass;  // shader_pass.h

struct Picture {
  SDL_Texture* texture = nullptr;    // accelerated
  SDL_Surface* pixels = nullptr;     // software: ARGB8888 or ABGR8888
  bool blend = true;                 // false: the picture replaces what is under it
  bool smooth = false;               // software: filtered when stretched without blending
  const ShaderPass* pass = nullptr;  // software: a shader's result, made when drawn
  explicit operator bool() const { return texture || pixels || pass; }
};

// A transparent canvas of the backend's kind; null when it cannot be made.
Canvas* Canvas_Create(int w, int h);
// Frees it; the context forgets it first, so a later canvas at the same address is not taken
// for the one bound.
void Canvas_Destroy(Canvas* canvas);
// Software canvases freed are kept, one at a time, for the next of their size; this frees the
// one kept (at shutdown).
void Canvas_FreeSpare();
// Fills the whole canvas, replacing what is there.
void Canvas_Clear(Canvas* canvas, SDL_Color color);
// The pixel, transparent black outside or without pixels.
Rgba Canvas_ReadPixel(Canvas* canvas, int x, int y);
// Every pixel as ARGB8888 into `out` (w * h values); false on failure.
bool Canvas_ReadAll(Canvas* canvas, Uint32* out);
// The pixels for our own blitter, after anything SDL still has queued for them is done and
// any copy put off is made.
Pixels Canvas_Pixels(Canvas* canvas);
// To be called before anything is drawn into `canvas` within the box [x0, x1) x [y0, y1) of its
// pixels (clipped here; a box too small for what is drawn would leave stale pixels after the
// next clear): makes the copies put off that read it or that it is, and widens `drawn`.
void Canvas_WillDraw(Canvas* canvas, double x0, double y0, double x1, double y1);
// The same for a draw whose reach is not known: the whole canvas.
void Canvas_WillDrawAll(Canvas* canvas);
// Puts off making `to`'s pixels a copy of `from`'s (same size, software): until either is
// used, nothing is copied. False when it cannot be put off; nothing is done then.
bool Canvas_CopyLater(Canvas* to, Canvas* from);
ConstPixels Picture_Pixels(const Picture& picture);

}  // namespace rt::sdl
