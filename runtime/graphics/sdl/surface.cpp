// Off-screen surfaces as canvases, the target stack, and drawing surfaces.

#include "runtime/graphics/surface.h"

#include <algorithm>
#include <vector>

#include "runtime/graphics/sdl/context.h"
#include "runtime/graphics/sdl/quad.h"
#include "runtime/graphics/sdl/shader_pass.h"
#include "runtime/graphics/sdl/surfaces.h"

namespace rt {
namespace {

// Slot 0 belongs to the game frame. The table starts with that one null entry, so the first
// successful Surface_Create returns 1, and Surface_Free refuses 0.
constexpr int kGameFrameId = 0;

// Index is the surface number; numbers are never reused, so a stale number stays invalid.
std::vector<sdl::Canvas*>& Table() {
  static std::vector<sdl::Canvas*> table(1);
  return table;
}

// Null both for a number outside the table and for a slot whose canvas was freed, so callers need
// only one check.
sdl::Canvas* Find(int id) {
  auto& t = Table();
  if (id < 0 || id >= static_cast<int>(t.size())) return nullptr;
  return t[static_cast<size_t>(id)];
}

// Takes the pointer by reference so that the table slot itself becomes null, which is how Find
// knows the surface is gone.
void Destroy(sdl::Canvas*& canvas) {
  sdl::Canvas_Destroy(canvas);
  canvas = nullptr;
}

// Leaves the stack when `canvas` is being drawn into, so nothing draws into a freed canvas.
void LeaveTarget(sdl::Canvas* canvas) {
  sdl::Context& c = sdl::Ctx();
  if (std::none_of(c.target_stack.begin(), c.target_stack.end(),
                   [canvas](const sdl::TargetEntry& e) { return e.canvas == canvas; }) &&
      c.target != canvas) {
    return;
  }
  sdl::ClearTargetStack();
  // The bottom entry just restored can be this same canvas, or the stack was empty while it was
  // the target. Either way the target falls back to null with the identity transform.
  if (c.target == canvas) sdl::SetTarget(nullptr, {});
}

void DrawSurfaceQuad(int id, double left, double top, double w, double h, const Transform& place,
                     int color, double alpha) {
  sdl::Canvas* canvas = Find(id);
  const SDL_Color tint = sdl::MakeColor(color, alpha);
  if (!canvas || !sdl::Ready() || tint.a == 0) return;
  // Only the part inside the surface is drawn, at the place it would have had.
  const double l = std::max(left, 0.0), t = std::max(top, 0.0);
  // With left = -10 and w = 50 on a surface 100 wide, l is 0 and r is 40. The quad then starts at
  // 0 - (-10) = 10 and is 40 wide, so the clipped part is neither shifted nor stretched.
  const double r = std::min(left + w, static_cast<double>(canvas->w));
  const double b = std::min(top + h, static_cast<double>(canvas->h));
  if (r <= l || b <= t) return;
  // Done after the checks above, so a surface that would not show costs no shader pass.
  const sdl::Picture picture = sdl::ApplyShader(canvas);
  if (!picture) return;
  sdl::DrawImage(picture, {l, t, r, b}, sdl::Quad::Rect(l - left, t - top, r - l, b - t, place),
                 tint);
}

}  // namespace

namespace sdl {

Canvas* GameFrameCanvas() {
  if (!Live()) return nullptr;
  // A reference into the table, so the new canvas is stored in slot 0. After the surfaces are
  // freed or lost the slot is null, and the next call makes an empty frame.
  Canvas*& frame = Table()[kGameFrameId];
  if (!frame) frame = Canvas_Create(kFrameWidth, kFrameHeight);
  return frame;
}

Canvas* SurfaceCanvas(int surface) { return Find(surface); }

void FreeAllSurfaces() {
  ClearTargetStack();
  // Slots are nulled, not erased: the table keeps its length, and surfaces made later get higher
  // numbers.
  for (Canvas*& canvas : Table()) Destroy(canvas);
  FreeShaderTextures();
}

void ClearTargetStack() {
  Context& c = Ctx();
  if (c.target_stack.empty()) return;
  // The bottom entry holds what was active before the first Surface_SetTarget, so the targets
  // nested above it are skipped. It is copied because clear() would leave a reference dangling.
  const TargetEntry bottom = c.target_stack.front();
  c.target_stack.clear();
  SetTarget(bottom.canvas, bottom.transform);
}

Picture PictureOf(Canvas* canvas) {
  if (!canvas) return {};
  if (canvas->pixels) Canvas_Pixels(canvas);  // what SDL still has queued for it lands first
  return {canvas->texture, canvas->pixels};
}

}  // namespace sdl

int Surface_Create(int w, int h) {
  if (w < 1 || h < 1 || !sdl::Live()) return -1;
  sdl::Canvas* canvas = sdl::Canvas_Create(w, h);
  if (!canvas) return -1;
  Table().push_back(canvas);
  return static_cast<int>(Table().size()) - 1;
}

bool Surface_Exists(int surface) { return Find(surface) != nullptr; }

void Surface_Free(int surface) {
  sdl::Canvas* canvas = Find(surface);
  if (!canvas || surface == kGameFrameId) return;
  LeaveTarget(canvas);
  Destroy(Table()[static_cast<size_t>(surface)]);
}

int Surface_GetWidth(int surface) {
  sdl::Canvas* canvas = Find(surface);
  return canvas ? canvas->w : 0;
}

int Surface_GetHeight(int surface) {
  sdl::Canvas* canvas = Find(surface);
  return canvas ? canvas->h : 0;
}

int Surface_GetGameFrame() { return sdl::GameFrameCanvas() ? kGameFrameId : -1; }

bool Surface_SetTarget(int surface) {
  // The game frame is made again here if it was lost; any other missing surface makes the call
  // fail.
  sdl::Canvas* canvas =
      surface == kGameFrameId ? sdl::GameFrameCanvas() : sdl::SurfaceCanvas(surface);
  if (!canvas) return false;
  sdl::Context& c = sdl::Ctx();
  // Saves the transform with the target, so Surface_ResetTarget restores both. A failed call
  // pushes nothing, so it must not be paired with a reset, which would pop an outer target.
  c.target_stack.push_back({c.target, c.transform});
  sdl::SetTarget(canvas, {});
  return true;
}

void Surface_ResetTarget() {
  sdl::Context& c = sdl::Ctx();
  if (c.target_stack.empty()) return;
  const sdl::TargetEntry top = c.target_stack.back();
  c.target_stack.pop_back();
  sdl::SetTarget(top.canvas, top.transform);
}

void Surface_Clear(int color, double alpha) {
  if (!sdl::Ready()) return;
  sdl::Canvas_Clear(sdl::BindTarget(), sdl::MakeColor(color, alpha));
}

Rgba Surface_GetPixel(int surface, int x, int y) {
  return sdl::Canvas_ReadPixel(Find(surface), x, y);
}

void Draw_Surface(int surface, double x, double y) {
  const sdl::Context& c = sdl::Ctx();
  Draw_SurfaceExt(surface, x, y, 1, 1, 0, kColorWhite, c.alpha);
}

void Draw_SurfaceExt(int surface, double x, double y, double xscale, double yscale, double angle,
                     int color, double alpha) {
  // A missing surface gives a size of 0 x 0 here, and DrawSurfaceQuad then returns at its null
  // check.
  DrawSurfaceQuad(surface, 0, 0, Surface_GetWidth(surface), Surface_GetHeight(surface),
                  Transform::Place(x, y, xscale, yscale, angle), color, alpha);
}

// (x, y) is where the point (left, top) lands, even when it lies outside the surface. With left =
// -10, xscale = 2 and x = 100, the first visible column lands at 100 + 10 * 2 = 120.
void Draw_SurfacePart(int surface, double left, double top, double w, double h, double x, double y,
                      double xscale, double yscale, int color, double alpha) {
  DrawSurfaceQuad(surface, left, top, w, h, Transform::Place(x, y, xscale, yscale, 0), color,
                  alpha);
}

// Also called by the event watch in window.cpp when SDL reports reset render targets or a reset
// device.
void Surface_LoseAll() {
  sdl::ClearTargetStack();
  for (sdl::Canvas*& canvas : Table()) Destroy(canvas);
  sdl::FreeShaderTextures();
  // The window image goes too (it is made again at the next draw); the image last shown stays.
  sdl::Context& c = sdl::Ctx();
  sdl::Canvas_Destroy(c.window_image);
  c.window_image = nullptr;
  // The target may have been the window image or one of the surfaces destroyed above, so it must
  // not be kept.
  c.target = nullptr;
  sdl::BindCanvas(nullptr);
}

}  // namespace rt
