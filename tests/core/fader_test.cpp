// The fader: made by the world, its fades frame by frame, and what it covers on screen.

#include "core/fader.h"

#include "core/anim.h"
#include "core/room_ids.h"
#include "tests/core/screen_fixture.h"

namespace hm {
namespace {

using FaderTest = testing::CoreTest;
using FaderScreenTest = testing::ScreenTest;

fader* Fader() { return static_cast<fader*>(rt::Instance_First(OBJ_FADER)); }

TEST_F(FaderTest, FadeFromTheCurrentOpacityReachesTheTarget) {
  Launch();
  ASSERT_NE(Fader(), nullptr);
  EXPECT_EQ(Fader()->alpha, 0);
  EXPECT_EQ(Fader()->color, rt::kColorBlack);
  EXPECT_EQ(Fader()->depth, -400);
  Fader()->alpha = 0.3;
  ASSERT_TRUE(Fader_Fade(-1, 1, 20));
  for (int frame = 1; frame <= 20; ++frame) {
    rt::Game_Frame();
    EXPECT_NEAR(Fader()->alpha, 0.3 + 0.7 * frame / 20, 1e-12) << frame;
  }
  EXPECT_EQ(Fader()->alpha, 1);
  rt::Game_Frame();
  EXPECT_EQ(Fader()->alpha, 1);
  EXPECT_FALSE(Anim_IsExists(Fader()->id(), "alpha"));
}

TEST_F(FaderTest, SecondFadeReplacesTheFirst) {
  Launch();
  ASSERT_TRUE(Fader_Fade(0, 1, 20));
  for (int i = 0; i < 5; ++i) rt::Game_Frame();
  EXPECT_DOUBLE_EQ(Fader()->alpha, 0.25);
  // Back down from where it is, after a delay of 2 frames.
  ASSERT_TRUE(Fader_Fade(-1, 0, 10, 2));
  rt::Game_Frame();
  rt::Game_Frame();
  EXPECT_DOUBLE_EQ(Fader()->alpha, 0.25);
  for (int i = 0; i < 10; ++i) rt::Game_Frame();
  EXPECT_NEAR(Fader()->alpha, 0, 1e-12);
  // The first fade would have ended at 1 by now had it kept running.
  for (int i = 0; i < 20; ++i) rt::Game_Frame();
  EXPECT_NEAR(Fader()->alpha, 0, 1e-12);
  EXPECT_FALSE(Anim_IsExists(Fader()->id()));
}

TEST_F(FaderTest, KeepsItsStateAcrossRoomsAndNeedsAnInstance) {
  EXPECT_FALSE(Fader_Fade(0, 1, 10));
  Launch();
  rt::Game_Frame();
  Fader()->color = rt::kColorRed;
  Fader()->alpha = 0.5;
  rt::Room_Goto(ROOM_BATTLE);
  rt::Game_Frame();
  ASSERT_EQ(rt::Instance_Count(OBJ_FADER), 1);
  EXPECT_EQ(Fader()->color, rt::kColorRed);
  EXPECT_EQ(Fader()->alpha, 0.5);
}

TEST_F(FaderScreenTest, CoversTheFrameInScreenSpace) {
  LaunchToLogo();
  AddPainter(rt::kColorGreen);
  Fader()->color = rt::kColorRed;
  Fader()->alpha = 1;
  RunToDrawnFrame();
  EXPECT_EQ(Px(0, 0), Opaque(rt::kColorRed));
  EXPECT_EQ(Px(639, 479), Opaque(rt::kColorRed));
  // Half covered: half way between the frame and the colour.
  Fader()->alpha = 0.5;
  RunToDrawnFrame();
  const rt::Rgba p = Px(320, 240);
  EXPECT_NEAR(p.r, 128, 2);
  EXPECT_NEAR(p.g, 128, 2);
  EXPECT_EQ(p.b, 0);
  Fader()->alpha = 0;
  RunToDrawnFrame();
  EXPECT_EQ(Px(320, 240), Opaque(rt::kColorGreen));
}

}  // namespace
}  // namespace hm
