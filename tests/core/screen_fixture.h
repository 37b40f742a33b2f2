#pragma once
// Core tests that look at pixels: the headless renderer behind the frame loop, the game's
// pictures loaded, and a probe object that paints the game frame.

#include <ostream>

#include "core/assets.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/platform/graphics_renderer.h"
#include "tests/core/core_fixture.h"

namespace rt {
inline void PrintTo(const Rgba& p, std::ostream* os) {
  *os << "rgba(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}
}  // namespace rt

namespace hm::testing {

// Fills the whole game frame with `color` in the room draw.
constexpr int kFramePainterType = 9910;
struct frame_painter : rt::Instance {
  RT_OBJECT_TYPE(frame_painter, rt::Instance, kFramePainterType);
  int color = rt::kColorGreen;
  void OnDraw() override {
    rt::Draw_SetColor(color);
    rt::Draw_SetAlpha(1);
    rt::Draw_Rectangle(0, 0, rt::kFrameWidth - 1, rt::kFrameHeight - 1);
  }
};

class ScreenTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    rt::GraphicsConfig config;
    config.headless = true;
    ASSERT_TRUE(rt::Graphics_Init(config));
    rt::Renderer_Set(&renderer_);
    static const bool loaded = Assets_LoadAll();
    ASSERT_TRUE(loaded);
    rt::ObjectType_DeclareOnce<frame_painter>();
  }
  void TearDown() override {
    CoreTest::TearDown();
    rt::Graphics_Quit();
  }

  // Launches the world and runs into the logo room, so the next frame is a drawn one.
  static void LaunchToLogo() {
    Launch();
    rt::Game_Frame();
  }
  static frame_painter* AddPainter(int color) {
    auto* p = rt::Instance_Create<frame_painter>(0, 0, kFramePainterType);
    p->color = color;
    return p;
  }
  // Runs one frame, and a second when the first was not drawn (the world draws every second
  // frame; its skip counter is 0 after a drawn one).
  static void RunToDrawnFrame() {
    rt::Game_Frame();
    if (World()->_frame_skip != 0) rt::Game_Frame();
  }
  static rt::Rgba Px(int x, int y) { return rt::Graphics_ReadPixel(x, y); }
  static rt::Rgba Opaque(int color) {
    return {static_cast<uint8_t>(rt::Color_Red(color)),
            static_cast<uint8_t>(rt::Color_Green(color)),
            static_cast<uint8_t>(rt::Color_Blue(color)), 255};
  }

 private:
  rt::GraphicsRenderer renderer_;
};

}  // namespace hm::testing
