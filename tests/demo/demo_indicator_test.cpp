// What a running demo draws: the blinking icon above its counters in the pack's dotumche
// font, and nothing while the sign is hidden.

#include "demo/demo_indicator.h"

#include <gtest/gtest.h>

#include "demo/demo.h"
#include "demo/demo_module.h"
#include "demo/demo_player.h"
#include "demo/demo_recorder.h"
#include "runtime/graphics/font.h"
#include "tests/core/screen_fixture.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

struct Rect {
  int left, top, right, bottom;
};
constexpr Rect kIconArea = {280, 66, 360, 94};       // (320, 80), twice 33 x 10
constexpr Rect kCounterArea = {240, 100, 400, 124};  // the counters' line at y 100
constexpr Rect kFrameRateArea = {0, 0, 60, 24};      // the player's frame rate at (5, 5)

class DemoIndicatorTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Demo_Register();
    LaunchToLogo();
    Lang_Init();
    ASSERT_TRUE(Lang_LoadList());
    ASSERT_TRUE(Lang_LoadFont(0));
    ASSERT_GE(Lang_GetFont(kLangFontDotumche), 0);
  }
  void TearDown() override {
    Demo_SetIndicatorShown(true);
    ScreenTest::TearDown();
  }

  static int Count(const Rect& r, bool (*match)(const rt::Rgba&)) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) n += match(Px(x, y));
    }
    return n;
  }
  static bool Lit(const rt::Rgba& p) { return p.r > 40 || p.g > 40 || p.b > 40; }
  static bool Red(const rt::Rgba& p) { return p.r > 200 && p.g < 60 && p.b < 60; }

  // A player of a recording of `frames` frames, after its first drawn frame.
  static demo_player* Play(int frames) {
    Demo_StartRecording();
    for (int i = 0; i < frames; ++i) rt::Game_Frame();
    Demo_StopRecording();
    Demo_StartPlaying();
    RunToDrawnFrame();
    return rt::Instance_Cast<demo_player>(rt::Instance_First(OBJ_DEMO_PLAYER));
  }
};

TEST_F(DemoIndicatorTest, PlaybackShowsTheIconAndItsRedCounters) {
  demo_player* player = Play(100);
  ASSERT_NE(player, nullptr);
  ASSERT_LE(player->_icon_show_tick, 45);
  EXPECT_GT(Count(kIconArea, Lit), 20);
  EXPECT_GT(Count(kCounterArea, Red), 20);
  EXPECT_GT(Count(kFrameRateArea, Red), 5);
  // Ticks 46 to 61 hide the icon; the counters stay.
  while (player->_icon_show_tick <= 45 || World()->_frame_skip != 0) rt::Game_Frame();
  EXPECT_EQ(Count(kIconArea, Lit), 0);
  EXPECT_GT(Count(kCounterArea, Red), 20);
}

TEST_F(DemoIndicatorTest, RecordingShowsItsIconAndCount) {
  Demo_StartRecording();
  RunToDrawnFrame();
  EXPECT_GT(Count(kIconArea, Lit), 20);
  EXPECT_GT(Count(kCounterArea, Red), 5);
  EXPECT_EQ(Count(kFrameRateArea, Red), 0);
}

TEST_F(DemoIndicatorTest, AHiddenSignDrawsNothing) {
  Demo_SetIndicatorShown(false);
  Play(10);
  EXPECT_EQ(Count(kIconArea, Lit), 0);
  EXPECT_EQ(Count(kCounterArea, Red), 0);
  EXPECT_EQ(Count(kFrameRateArea, Red), 0);
}

}  // namespace
}  // namespace hm::testing
