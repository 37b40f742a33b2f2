// The draw phases of a frame, the view and GUI transforms, presentation and read-back.

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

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
  sdl::Canvas_Clear(sdl::BindTarget(), {r, g, b, a});
}

// Keeps the window image at the window's pixel size. A size change replaces the canvas, and what
// was drawn on the old one is lost. Each phase that draws to the window calls this before setting
// its target.
void EnsureWindowImage() {
  sdl::Context& c = Ctx();
  int w, h;
  sdl::WindowPixelSize(&w, &h);
  if (c.window_image && w == c.window_image->w && h == c.window_image->h) return;
  sdl::Canvas_Destroy(c.window_image);
  c.window_image = sdl::Canvas_Create(w, h);
  if (c.window_image && c.window_image->texture) {
    // The image replaces what is in the window, so its own alpha must not mix with the clear
    // colour.
    SDL_SetTextureBlendMode(c.window_image->texture, SDL_BLENDMODE_NONE);
  }
}

// Read from the inside out: move the view's centre to the origin, rotate, scale to the frame size,
// then move to the frame's centre. Without rotation, a view at x = 100 and 200 wide sends x = 100
// to 0 and x = 300 to kFrameWidth.
Transform ViewTransform() {
  const sdl::Context& c = Ctx();
  // A zero size stands for the full frame and also keeps the scale below from dividing by zero.
  const double w = c.view_w != 0 ? c.view_w : kFrameWidth;
  const double h = c.view_h != 0 ? c.view_h : kFrameHeight;
  const Transform to_centre = Transform::Translate(-(c.view_x + w / 2), -(c.view_y + h / 2));
  return Transform::Translate(kFrameWidth / 2.0, kFrameHeight / 2.0)
      .After(Transform::Scale(kFrameWidth / w, kFrameHeight / h)
                 .After(Transform::Rotate(c.view_angle).After(to_centre)));
}

// Without a custom transform the GUI uses the same scale and offset as the presented frame, so GUI
// units line up with frame pixels.
Transform GuiTransform() {
  const sdl::Context& c = Ctx();
  if (c.gui_custom) {
    return {c.gui_sx, 0, 0, c.gui_sy, c.gui_ox, c.gui_oy};
  }
  const PresentRect r = Graphics_GetPresentRect();
  return {r.scale, 0, 0, r.scale, r.x, r.y};
}

// The image last shown: with an accelerated renderer, the window image (read back); else the
// one kept at the last Graphics_EndDraw.
Rgba ShownPixel(int x, int y) {
  sdl::Context& c = Ctx();
  return sdl::Canvas_ReadPixel(c.backend == sdl::Backend::kAccelerated ? c.window_image : c.shown,
                               x, y);
}

// The image last shown as an RGBA surface for writing out; null when there is none.
SDL_Surface* ShownImage() {
  // The caller owns the returned surface and must free it. The two paths return different pixel
  // formats, so callers should go by the surface's format field.
  sdl::Context& c = Ctx();
  sdl::Canvas* image = c.backend == sdl::Backend::kAccelerated ? c.window_image : c.shown;
  if (!image || !sdl::Ready()) return nullptr;
  if (image->pixels) {
    sdl::Canvas_Pixels(image);
    return SDL_ConvertSurfaceFormat(image->pixels, SDL_PIXELFORMAT_RGBA32, 0);
  }
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, image->w, image->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out && !sdl::Canvas_ReadAll(image, static_cast<Uint32*>(out->pixels))) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

// Whether the frame drawn at (x, y) with these scales lands exactly on the software window
// image, unscaled: then it replaces every pixel and the draw is a plain copy.
bool CoversWindowImageExactly(double x, double y, double xscale, double yscale) {
  const sdl::Context& c = Ctx();
  const sdl::Canvas* image = c.window_image;
  if (!sdl::Software() || !image || c.target != image || image->w != kFrameWidth ||
      image->h != kFrameHeight) {
    return false;
  }
  const Transform t = c.transform.After(Transform::Place(x, y, xscale, yscale, 0));
  double x0, y0, x1, y1;
  t.Apply(0, 0, &x0, &y0);
  t.Apply(kFrameWidth, kFrameHeight, &x1, &y1);
  return t.b == 0 && t.c == 0 && x0 == 0 && y0 == 0 && x1 == kFrameWidth && y1 == kFrameHeight;
}

