#pragma once
// The frame loop's renderer over the graphics service (window or headless image).

#include "runtime/objects/renderer.h"

namespace rt {

class GraphicsRenderer final : public FrameRenderer {
 public:
  void BeginPreDraw() override;
  void BeginFrameDraw(const ViewRect& view) override;
  void BeginPostDraw() override;
  void BeginGuiDraw() override;
  void EndDraw() override;
  void DrawSprite(int sprite, double frame, double x, double y, double xscale, double yscale,
                  double angle, int color, double alpha) override;
};

}  // namespace rt
