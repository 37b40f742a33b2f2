// Off-screen surfaces as render-target textures, the target stack, and drawing surfaces.

#include "runtime/graphics/surface.h"

#include <algorithm>
#include <vector>

#include "runtime/graphics/sdl/context.h"
#include "runtime/graphics/sdl/quad.h"
#include "runtime/graphics/sdl/shader_pass.h"
#include "runtime/graphics/sdl/surfaces.h"

namespace rt {
namespace {

constexpr int kGameFrameId = 0;

struct SurfaceRec {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
};

// Index is the surface number; numbers are never reused, so a stale number stays invalid.
std::vector<SurfaceRec>& Table() {
  static std::vector<SurfaceRec> table(1);
  return table;
}

SurfaceRec* Find(int id) {
  auto& t = Table();
  if (id < 0 || id >= static_cast<int>(t.size())) return nullptr;
  return t[static_cast<size_t>(id)].texture ? &t[static_cast<size_t>(id)] : nullptr;
}

void Destroy(SurfaceRec& rec) {
  if (rec.texture && sdl::Ready()) sdl::DestroyTexture(rec.texture);
  rec.texture = nullptr;
}

// Leaves the stack when `texture` is being drawn into, so nothing draws into a freed texture.
void LeaveTarget(SDL_Texture* texture) {
  sdl::Context& c = sdl::Ctx();
  if (std::none_of(c.target_stack.begin(), c.target_stack.end(),
                   [texture](const sdl::TargetEntry& e) { return e.texture == texture; }) &&
      c.target != texture) {
    return;
  }
  sdl::ClearTargetStack();
  if (c.target == texture) sdl::SetTarget(nullptr, {});
}

void DrawSurfaceQuad(int id, double left, double top, double w, double h, const Transform& place,
                     int color, double alpha) {
  SurfaceRec* rec = Find(id);
  if (!rec || !sdl::Ready()) return;
  // Only the part inside the surface is drawn, at the place it would have had.
  const double l = std::max(left, 0.0), t = std::max(top, 0.0);
  const double r = std::min(left + w, static_cast<double>(rec->w));
  const double b = std::min(top + h, static_cast<double>(rec->h));
  if (r <= l || b <= t) return;
  SDL_Texture* tex = sdl::ApplyShader(rec->texture, rec->w, rec->h);
  if (!tex) return;
  sdl::DrawImage(tex, {l, t, r, b}, sdl::Quad::Rect(l - left, t - top, r - l, b - t, place),
                 sdl::MakeColor(color, alpha));
}

}  // namespace

namespace sdl {

SDL_Texture* GameFrameTexture() {
  if (!Ready()) return nullptr;
  SurfaceRec& frame = Table()[kGameFrameId];
  if (!frame.texture) {
    frame.texture = CreateTargetTexture(kFrameWidth, kFrameHeight);
    frame.w = kFrameWidth;
    frame.h = kFrameHeight;
  }
  return frame.texture;
}

SDL_Texture* SurfaceTexture(int surface) {
  SurfaceRec* rec = Find(surface);
  return rec ? rec->texture : nullptr;
}

void FreeAllSurfaces() {
  ClearTargetStack();
  for (SurfaceRec& rec : Table()) Destroy(rec);
  FreeShaderTextures();
}

void ClearTargetStack() {
  Context& c = Ctx();
  if (c.target_stack.empty()) return;
  const TargetEntry bottom = c.target_stack.front();
  c.target_stack.clear();
  SetTarget(bottom.texture, bottom.transform);
}

bool ReadTexture(SDL_Texture* texture, int w, int h, Uint32* out) {
  Context& c = Ctx();
  if (!texture || !c.renderer) return false;
  BindTexture(texture);
  const SDL_Rect all = {0, 0, w, h};
  return SDL_RenderReadPixels(c.renderer, &all, SDL_PIXELFORMAT_ARGB8888, out, w * 4) == 0;
}

}  // namespace sdl

int Surface_Create(int w, int h) {
  if (w < 1 || h < 1 || !sdl::Ready()) return -1;
  SDL_Texture* t = sdl::CreateTargetTexture(w, h);
  if (!t) return -1;
  Table().push_back({t, w, h});
  return static_cast<int>(Table().size()) - 1;
}

bool Surface_Exists(int surface) { return Find(surface) != nullptr; }

void Surface_Free(int surface) {
  SurfaceRec* rec = Find(surface);
  if (!rec || surface == kGameFrameId) return;
  LeaveTarget(rec->texture);
  Destroy(*rec);
}

int Surface_GetWidth(int surface) {
  SurfaceRec* rec = Find(surface);
  return rec ? rec->w : 0;
}

int Surface_GetHeight(int surface) {
  SurfaceRec* rec = Find(surface);
  return rec ? rec->h : 0;
}

int Surface_GetGameFrame() { return sdl::GameFrameTexture() ? kGameFrameId : -1; }

bool Surface_SetTarget(int surface) {
  SDL_Texture* t = surface == kGameFrameId ? sdl::GameFrameTexture() : sdl::SurfaceTexture(surface);
  if (!t) return false;
  sdl::Context& c = sdl::Ctx();
  c.target_stack.push_back({c.target, c.transform});
  sdl::SetTarget(t, {});
  return true;
}

void Surface_ResetTarget() {
  sdl::Context& c = sdl::Ctx();
  if (c.target_stack.empty()) return;
  const sdl::TargetEntry top = c.target_stack.back();
  c.target_stack.pop_back();
  sdl::SetTarget(top.texture, top.transform);
}

void Surface_Clear(int color, double alpha) {
  if (!sdl::Ready()) return;
  sdl::BindTarget();
  const SDL_Color c = sdl::MakeColor(color, alpha);
  SDL_SetRenderDrawColor(sdl::Ctx().renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(sdl::Ctx().renderer);
}

Rgba Surface_GetPixel(int surface, int x, int y) {
  SurfaceRec* rec = Find(surface);
  if (!rec || x < 0 || y < 0 || x >= rec->w || y >= rec->h) return {};
  sdl::BindTexture(rec->texture);
  const SDL_Rect one = {x, y, 1, 1};
  Uint8 p[4] = {0, 0, 0, 0};
  SDL_RenderReadPixels(sdl::Ctx().renderer, &one, SDL_PIXELFORMAT_RGBA32, p, 4);
  return {p[0], p[1], p[2], p[3]};
}

void Draw_Surface(int surface, double x, double y) {
  const sdl::Context& c = sdl::Ctx();
  Draw_SurfaceExt(surface, x, y, 1, 1, 0, kColorWhite, c.alpha);
}

void Draw_SurfaceExt(int surface, double x, double y, double xscale, double yscale, double angle,
                     int color, double alpha) {
  DrawSurfaceQuad(surface, 0, 0, Surface_GetWidth(surface), Surface_GetHeight(surface),
                  Transform::Place(x, y, xscale, yscale, angle), color, alpha);
}

void Draw_SurfacePart(int surface, double left, double top, double w, double h, double x, double y,
                      double xscale, double yscale, int color, double alpha) {
  DrawSurfaceQuad(surface, left, top, w, h, Transform::Place(x, y, xscale, yscale, 0), color,
                  alpha);
}

void Surface_LoseAll() {
  sdl::ClearTargetStack();
  for (SurfaceRec& rec : Table()) Destroy(rec);
  sdl::FreeShaderTextures();
  sdl::Context& c = sdl::Ctx();
  if (c.window_image && sdl::Ready()) sdl::DestroyTexture(c.window_image);
  c.window_image = nullptr;
  c.window_image_w = c.window_image_h = 0;
  c.target = nullptr;
  sdl::BindTexture(nullptr);
}

}  // namespace rt
