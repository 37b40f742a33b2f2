#include "runtime/graphics/sdl/quad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/graphics/color.h"
#include "runtime/graphics/sdl/context.h"

namespace rt::sdl {
namespace {

struct Point {
  double x, y;
};

Point ToTarget(double x, double y) {
  Point p;
  Ctx().transform.Apply(x, y, &p.x, &p.y);
  return p;
}

// Corners given with float noise (320.00002) are meant on the pixel grid; snapping keeps
// rasterisers from adding or dropping a row.
double Snap(double v) {
  const double r = std::round(v);
  return std::fabs(v - r) < 1e-4 ? r : v;
}

SDL_Vertex Vertex(Point p, SDL_Color c, float u, float v) {
  return {{static_cast<float>(Snap(p.x)), static_cast<float>(Snap(p.y))}, c, {u, v}};
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

double SnapAngle(double degrees) {
  const double quarter = std::round(degrees / 90) * 90;
  return std::fabs(degrees - quarter) < 1e-6 ? quarter : degrees;
}

// A rectangle on the target (rotated or mirrored, not sheared) drawn as a rotated copy.
// False when the quad is not such a rectangle.
bool CopyRect(SDL_Texture* texture, const Point p[4], const TexRect& uv, SDL_Color color) {
  double ex = p[1].x - p[0].x, ey = p[1].y - p[0].y;  // along the image's top edge
  double fx = p[3].x - p[0].x, fy = p[3].y - p[0].y;  // along its left edge
  const double w = std::hypot(ex, ey), h = std::hypot(fx, fy);
  if (w < 1e-9 || h < 1e-9) return true;  // nothing to draw
  if (std::fabs(ex * fx + ey * fy) > 1e-6 * w * h) return false;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  if (ex * fy - ey * fx < 0) {
    // Mirrored: the copy flips the image and the top edge runs the other way.
    flip = SDL_FLIP_HORIZONTAL;
    ex = -ex;
    ey = -ey;
  }
  const double cx = (p[0].x + p[2].x) / 2, cy = (p[0].y + p[2].y) / 2;
  const double angle = SnapAngle(std::atan2(ey, ex) * 180 / std::numbers::pi);
  const SDL_Rect src = {static_cast<int>(std::lround(uv.l)), static_cast<int>(std::lround(uv.t)),
                        static_cast<int>(std::lround(uv.r - uv.l)),
                        static_cast<int>(std::lround(uv.b - uv.t))};
  const SDL_FRect dst = {static_cast<float>(Snap(cx - w / 2)), static_cast<float>(Snap(cy - h / 2)),
                         static_cast<float>(Snap(w)), static_cast<float>(Snap(h))};
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyExF(Ctx().renderer, texture, &src, &dst, angle, nullptr, flip);
  return true;
}

}  // namespace

SDL_Color MakeColor(int color, double alpha) {
  const double a = std::clamp(alpha, 0.0, 1.0);
  return {static_cast<Uint8>(Color_Red(color)), static_cast<Uint8>(Color_Green(color)),
          static_cast<Uint8>(Color_Blue(color)), static_cast<Uint8>(std::lround(a * 255.0))};
}

Quad Quad::Rect(double x, double y, double w, double h, const Transform& place) {
  Quad q;
  const double lx[4] = {x, x + w, x + w, x};
  const double ly[4] = {y, y, y + h, y + h};
  for (int i = 0; i < 4; ++i) place.Apply(lx[i], ly[i], &q.x[i], &q.y[i]);
  return q;
}

void DrawQuad(SDL_Texture* texture, const Quad& quad, const TexRect& uv, const SDL_Color col[4]) {
  if (!Ready()) return;
  BindTarget();
  Point p[4];
  for (int i = 0; i < 4; ++i) p[i] = ToTarget(quad.x[i], quad.y[i]);
  const bool flat =
      SameColor(col[0], col[1]) && SameColor(col[1], col[2]) && SameColor(col[2], col[3]);
  // The software renderer turns an image by building a rotated copy of it for every draw,
  // which costs far more than filling two triangles; it keeps copies for quarter turns, which
  // it does exactly.
  const bool quarter_turn = std::fabs(p[1].y - p[0].y) < 1e-6 || std::fabs(p[1].x - p[0].x) < 1e-6;
  if (texture && flat && (quarter_turn || !Ctx().software) && CopyRect(texture, p, uv, col[0])) {
    return;
  }
  TexRect t = uv;
  float inv_w = 1, inv_h = 1;
  if (texture) {
    int tw = 1, th = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    inv_w = 1.0f / static_cast<float>(tw);
    inv_h = 1.0f / static_cast<float>(th);
    // SDL's software triangle filler maps the largest texture coordinate to the texel before
    // it, so each image would lose its last column and row; one texel more gives them back
    // (hence the transparent pixel kept after every image).
    if (Ctx().software) {
      t.r = std::min(t.r + 1, static_cast<double>(tw));
      t.b = std::min(t.b + 1, static_cast<double>(th));
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  const float u[4] = {static_cast<float>(t.l) * inv_w, static_cast<float>(t.r) * inv_w,
                      static_cast<float>(t.r) * inv_w, static_cast<float>(t.l) * inv_w};
  const float v[4] = {static_cast<float>(t.t) * inv_h, static_cast<float>(t.t) * inv_h,
                      static_cast<float>(t.b) * inv_h, static_cast<float>(t.b) * inv_h};
  SDL_Vertex verts[4];
  for (int i = 0; i < 4; ++i) verts[i] = Vertex(p[i], col[i], u[i], v[i]);
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(Ctx().renderer, texture, verts, 4, kIndices, 6);
}

void FillQuadGradient(const Quad& quad, const SDL_Color col[4]) {
  if (!Ready()) return;
  BindTarget();
  SDL_Vertex v[5];
  double cx = 0, cy = 0;
  int sum[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    cx += quad.x[i] / 4;
    cy += quad.y[i] / 4;
    sum[0] += col[i].r;
    sum[1] += col[i].g;
    sum[2] += col[i].b;
    sum[3] += col[i].a;
    v[i] = Vertex(ToTarget(quad.x[i], quad.y[i]), col[i], 0, 0);
  }
  const SDL_Color mid = {static_cast<Uint8>((sum[0] + 2) / 4), static_cast<Uint8>((sum[1] + 2) / 4),
                         static_cast<Uint8>((sum[2] + 2) / 4),
                         static_cast<Uint8>((sum[3] + 2) / 4)};
  v[4] = Vertex(ToTarget(cx, cy), mid, 0, 0);
  static const int kIndices[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
  SDL_RenderGeometry(Ctx().renderer, nullptr, v, 5, kIndices, 12);
}

void FillFan(double cx, double cy, const std::vector<double>& rim_xy, SDL_Color color) {
  if (!Ready()) return;
  BindTarget();
  static std::vector<SDL_Vertex> v;
  static std::vector<int> idx;
  v.clear();
  idx.clear();
  v.push_back(Vertex(ToTarget(cx, cy), color, 0, 0));
  const int n = static_cast<int>(rim_xy.size() / 2);
  for (int i = 0; i < n; ++i) {
    v.push_back(Vertex(ToTarget(rim_xy[2 * i], rim_xy[2 * i + 1]), color, 0, 0));
  }
  for (int i = 0; i < n; ++i) {
    idx.push_back(0);
    idx.push_back(1 + i);
    idx.push_back(1 + (i + 1) % n);
  }
  SDL_RenderGeometry(Ctx().renderer, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

}  // namespace rt::sdl
