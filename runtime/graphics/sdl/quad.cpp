#include "runtime/graphics/sdl/quad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/graphics/blit.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/sdl/context.h"
#include "runtime/graphics/sdl/shader_pass.h"

namespace rt::sdl {
namespace {

struct Point {
  double x, y;
};

// Corners given with float noise (320.00002) are meant on the pixel grid; snapping keeps
// rasterisers from adding or dropping a row.
double Snap(double v) {
  const double r = std::round(v);
  return std::fabs(v - r) < 1e-4 ? r : v;
}

Point ToTarget(double x, double y) {
  Point p;
  Ctx().transform.Apply(x, y, &p.x, &p.y);
  return p;
}

SDL_Vertex Vertex(Point p, SDL_Color c, float u, float v) {
  return {{static_cast<float>(Snap(p.x)), static_cast<float>(Snap(p.y))}, c, {u, v}};
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool AllClear(const SDL_Color* col, int n) {
  return std::all_of(col, col + n, [](const SDL_Color& c) { return c.a == 0; });
}

double SnapAngle(double degrees) {
  const double quarter = std::round(degrees / 90) * 90;
  return std::fabs(degrees - quarter) < 1e-6 ? quarter : degrees;
}

// The shapes renderer of the target: the accelerated renderer, or the canvas's own.
SDL_Renderer* ShapeRenderer(Canvas* target) { return Software() ? target->shapes : Ctx().renderer; }

// A quad on the target that is a rectangle (turned or mirrored, not sheared) as SDL's copy
// takes it: source rectangle, destination rectangle about its centre, angle and flip.
struct Copy {
  SDL_Rect src;
  SDL_FRect dst;
  double angle;
  SDL_RendererFlip flip;
};

// False when the quad is sheared; `*empty` when it covers nothing.
bool CopyOf(const Point p[4], const TexRect& uv, Copy* out, bool* empty) {
  double ex = p[1].x - p[0].x, ey = p[1].y - p[0].y;  // along the image's top edge
  double fx = p[3].x - p[0].x, fy = p[3].y - p[0].y;  // along its left edge
  const double w = std::hypot(ex, ey), h = std::hypot(fx, fy);
  *empty = w < 1e-9 || h < 1e-9;
  if (*empty) return true;
  if (std::fabs(ex * fx + ey * fy) > 1e-6 * w * h) return false;
  out->flip = SDL_FLIP_NONE;
  if (ex * fy - ey * fx < 0) {
    // Mirrored: the copy flips the image and the top edge runs the other way.
    out->flip = SDL_FLIP_HORIZONTAL;
    ex = -ex;
    ey = -ey;
  }
  const double cx = (p[0].x + p[2].x) / 2, cy = (p[0].y + p[2].y) / 2;
  out->angle = SnapAngle(std::atan2(ey, ex) * 180 / std::numbers::pi);
  out->src = {static_cast<int>(std::lround(uv.l)), static_cast<int>(std::lround(uv.t)),
              static_cast<int>(std::lround(uv.r - uv.l)),
              static_cast<int>(std::lround(uv.b - uv.t))};
  out->dst = {static_cast<float>(Snap(cx - w / 2)), static_cast<float>(Snap(cy - h / 2)),
              static_cast<float>(Snap(w)), static_cast<float>(Snap(h))};
  return true;
}

void AcceleratedQuad(SDL_Texture* texture, const Point p[4], const TexRect& uv,
                     const SDL_Color col[4], bool flat) {
  SDL_Renderer* r = Ctx().renderer;
  Copy copy;
  bool empty = false;
  if (texture && flat && CopyOf(p, uv, &copy, &empty)) {
    if (empty) return;
    SDL_SetTextureColorMod(texture, col[0].r, col[0].g, col[0].b);
    SDL_SetTextureAlphaMod(texture, col[0].a);
    SDL_RenderCopyExF(r, texture, &copy.src, &copy.dst, copy.angle, nullptr, copy.flip);
    return;
  }
  float inv_w = 1, inv_h = 1;
  if (texture) {
    int tw = 1, th = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    inv_w = 1.0f / static_cast<float>(tw);
    inv_h = 1.0f / static_cast<float>(th);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  const float u[4] = {static_cast<float>(uv.l) * inv_w, static_cast<float>(uv.r) * inv_w,
                      static_cast<float>(uv.r) * inv_w, static_cast<float>(uv.l) * inv_w};
  const float v[4] = {static_cast<float>(uv.t) * inv_h, static_cast<float>(uv.t) * inv_h,
                      static_cast<float>(uv.b) * inv_h, static_cast<float>(uv.b) * inv_h};
  SDL_Vertex verts[4];
  for (int i = 0; i < 4; ++i) verts[i] = Vertex(p[i], col[i], u[i], v[i]);
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, texture, verts, 4, kIndices, 6);
}

// Tells the target the box its next draw stays within, the corners' bounds.
void WillDrawWithin(Canvas* target, const Point* p, int n) {
  double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (int i = 1; i < n; ++i) {
    x0 = std::min(x0, p[i].x);
    x1 = std::max(x1, p[i].x);
    y0 = std::min(y0, p[i].y);
    y1 = std::max(y1, p[i].y);
  }
  Canvas_WillDraw(target, x0, y0, x1, y1);
}
void WillDrawWithin(Canvas* target, const SDL_Vertex* v, int n) {
  double x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (int i = 1; i < n; ++i) {
    x0 = std::min(x0, static_cast<double>(v[i].position.x));
    x1 = std::max(x1, static_cast<double>(v[i].position.x));
    y0 = std::min(y0, static_cast<double>(v[i].position.y));
    y1 = std::max(y1, static_cast<double>(v[i].position.y));
  }
  Canvas_WillDraw(target, x0, y0, x1, y1);
}

Tint TintOf(const SDL_Color& c) { return {c.r, c.g, c.b, c.a}; }

// An upright picture in one colour, mirrored or not, placed and sampled as SDL's software
// renderer copies it.
void SoftwareCopy(Canvas* target, const Picture& pic, const Copy& copy, const SDL_Color& col,
                  Flip flip) {
  // SDL's software renderer cuts a copy's place and size to whole pixels.
  const PixelRect dst = {static_cast<int>(copy.dst.x), static_cast<int>(copy.dst.y),
                         static_cast<int>(copy.dst.w), static_cast<int>(copy.dst.h)};
  const PixelRect src = {copy.src.x, copy.src.y, copy.src.w, copy.src.h};
  const Tint tint = TintOf(col);
  const Pixels to = Canvas_Pixels(target);
  if (dst.w == src.w && dst.h == src.h && !flip.x && !flip.y) {
    Blit_Copy(Picture_Pixels(pic), src, to, dst.x, dst.y, tint, pic.blend);
  } else if (pic.smooth && !pic.blend && tint.IsNone() && !flip.x && !flip.y) {
    // The frame presented with filtering; it always lies within the window.
    SDL_Rect from = copy.src, onto = {dst.x, dst.y, dst.w, dst.h};
    SDL_SoftStretchLinear(pic.pixels, &from, target->pixels, &onto);
  } else {
    Blit_Scaled(Picture_Pixels(pic), src, to, dst, tint, pic.blend, flip);
  }
}

// Any other picture quad: every pixel whose centre falls inside it samples the texel there.
void SoftwareAffine(Canvas* target, const Picture& pic, const Point corners[4], const TexRect& uv,
                    const SDL_Color col[4], bool flat) {
  Point p[4];
  for (int i = 0; i < 4; ++i) p[i] = {Snap(corners[i].x), Snap(corners[i].y)};
  const double ex = p[1].x - p[0].x, ey = p[1].y - p[0].y;
  const double fx = p[3].x - p[0].x, fy = p[3].y - p[0].y;
  const double det = ex * fy - ey * fx;
  if (std::fabs(det) < 1e-12) return;
  // The inverse of P = p0 + s e + t f, then u and v from s and t.
  const double w = uv.r - uv.l, h = uv.b - uv.t;
  AffineMap m;
  m.u_dx = w * fy / det;
  m.u_dy = -w * fx / det;
  m.v_dx = -h * ey / det;
  m.v_dy = h * ex / det;
  m.u_origin = uv.l - m.u_dx * p[0].x - m.u_dy * p[0].y;
  m.v_origin = uv.t - m.v_dx * p[0].x - m.v_dy * p[0].y;
  m.u0 = uv.l;
  m.u1 = uv.r;
  m.v0 = uv.t;
  m.v1 = uv.b;
  double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, p[i].x);
    x1 = std::max(x1, p[i].x);
    y0 = std::min(y0, p[i].y);
    y1 = std::max(y1, p[i].y);
  }
  const double lo_x = std::max(std::floor(x0), 0.0), lo_y = std::max(std::floor(y0), 0.0);
  const double hi_x = std::min(std::ceil(x1), static_cast<double>(target->w));
  const double hi_y = std::min(std::ceil(y1), static_cast<double>(target->h));
  if (hi_x <= lo_x || hi_y <= lo_y) return;
  const PixelRect clip = {static_cast<int>(lo_x), static_cast<int>(lo_y),
                          static_cast<int>(hi_x - lo_x), static_cast<int>(hi_y - lo_y)};
  const Pixels to = Canvas_Pixels(target);
  if (flat) {
    Blit_Affine(Picture_Pixels(pic), m, to, clip, TintOf(col[0]), pic.blend);
    return;
  }
  const Tint tints[4] = {TintOf(col[0]), TintOf(col[1]), TintOf(col[2]), TintOf(col[3])};
  Blit_AffineGradient(Picture_Pixels(pic), m, to, clip, tints, pic.blend);
}

// A shader's result drawn upright, unscaled and in one colour: each row is made just before
// it is laid down. The source may not be the target, whose rows would change under the pass.
bool StreamPass(Canvas* target, const Picture& pic, const Copy& copy, const SDL_Color& col) {
  Canvas* source = ShaderPass_Source(*pic.pass);
  const PixelRect src = {copy.src.x, copy.src.y, copy.src.w, copy.src.h};
  const PixelRect dst = {static_cast<int>(copy.dst.x), static_cast<int>(copy.dst.y),
                         static_cast<int>(copy.dst.w), static_cast<int>(copy.dst.h)};
  if (source == target || dst.w != src.w || dst.h != src.h || src.x < 0 || src.y < 0 ||
      src.x + src.w > source->w || src.y + src.h > source->h) {
    return false;
  }
  static std::vector<uint32_t> row;
  row.resize(static_cast<size_t>(source->w));
  const ConstPixels line = {row.data(), source->w, 1, source->w};
  const Pixels to = Canvas_Pixels(target);
  // Only the rows that land on the target are made.
  const int first = std::max(0, -dst.y), last = std::min(src.h, target->h - dst.y);
  for (int r = first; r < last; ++r) {
    ShaderPass_Row(*pic.pass, src.y + r, row.data());
    Blit_Copy(line, {src.x, 0, src.w, 1}, to, dst.x, dst.y + r, TintOf(col), pic.blend);
  }
  return true;
}

void SoftwareQuad(Canvas* target, const Picture& pic, const Point p[4], const TexRect& uv,
                  const SDL_Color col[4], bool flat) {
  if (!pic) {
    SDL_Vertex verts[4];
    for (int i = 0; i < 4; ++i) verts[i] = Vertex(p[i], col[i], 0, 0);
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(target->shapes, nullptr, verts, 4, kIndices, 6);
    return;
  }
  // Only an upright or half-turned rectangle is drawn as a copy (below); a quad whose top edge
  // is plainly turned goes to the affine map without its angle being worked out. The bound
  // lies well inside the angle CopyOf still calls upright.
  const double top_dx = p[1].x - p[0].x, top_dy = p[1].y - p[0].y;
  const bool may_be_upright = std::fabs(top_dy) <= 1e-7 * std::fabs(top_dx);
  Copy copy;
  bool empty = false;
  const bool rectangle = flat && may_be_upright && CopyOf(p, uv, &copy, &empty);
  if (rectangle && empty) return;
  if (pic.pass) {
    if (rectangle && copy.angle == 0 && copy.flip == SDL_FLIP_NONE &&
        StreamPass(target, pic, copy, col[0])) {
      return;
    }
    Picture whole = ShaderPass_Whole(*pic.pass);
    whole.blend = pic.blend;
    if (whole) SoftwareQuad(target, whole, p, uv, col, flat);
    return;
  }
  if (rectangle) {
    // Half a turn is a copy mirrored both ways.
    const bool mirrored = copy.flip == SDL_FLIP_HORIZONTAL;
    if (copy.angle == 0 || std::fabs(copy.angle) == 180) {
      const bool half_turn = copy.angle != 0;
      SoftwareCopy(target, pic, copy, col[0], {mirrored != half_turn, half_turn});
      return;
    }
  }
  SoftwareAffine(target, pic, p, uv, col, flat);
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

void DrawQuad(const Picture& picture, const Quad& quad, const TexRect& uv, const SDL_Color col[4]) {
  if (!Ready() || (picture.blend && AllClear(col, 4))) return;
  Canvas* target = BindTarget();
  if (!target) return;
  Point p[4];
  for (int i = 0; i < 4; ++i) p[i] = ToTarget(quad.x[i], quad.y[i]);
  WillDrawWithin(target, p, 4);
  const bool flat =
      SameColor(col[0], col[1]) && SameColor(col[1], col[2]) && SameColor(col[2], col[3]);
  if (Software()) {
    SoftwareQuad(target, picture, p, uv, col, flat);
  } else {
    AcceleratedQuad(picture.texture, p, uv, col, flat);
  }
}

void FillQuadGradient(const Quad& quad, const SDL_Color col[4]) {
  if (!Ready() || AllClear(col, 4)) return;
  Canvas* target = BindTarget();
  if (!target) return;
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
  WillDrawWithin(target, v, 5);
  static const int kIndices[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
  SDL_RenderGeometry(ShapeRenderer(target), nullptr, v, 5, kIndices, 12);
}

void FillFan(double cx, double cy, const std::vector<double>& rim_xy, SDL_Color color) {
  if (!Ready() || color.a == 0) return;
  Canvas* target = BindTarget();
  if (!target) return;
  static std::vector<SDL_Vertex> v;
  static std::vector<int> idx;
  v.clear();
  idx.clear();
  v.push_back(Vertex(ToTarget(cx, cy), color, 0, 0));
  const int n = static_cast<int>(rim_xy.size() / 2);
  for (int i = 0; i < n; ++i) {
    v.push_back(Vertex(ToTarget(rim_xy[2 * i], rim_xy[2 * i + 1]), color, 0, 0));
  }
  WillDrawWithin(target, v.data(), static_cast<int>(v.size()));
  for (int i = 0; i < n; ++i) {
    idx.push_back(0);
    idx.push_back(1 + i);
    idx.push_back(1 + (i + 1) % n);
  }
  SDL_RenderGeometry(ShapeRenderer(target), nullptr, v.data(), static_cast<int>(v.size()),
                     idx.data(), static_cast<int>(idx.size()));
}

}  // namespace rt::sdl
