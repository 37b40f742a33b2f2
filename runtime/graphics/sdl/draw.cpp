// Sprites and shapes.

#include "runtime/graphics/draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/graphics/sdl/context.h"
#include "runtime/graphics/sdl/quad.h"
#include "runtime/graphics/sdl/sprite_pixels.h"

namespace rt {
namespace {

using sdl::Ctx;

// What to draw the sprite's frame from and its rectangle there; empty when there is nothing
// to draw.
sdl::Picture SpriteFrame(int sprite, double frame, const Sprite** out, SDL_Rect* rect) {
  // Fails on the null backend too, where sprites have sizes but no pixels are drawn. Callers may
  // use `out` and `rect` only when the returned picture is not empty.
  if (!sdl::Ready()) return {};
  const Sprite* s = Sprite_Get(sprite);
  if (!s || !s->pixels) return {};
  *out = s;
  return s->pixels->Image(sdl::WrapFrame(frame, s->pixels->frames), rect);
}

sdl::TexRect Part(const SDL_Rect& r, double left, double top, double w, double h) {
  return {r.x + left, r.y + top, r.x + left + w, r.y + top + h};
}

bool operator==(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The colours run clockwise from the top left: top left, top right, bottom right, bottom left.
// Four equal colours take the plain quad path, with an empty picture standing for no image; only
// real blends need the gradient fill.
void FillRect(double x, double y, double w, double h, const SDL_Color col[4]) {
  const sdl::Quad q = sdl::Quad::Rect(x, y, w, h, {});
  if (col[0] == col[1] && col[1] == col[2] && col[2] == col[3]) {
    sdl::DrawQuad({}, q, {}, col);
  } else {
    sdl::FillQuadGradient(q, col);
  }
}

}  // namespace

// Keeps the low 24 bits, so -1 becomes 0xFFFFFF.
void Draw_SetColor(int color) { Ctx().color = color & 0xFFFFFF; }
int Draw_GetColor() { return Ctx().color; }
void Draw_SetAlpha(double alpha) { Ctx().alpha = std::clamp(alpha, 0.0, 1.0); }
double Draw_GetAlpha() { return Ctx().alpha; }

// Tinted white, so the current colour has no effect, while the current alpha does.
void Draw_Sprite(int sprite, double frame, double x, double y) {
  Draw_SpriteExt(sprite, frame, x, y, 1, 1, 0, kColorWhite, Ctx().alpha);
}

void Draw_SpriteExt(int sprite, double frame, double x, double y, double xscale, double yscale,
                    double angle, int color, double alpha) {
  const SDL_Color tint = sdl::MakeColor(color, alpha);
  if (tint.a == 0) return;  // laid over anything, it changes nothing
  const Sprite* s = nullptr;
  SDL_Rect r;
  const sdl::Picture tex = SpriteFrame(sprite, frame, &s, &r);
  if (!tex) return;
  // The quad starts at minus the origin, which puts the sprite's origin at local (0, 0); scaling
  // and turning therefore happen about that point, and it lands on (x, y).
  sdl::DrawImage(tex, Part(r, 0, 0, r.w, r.h),
                 sdl::Quad::Rect(-s->xorigin, -s->yorigin, r.w, r.h,
                                 Transform::Place(x, y, xscale, yscale, angle)),
                 tint);
}

void Draw_SpriteStretched(int sprite, double frame, double x, double y, double w, double h,
                          int color, double alpha) {
  const SDL_Color tint = sdl::MakeColor(color, alpha);
  if (tint.a == 0) return;  // laid over anything, it changes nothing
  const Sprite* s = nullptr;
  SDL_Rect r;
  const sdl::Picture tex = SpriteFrame(sprite, frame, &s, &r);
  if (!tex) return;
  // (x, y) is the top left corner here: the sprite's origin plays no part and w and h replace its
  // own size.
  sdl::DrawImage(tex, Part(r, 0, 0, r.w, r.h), sdl::Quad::Rect(x, y, w, h, {}), tint);
}

void Draw_SpritePart(int sprite, double frame, double left, double top, double w, double h,
                     double x, double y, double xscale, double yscale, int color, double alpha) {
  const SDL_Color tint = sdl::MakeColor(color, alpha);
  if (tint.a == 0) return;  // laid over anything, it changes nothing
  const Sprite* s = nullptr;
  SDL_Rect r;
  const sdl::Picture tex = SpriteFrame(sprite, frame, &s, &r);
  if (!tex) return;
  // Only the part inside the frame, so a part never shows a neighbouring frame.
  const double l = std::max(left, 0.0), t = std::max(top, 0.0);
  const double rr = std::min(left + w, static_cast<double>(r.w));
  const double b = std::min(top + h, static_cast<double>(r.h));
  // A part wholly outside the frame, or one of no size, draws nothing.
  if (rr <= l || b <= t) return;
  // What was cut off at the left or top shifts the quad by the same amount, so the rest stays
  // where it would have been. With left = -4, w = 10 and a 32 pixel wide frame, l is 0 and rr is
  // 6: six columns are drawn, starting 4 * xscale to the right of x.
  sdl::DrawImage(
      tex, Part(r, l, t, rr - l, b - t),
      sdl::Quad::Rect(l - left, t - top, rr - l, b - t, Transform::Place(x, y, xscale, yscale, 0)),
      tint);
}

void Draw_Rectangle(double x1, double y1, double x2, double y2, bool outline) {
  const int c = Ctx().color;
  Draw_RectangleColor(x1, y1, x2, y2, c, c, c, c, outline);
}

void Draw_RectangleColor(double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4,
                         bool outline) {
  if (!sdl::Ready()) return;
  // Sorting the corners swaps only coordinates: c1 still colours the top left of the result, even
  // when the caller gave the corners in reverse.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const double a = Ctx().alpha;
  // Both corners are included, so x1 = 10 and x2 = 12 make a width of 3.
  const double w = x2 - x1 + 1, h = y2 - y1 + 1;
  const SDL_Color col[4] = {sdl::MakeColor(c1, a), sdl::MakeColor(c2, a), sdl::MakeColor(c3, a),
                            sdl::MakeColor(c4, a)};
  // At two pixels or less in either direction the outline would cover the whole rectangle anyway,
  // and the side bands below would have no room.
  if (!outline || w <= 2 || h <= 2) {
    FillRect(x1, y1, w, h, col);
    return;
  }
  // Four one-pixel bands; the corner colours run along each band.
  const SDL_Color top[4] = {col[0], col[1], col[1], col[0]};
  const SDL_Color bottom[4] = {col[3], col[2], col[2], col[3]};
  const SDL_Color left[4] = {col[0], col[0], col[3], col[3]};
  const SDL_Color right[4] = {col[1], col[1], col[2], col[2]};
  FillRect(x1, y1, w, 1, top);
  FillRect(x1, y2, w, 1, bottom);
  // The side bands leave out the first and last rows, already drawn by the top and bottom bands,
  // so translucent corners are not blended twice. For a height of 5 they are 3 pixels high.
  FillRect(x1, y1 + 1, 1, h - 2, left);
  FillRect(x2, y1 + 1, 1, h - 2, right);
}

void Draw_Line(double x1, double y1, double x2, double y2, double width) {
  if (!sdl::Ready()) return;
  const double dx = x2 - x1, dy = y2 - y1;
  const double len = std::hypot(dx, dy);
  const double half = width / 2;
  const SDL_Color c = sdl::MakeColor(Ctx().color, Ctx().alpha);
  const SDL_Color col[4] = {c, c, c, c};
  // Integer coordinates name pixels, whose centres lie half a pixel further.
  x1 += 0.5;
  y1 += 0.5;
  x2 += 0.5;
  y2 += 0.5;
  sdl::Quad q;
  // A line without length has no direction to divide by, so it becomes a square of side `width`
  // centred on the pixel.
  if (len < 1e-9) {
    q = sdl::Quad::Rect(x1 - half, y1 - half, width, width, {});
  } else {
    // A unit normal scaled to half the width, and the ends pushed out by half a pixel so a
    // one-pixel line covers both end pixels.
    const double nx = -dy / len * half, ny = dx / len * half;
    const double ex = dx / len * 0.5, ey = dy / len * 0.5;
    // The four corners go around the line: start and end on one side, then end and start on the
    // other. From (2, 5) to (6, 5) at width 1 they span x 2 to 7 and y 5 to 6, exactly the pixels
    // 2 to 6 of row 5.
    const double xs[4] = {x1 - ex + nx, x2 + ex + nx, x2 + ex - nx, x1 - ex - nx};
    const double ys[4] = {y1 - ey + ny, y2 + ey + ny, y2 + ey - ny, y1 - ey - ny};
    for (int i = 0; i < 4; ++i) {
      q.x[i] = xs[i];
      q.y[i] = ys[i];
    }
  }
  sdl::DrawQuad({}, q, {}, col);
}

void Draw_Circle(double x, double y, double radius, bool outline) {
  // Written as a negation so that a NaN radius is turned away as well.
  if (!sdl::Ready() || !(radius > 0)) return;
  // Two segments per pixel of radius, within limits: radius 3 gives 12, radius 20 gives 40, and
  // from 48 on it stays at 96.
  const int segments = std::clamp(static_cast<int>(radius * 2), 12, 96);
  static std::vector<double> rim;
  const SDL_Color c = sdl::MakeColor(Ctx().color, Ctx().alpha);
  if (!outline) {
    // The static vector keeps its memory between calls, so repeated disks seldom allocate; it also
    // means that two threads must not draw circles at once.
    rim.clear();
    for (int i = 0; i < segments; ++i) {
      const double t = 2 * std::numbers::pi * i / segments;
      rim.push_back(x + radius * std::cos(t));
      rim.push_back(y + radius * std::sin(t));
    }
    // The rim holds x, y pairs without repeating the first point, so closing the circle is left to
    // the fan.
    sdl::FillFan(x, y, rim, c);
    return;
  }
  for (int i = 0; i < segments; ++i) {
    const double t0 = 2 * std::numbers::pi * i / segments;
    const double t1 = 2 * std::numbers::pi * (i + 1) / segments;
    // Draw_Line moves its ends by half a pixel to reach pixel centres; taking that off first keeps
    // the outline on the same circle as the filled disk.
    Draw_Line(x + radius * std::cos(t0) - 0.5, y + radius * std::sin(t0) - 0.5,
              x + radius * std::cos(t1) - 0.5, y + radius * std::sin(t1) - 0.5, 1);
  }
}

}  // namespace rt
