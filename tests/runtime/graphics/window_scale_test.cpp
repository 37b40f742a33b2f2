// The window scale applied to the sizes the game asks for, and whole-pixel scaling of the fit
// that presents the frame and lays out the border.

#include <gtest/gtest.h>

#include "runtime/graphics/graphics.h"

namespace rt {
namespace {

class WindowScaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GraphicsConfig config;
    config.headless = true;
    Graphics_Init(config);
  }
  void TearDown() override { Graphics_Quit(); }
};

TEST_F(WindowScaleTest, TheScaleMultipliesTheAskedSizeAndFitFillsTheDisplay) {
  struct Case {
    int scale, ask_w, ask_h, w, h;
  };
  // Headless, the display is 1920 x 1080.
  for (const Case c : {Case{1, 640, 480, 640, 480}, Case{2, 640, 480, 1280, 960},
                       Case{2, 960, 540, 1920, 1080}, Case{0, 640, 480, 1440, 1080},
                       Case{0, 960, 540, 1920, 1080}, Case{-3, 640, 480, 640, 480}}) {
    Window_SetScale(c.scale);
    Window_SetSize(c.ask_w, c.ask_h);
    EXPECT_EQ(Window_GetWidth(), c.w) << c.scale << " " << c.ask_w;
    EXPECT_EQ(Window_GetHeight(), c.h) << c.scale << " " << c.ask_w;
  }
  // A new scale resizes the size last asked for at once.
  Window_SetSize(640, 480);
  Window_SetScale(2);
  EXPECT_EQ(Window_GetWidth(), 1280);
  EXPECT_EQ(Window_GetScale(), 2);
}

TEST_F(WindowScaleTest, WholePixelScalingKeepsTheLargestWholeScaleThatFits) {
  struct Case {
    double screen_w, screen_h, scale, x, y;
  };
  Graphics_SetIntegerScaling(true);
  for (const Case c : {Case{1920, 1080, 2, 320, 60}, Case{1280, 960, 2, 0, 0},
                       Case{1000, 700, 1, 180, 110}, Case{320, 240, 0.5, 0, 0}}) {
    const PresentRect r = Graphics_FitInto(640, 480, c.screen_w, c.screen_h);
    EXPECT_DOUBLE_EQ(r.scale, c.scale) << c.screen_w;  // below 1 it stays a fraction
    EXPECT_DOUBLE_EQ(r.x, c.x) << c.screen_w;
    EXPECT_DOUBLE_EQ(r.y, c.y) << c.screen_w;
  }
  Graphics_SetIntegerScaling(false);
  EXPECT_DOUBLE_EQ(Graphics_FitInto(640, 480, 1920, 1080).scale, 2.25);
}

}  // namespace
}  // namespace rt
