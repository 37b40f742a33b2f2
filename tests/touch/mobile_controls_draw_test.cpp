// The controls as drawn: a held button in its pressed frame, the opacity, nothing while hidden.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/input/input.h"
#include "runtime/objects/instances.h"
#include "tests/core/screen_fixture.h"
#include "touch/mobile_controls.h"
#include "touch/touch_module.h"
#include "touch/touch_visibility.h"

namespace hm {
namespace {

class TouchDrawTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // After the pictures have loaded from the source root.
    dir_ = std::make_unique<testing::TempWorkingDir>();
    Touch_Register();
    Touch_SetForced(true);
  }
  void TearDown() override {
    ScreenTest::TearDown();
    Touch_SetForced(false);
    dir_.reset();
  }
  // The pixels of the Z button at its default place (510, 340, 81 x 87).
  static std::vector<rt::Rgba> ZButton() {
    std::vector<rt::Rgba> pixels;
    for (int y = 340; y < 427; y += 3) {
      for (int x = 510; x < 591; x += 3) pixels.push_back(Px(x, y));
    }
    return pixels;
  }
  static bool Blank(const std::vector<rt::Rgba>& pixels) {
    for (const rt::Rgba& p : pixels) {
      if (p.r != 0 || p.g != 0 || p.b != 0) return false;
    }
    return true;
  }
  std::unique_ptr<testing::TempWorkingDir> dir_;
};

TEST_F(TouchDrawTest, AHeldButtonShowsItsPressedFrameAtTheControlsOpacity) {
  LaunchToLogo();
  RunToDrawnFrame();
  const std::vector<rt::Rgba> idle = ZButton();
  EXPECT_FALSE(Blank(idle));
  rt::Input_InjectTouch(0, 550, 380, true);
  RunToDrawnFrame();
  const std::vector<rt::Rgba> held = ZButton();
  EXPECT_NE(held, idle);
  rt::Input_InjectTouch(0, 0, 0, false);
  RunToDrawnFrame();
  EXPECT_EQ(ZButton(), idle);

  auto* c = rt::Instance_Cast<mobile_controls>(rt::Instance_First(OBJ_MOBILE_CONTROLS));
  c->controls_opacity = 1;
  RunToDrawnFrame();
  EXPECT_NE(ZButton(), idle);

  Touch_SetForced(false);
  RunToDrawnFrame();
  EXPECT_TRUE(Blank(ZButton()));
}

}  // namespace
}  // namespace hm