// A software window shows its image through a streaming texture of the window's renderer.
void PresentSoftware() {
  sdl::Context& c = Ctx();
  sdl::Canvas* image = c.shown;
  if (!image) return;
  int tw = 0, th = 0;
  if (c.present_texture) SDL_QueryTexture(c.present_texture, nullptr, nullptr, &tw, &th);
  if (!c.present_texture || tw != image->w || th != image->h) {
    if (c.present_texture) SDL_DestroyTexture(c.present_texture);
    c.present_texture = SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, image->w, image->h);
    if (!c.present_texture) return;
  }
  // An image that is still to be a copy of the frame is uploaded from the frame itself.
  const Pixels p = sdl::Canvas_Pixels(image->copy_of ? image->copy_of : image);
  SDL_UpdateTexture(c.present_texture, nullptr, p.data, p.pitch * 4);
  SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 255);
  SDL_RenderClear(c.renderer);
  SDL_RenderCopy(c.renderer, c.present_texture, nullptr, nullptr);
  SDL_RenderPresent(c.renderer);
}

}  // namespace

// First phase of a frame, and the only one that clears the window image. The later window phases
// draw over what is already there.
void Graphics_BeginPreDraw() {
  if (!sdl::Live()) return;
  EnsureWindowImage();
  sdl::ClearTargetStack();
  sdl::SetTarget(nullptr, {});
  Clear(0, 0, 0, 255);
}

void Graphics_BeginFrameDraw() {
  if (!sdl::Live()) return;
  sdl::ClearTargetStack();
  // The view is read here, so a later Graphics_SetView takes effect the next time this phase
  // begins.
  sdl::SetTarget(sdl::GameFrameCanvas(), ViewTransform());
  Clear(0, 0, 0, 255);
}

void Graphics_BeginPostDraw() {
  if (!sdl::Live()) return;
  EnsureWindowImage();
  sdl::ClearTargetStack();
  sdl::SetTarget(nullptr, {});
  // With automatic presentation off, the game has to call Draw_GameFrame itself for the frame to
  // reach the window.
  if (Ctx().auto_present) {
    const PresentRect r = Graphics_GetPresentRect();
    Draw_GameFrame(r.x, r.y, r.scale, r.scale);
  }
}

void Graphics_BeginGuiDraw() {
  if (!sdl::Live()) return;
  EnsureWindowImage();
  sdl::ClearTargetStack();
  sdl::SetTarget(nullptr, GuiTransform());
}

// Finishes the frame. The accelerated renderer copies the window image to the window and keeps it
// for read-back; the other backends swap two canvases, so the finished image stays readable while
// the next one is drawn.
void Graphics_EndDraw() {
  sdl::Context& c = Ctx();
  if (!sdl::Live()) return;
  sdl::ClearTargetStack();
  sdl::SetTarget(nullptr, {});
  if (c.backend != sdl::Backend::kAccelerated) {
    // The finished image is the one shown; the next frame draws into the other.
    std::swap(c.window_image, c.shown);
    // The swap changed which canvas is the window image, so the target is set again; otherwise
    // drawing could continue on the image being shown.
    sdl::SetTarget(nullptr, {});
    // Without a window the swap alone completes the frame, and the result can still be read back.
    if (c.window) PresentSoftware();
    return;
  }
  // Leaves the window image and targets the window itself, since a texture cannot be copied while
  // it is the render target.
  sdl::BindCanvas(nullptr);
  SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 255);
  SDL_RenderClear(c.renderer);
  if (c.window_image) SDL_RenderCopy(c.renderer, c.window_image->texture, nullptr, nullptr);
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
  if (Ctx().integer_scaling && r.scale >= 1) r.scale = std::floor(r.scale);
  r.x = (screen_w - content_w * r.scale) / 2;
  r.y = (screen_h - content_h * r.scale) / 2;
  return r;
}

