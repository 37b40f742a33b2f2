#pragma once
// What the frame loop needs from the drawing service. The objects layer talks to drawing only
// through this, so rooms and instances run the same with the real renderer or none (logic
// tests). The graphics layer installs its own in Renderer_Set.

namespace rt {

struct ViewRect {
  double x = 0, y = 0, width = 640, height = 480, angle = 0;
};

class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  virtual void BeginPreDraw() {}
  virtual void BeginFrameDraw(const ViewRect& /*view*/) {}
  virtual void BeginPostDraw() {}
  virtual void BeginGuiDraw() {}
  virtual void EndDraw() {}
  virtual void DrawSprite(int /*sprite*/, double /*frame*/, double /*x*/, double /*y*/,
                          double /*xscale*/, double /*yscale*/, double /*angle*/, int /*color*/,
                          double /*alpha*/) {}
};

// The renderer in use; never null (a do-nothing one until another is set).
FrameRenderer& Renderer_Get();
// Installs `renderer` (not owned); nullptr restores the do-nothing one.
void Renderer_Set(FrameRenderer* renderer);

}  // namespace rt
