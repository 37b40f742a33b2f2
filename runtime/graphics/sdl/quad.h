#pragma once
// Everything is drawn as quads through the current transform. With an accelerated renderer, a
// picture in one colour that stays a rectangle (turned, mirrored, scaled) goes through
// SDL_RenderCopyExF and any other quad through SDL_RenderGeometry. On the software renderer,
// an upright picture goes through SDL's surface blits (plain) or our blitter (tinted, faded),
// placed and sampled as SDL's copy would, and a turned, mirrored or sheared one through our
// affine blitter; shapes still go through SDL's software renderer.

#include <SDL2/SDL.h>

#include <vector>

#include "runtime/graphics/sdl/canvas.h"
#include "runtime/graphics/transform.h"

namespace rt::sdl {

SDL_Color MakeColor(int color, double alpha);

// A quad's corners in order top-left, top-right, bottom-right, bottom-left.
struct Quad {
  double x[4], y[4];
  // The axis-aligned rectangle (x, y, w, h) through `place`.
  static Quad Rect(double x, double y, double w, double h, const Transform& place);
};

// Texture coordinates in pixels of the picture: left, top, right, bottom.
struct TexRect {
  double l = 0, t = 0, r = 0, b = 0;
};

// Corner colours in quad order; an empty `picture` fills the quad with them. A quad whose
// corners are all fully transparent is not drawn at all: laid over anything, it changes
// nothing.
void DrawQuad(const Picture& picture, const Quad& quad, const TexRect& uv, const SDL_Color col[4]);
// A plain quad with a colour per corner, split at its centre so a four-corner gradient runs
// smoothly in both directions.
void FillQuadGradient(const Quad& quad, const SDL_Color col[4]);
// A triangle fan around (cx, cy) through the given rim points, all in draw space.
void FillFan(double cx, double cy, const std::vector<double>& rim_xy, SDL_Color color);

// The `uv` part of a picture over `quad`, tinted by one colour.
inline void DrawImage(const Picture& picture, const TexRect& uv, const Quad& quad,
                      SDL_Color color) {
  const SDL_Color col[4] = {color, color, color, color};
  DrawQuad(picture, quad, uv, col);
}

}  // namespace rt::sdl
