/*
 * Forwards each drawing call of the frame loop to the graphics service and keeps no state of its
 * own.
 */
#include "runtime/platform/graphics_renderer.h"

#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"

namespace rt {

void GraphicsRenderer::BeginPreDraw() { Graphics_BeginPreDraw(); }

void GraphicsRenderer::BeginFrameDraw(const ViewRect& view) {
  // The view is set first, so the frame pass starts with this frame's rectangle and angle in
  // place.
  Graphics_SetView(view.x, view.y, view.width, view.height, view.angle);
  Graphics_BeginFrameDraw();
}

void GraphicsRenderer::BeginPostDraw() { Graphics_BeginPostDraw(); }
void GraphicsRenderer::BeginGuiDraw() { Graphics_BeginGuiDraw(); }
void GraphicsRenderer::EndDraw() { Graphics_EndDraw(); }

void GraphicsRenderer::DrawSprite(int sprite, double frame, double x, double y, double xscale,
                                  double yscale, double angle, int color, double alpha) {
  Draw_SpriteExt(sprite, frame, x, y, xscale, yscale, angle, color, alpha);
}

}  // namespace rt