void Graphics_SetIntegerScaling(bool on) { Ctx().integer_scaling = on; }
bool Graphics_IsIntegerScaling() { return Ctx().integer_scaling; }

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

// Only the flag is cleared: the stored scales and offsets are ignored until
// Graphics_SetGuiTransform overwrites them.
void Graphics_ResetGuiTransform() { Ctx().gui_custom = false; }

void Graphics_WindowToGui(double wx, double wy, double* gx, double* gy) {
  // Events count in window units; on HiDPI displays a unit covers several pixels.
  sdl::Context& c = Ctx();
  if (c.window) {
    int uw = 0, uh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(c.window, &uw, &uh);
    sdl::WindowPixelSize(&pw, &ph);
    if (uw > 0 && uh > 0) {
      // In a window 800 units wide and 1600 pixels wide, an event at x = 100 becomes pixel 200.
      wx *= static_cast<double>(pw) / uw;
      wy *= static_cast<double>(ph) / uh;
    }
  }
  // GuiTransform only scales and shifts, so each axis can be inverted alone. A zero scale has no
  // inverse and gives 0.
  const Transform t = GuiTransform();
  *gx = t.a != 0 ? (wx - t.tx) / t.a : 0;
  *gy = t.d != 0 ? (wy - t.ty) / t.d : 0;
}

void Draw_GameFrame(double x, double y, double xscale, double yscale) {
  sdl::Canvas* frame = sdl::GameFrameCanvas();
  if (!frame || !sdl::Ready()) return;
  if (CoversWindowImageExactly(x, y, xscale, yscale) &&
      sdl::Canvas_CopyLater(sdl::BindTarget(), frame)) {
    // Laid pixel for pixel over the whole window image, the frame replaces it: the copy is
    // put off, and usually the two images just trade places.
    return;
  }
  // The frame is opaque; copying it without blending keeps stray alpha from showing through.
  sdl::Picture picture = sdl::PictureOf(frame);
  picture.blend = false;
  picture.smooth = Ctx().config.smooth_frame;
  if (frame->texture) {
    SDL_SetTextureBlendMode(frame->texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame->texture,
                            Ctx().config.smooth_frame ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  const SDL_Color white[4] = {
      {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
  sdl::DrawQuad(
      picture,
      sdl::Quad::Rect(0, 0, kFrameWidth, kFrameHeight, Transform::Place(x, y, xscale, yscale, 0)),
      {0, 0, kFrameWidth, kFrameHeight}, white);
  if (frame->texture) {
    SDL_SetTextureBlendMode(frame->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(frame->texture, SDL_ScaleModeNearest);
  }
}

Rgba Graphics_ReadPixel(int x, int y) { return ShownPixel(x, y); }

Rgba Graphics_ReadFramePixel(int x, int y) {
  return Surface_GetPixel(Surface_GetGameFrame(), x, y);
}

bool Graphics_SaveScreenshot(const std::string& path) {
  if (Ctx().backend == sdl::Backend::kNull) {
    Debug_Log("Graphics: no screenshot can be saved to " + path +
              ": nothing is drawn (the null graphics backend).");
    return false;
  }
  SDL_Surface* image = ShownImage();
  if (!image) {
    Debug_Log("Graphics: no image to save to " + path + ".");
    return false;
  }
  // Written beside the target and renamed, so a crash leaves the old file or the new one.
  const std::string temp = path + ".tmp";
  // The rename runs only after the PNG was written in full, so a failed write never replaces an
  // existing screenshot.
  bool ok = IMG_SavePNG(image, temp.c_str()) == 0 && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    Debug_Log("Graphics: the screenshot could not be saved to " + path + " (" + SDL_GetError() +
              ").");
    // Removes a partly written or unrenamed temporary file; if none was created, the call simply
    // fails and its result is ignored.
    std::remove(temp.c_str());
  }
  SDL_FreeSurface(image);
  return ok;
}

}  // namespace rt
