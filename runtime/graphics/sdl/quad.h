#pragma once
// Everything is drawn as quads through the current transform. A textured quad in one colour
// that stays a rectangle (rotated, flipped, scaled) goes through SDL_RenderCopyExF, which
// samples exactly; other quads (corner gradients, shear, and on the software renderer any
// turn that is not a quarter turn) go through SDL_RenderGeometry.

#include <SDL2/SDL.h>

#include <vector>

#include "runtime/graphics/transform.h"

namespace rt::sdl {

SDL_Color MakeColor(int color, double alpha);

// A quad's corners in order top-left, top-right, bottom-right, bottom-left.
struct Quad {
  double x[4], y[4];
  // The axis-aligned rectangle (x, y, w, h) through `place`.
  static Quad Rect(double x, double y, double w, double h, const Transform& place);
};

// Texture coordinates in pixels of the texture: left, top, right, bottom.
struct TexRect {
  double l = 0, t = 0, r = 0, b = 0;
};

// Corner colours in quad order; `texture` may be null for plain fills. Textures handed here
// keep one transparent pixel right of and below every image (see the geometry path).
void DrawQuad(SDL_Texture* texture, const Quad& quad, const TexRect& uv, const SDL_Color col[4]);
// A plain quad with a colour per corner, split at its centre so a four-corner gradient runs
// smoothly in both directions.
void FillQuadGradient(const Quad& quad, const SDL_Color col[4]);
// A triangle fan around (cx, cy) through the given rim points, all in draw space.
void FillFan(double cx, double cy, const std::vector<double>& rim_xy, SDL_Color color);

// The `uv` part of a texture over `quad`, tinted by one colour.
inline void DrawImage(SDL_Texture* texture, const TexRect& uv, const Quad& quad, SDL_Color color) {
  const SDL_Color col[4] = {color, color, color, color};
  DrawQuad(texture, quad, uv, col);
}

}  // namespace rt::sdl
