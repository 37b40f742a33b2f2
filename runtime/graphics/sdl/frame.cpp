// The draw phases of a frame, the view and GUI transforms, presentation and read-back.

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "runtime/base/debug.h"
#include "runtime/graphics/sdl/context.h"
#include "runtime/graphics/sdl/quad.h"
#include "runtime/graphics/sdl/surfaces.h"
#include "runtime/graphics/surface.h"

namespace rt {
namespace {

using sdl::Ctx;

// Fills the current target.
void Clear(Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  sdl::BindTarget();
  SDL_SetRenderDrawColor(Ctx().renderer, r, g, b, a);
  SDL_RenderClear(Ctx().renderer);
}

void EnsureWindowImage() {
  sdl::Context& c = Ctx();
  int w, h;
  sdl::WindowPixelSize(&w, &h);
  if (c.window_image && w == c.window_image_w && h == c.window_image_h) return;
  sdl::DestroyTexture(c.window_image);
  c.window_image = sdl::CreateTargetTexture(w, h);
  c.window_image_w = c.window_image ? w : 0;
  c.window_image_h = c.window_image ? h : 0;
  if (c.window_image) SDL_SetTextureBlendMode(c.window_image, SDL_BLENDMODE_NONE);
}

Transform ViewTransform() {
  const sdl::Context& c = Ctx();
  const double w = c.view_w != 0 ? c.view_w : kFrameWidth;
  const double h = c.view_h != 0 ? c.view_h : kFrameHeight;
  const Transform to_centre = Transform::Translate(-(c.view_x + w / 2), -(c.view_y + h / 2));
  return Transform::Translate(kFrameWidth / 2.0, kFrameHeight / 2.0)
      .After(Transform::Scale(kFrameWidth / w, kFrameHeight / h)
                 .After(Transform::Rotate(c.view_angle).After(to_centre)));
}

Transform GuiTransform() {
  const sdl::Context& c = Ctx();
  if (c.gui_custom) {
    return {c.gui_sx, 0, 0, c.gui_sy, c.gui_ox, c.gui_oy};
  }
  const PresentRect r = Graphics_GetPresentRect();
  return {r.scale, 0, 0, r.scale, r.x, r.y};
}

// Reads the current window image into `out` (RGBA32, resized as needed).
bool ReadWindowImage(SDL_Surface** out) {
  sdl::Context& c = Ctx();
  if (!c.window_image) return false;
  if (!*out || (*out)->w != c.window_image_w || (*out)->h != c.window_image_h) {
    if (*out) SDL_FreeSurface(*out);
    *out = SDL_CreateRGBSurfaceWithFormat(0, c.window_image_w, c.window_image_h, 32,
                                          SDL_PIXELFORMAT_RGBA32);
    if (!*out) return false;
  }
  sdl::BindTexture(c.window_image);
  return SDL_RenderReadPixels(c.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, (*out)->pixels,
                              (*out)->pitch) == 0;
}

Rgba PixelOf(const SDL_Surface* s, int x, int y) {
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace

void Graphics_BeginPreDraw() {
  if (!sdl::Ready()) return;
  EnsureWindowImage();
  sdl::ClearTargetStack();
  sdl::SetTarget(nullptr, {});
  Clear(0, 0, 0, 255);
}

void Graphics_BeginFrameDraw() {
  if (!sdl::Ready()) return;
  sdl::ClearTargetStack();
  sdl::SetTarget(sdl::GameFrameTexture(), ViewTransform());
  Clear(0, 0, 0, 255);
}

void Graphics_BeginPostDraw() {
  if (!sdl::Ready()) return;
  EnsureWindowImage();
  sdl::ClearTargetStack();
  sdl::SetTarget(nullptr, {});
  if (Ctx().auto_present) {
    const PresentRect r = Graphics_GetPresentRect();
    Draw_GameFrame(r.x, r.y, r.scale, r.scale);
  }
}

void Graphics_BeginGuiDraw() {
  if (!sdl::Ready()) return;
  EnsureWindowImage();
  sdl::ClearTargetStack();
  sdl::SetTarget(nullptr, GuiTransform());
}

void Graphics_EndDraw() {
  sdl::Context& c = Ctx();
  if (!sdl::Ready()) return;
  sdl::ClearTargetStack();
  sdl::SetTarget(nullptr, {});
  if (c.headless) {
    ReadWindowImage(&c.shown);
    return;
  }
  sdl::BindTexture(nullptr);
  SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 255);
  SDL_RenderClear(c.renderer);
  if (c.window_image) SDL_RenderCopy(c.renderer, c.window_image, nullptr, nullptr);
  SDL_RenderPresent(c.renderer);
}

void Graphics_SetView(double x, double y, double w, double h, double angle) {
  sdl::Context& c = Ctx();
  c.view_x = x;
  c.view_y = y;
  c.view_w = w;
  c.view_h = h;
  c.view_angle = angle;
}

void Graphics_SetAutoPresent(bool on) { Ctx().auto_present = on; }
bool Graphics_IsAutoPresent() { return Ctx().auto_present; }

PresentRect Graphics_FitInto(double content_w, double content_h, double screen_w, double screen_h) {
  PresentRect r;
  r.scale = std::min(screen_w / content_w, screen_h / content_h);
  r.x = (screen_w - content_w * r.scale) / 2;
  r.y = (screen_h - content_h * r.scale) / 2;
  return r;
}

PresentRect Graphics_GetPresentRect() {
  int w, h;
  sdl::WindowPixelSize(&w, &h);
  return Graphics_FitInto(kFrameWidth, kFrameHeight, w, h);
}

void Graphics_SetGuiTransform(double scale_x, double scale_y, double offset_x, double offset_y) {
  sdl::Context& c = Ctx();
  c.gui_custom = true;
  c.gui_sx = scale_x;
  c.gui_sy = scale_y;
  c.gui_ox = offset_x;
  c.gui_oy = offset_y;
}

void Graphics_ResetGuiTransform() { Ctx().gui_custom = false; }

void Graphics_WindowToGui(double wx, double wy, double* gx, double* gy) {
  // Events count in window units; on HiDPI displays a unit covers several pixels.
  sdl::Context& c = Ctx();
  if (c.window) {
    int uw = 0, uh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(c.window, &uw, &uh);
    sdl::WindowPixelSize(&pw, &ph);
    if (uw > 0 && uh > 0) {
      wx *= static_cast<double>(pw) / uw;
      wy *= static_cast<double>(ph) / uh;
    }
  }
  const Transform t = GuiTransform();
  *gx = t.a != 0 ? (wx - t.tx) / t.a : 0;
  *gy = t.d != 0 ? (wy - t.ty) / t.d : 0;
}

void Draw_GameFrame(double x, double y, double xscale, double yscale) {
  SDL_Texture* frame = sdl::GameFrameTexture();
  if (!frame) return;
  // The frame is opaque; copying it without blending keeps stray alpha from showing through.
  SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(frame,
                          Ctx().config.smooth_frame ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  const SDL_Color white[4] = {
      {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
  sdl::DrawQuad(
      frame,
      sdl::Quad::Rect(0, 0, kFrameWidth, kFrameHeight, Transform::Place(x, y, xscale, yscale, 0)),
      {0, 0, kFrameWidth, kFrameHeight}, white);
  SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(frame, SDL_ScaleModeNearest);
}

Rgba Graphics_ReadPixel(int x, int y) {
  sdl::Context& c = Ctx();
  if (!sdl::Ready()) return {};
  if (c.headless) return PixelOf(c.shown, x, y);
  static SDL_Surface* scratch = nullptr;
  if (!ReadWindowImage(&scratch)) return {};
  return PixelOf(scratch, x, y);
}

Rgba Graphics_ReadFramePixel(int x, int y) {
  return Surface_GetPixel(Surface_GetGameFrame(), x, y);
}

bool Graphics_SaveScreenshot(const std::string& path) {
  sdl::Context& c = Ctx();
  SDL_Surface* image = nullptr;
  if (c.headless) {
    image = c.shown;
  } else if (sdl::Ready()) {
    ReadWindowImage(&image);
  }
  if (!image) {
    Debug_Log("Graphics: no image to save to " + path + ".");
    return false;
  }
  // Written beside the target and renamed, so a crash leaves the old file or the new one.
  const std::string temp = path + ".tmp";
  bool ok = IMG_SavePNG(image, temp.c_str()) == 0 && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    Debug_Log("Graphics: the screenshot could not be saved to " + path + " (" + SDL_GetError() +
              ").");
    std::remove(temp.c_str());
  }
  if (image != c.shown) SDL_FreeSurface(image);
  return ok;
}

}  // namespace rt
