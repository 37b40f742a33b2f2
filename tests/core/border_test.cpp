// The border: where the frame lands in the window, the screen-space mapping that goes with it,
// the pictures and their fade-in, and a screenshot read back.

#include "core/border.h"

#include <filesystem>
#include <vector>

#include "core/anim.h"
#include "core/room_ids.h"
#include "runtime/graphics/sprite.h"
#include "tests/core/screen_fixture.h"

namespace hm {
namespace {

using BorderTest = testing::CoreTest;
using BorderScreenTest = testing::ScreenTest;

border* Border() { return static_cast<border*>(rt::Instance_First(OBJ_BORDER)); }

TEST(BorderLayoutTest, FramePlacementForScreenSizes) {
  const double third = 4.0 / 3.0;
  const struct {
    bool enabled;
    double w, h;
    double scale, origin_x, origin_y, frame_x, frame_y;
  } cases[] = {
      {true, 1280, 720, third, 0, 0, 160 * third, 40},
      {false, 1280, 720, 1.5, 160, 0, 160, 0},
      {true, 960, 540, 1, 0, 0, 160, 30},
      {false, 640, 480, 1, 0, 0, 0, 0},
      {true, 1920, 1080, 2, 0, 0, 320, 60},
      // Taller than the canvas: bars above and below.
      {true, 960, 740, 1, 0, 100, 160, 130},
      // The 640 x 480 window with the border on: the canvas shrinks to fit its width.
      {true, 640, 480, 2.0 / 3.0, 0, 60, 160 * 2.0 / 3.0, 60 + 20},
      {false, 960, 540, 1.125, 120, 0, 120, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.enabled << " " << c.w << "x" << c.h);
    const BorderLayout l = Border_GetLayout(c.enabled, c.w, c.h);
    EXPECT_DOUBLE_EQ(l.scale, c.scale);
    EXPECT_DOUBLE_EQ(l.origin_x, c.origin_x);
    EXPECT_DOUBLE_EQ(l.origin_y, c.origin_y);
    EXPECT_DOUBLE_EQ(l.frame_x, c.frame_x);
    EXPECT_DOUBLE_EQ(l.frame_y, c.frame_y);
  }
}

TEST_F(BorderTest, StartCreatesTheServiceObjectsInOrder) {
  EXPECT_FALSE(Border_SetEnabled(true));
  EXPECT_FALSE(Border_SetSprite(3));
  EXPECT_EQ(Border_GetSprite(), -1);
  rt::Graphics_SetAutoPresent(true);
  Launch();
  const rt::Instance* cam = rt::Instance_First(OBJ_CAMERA);
  const rt::Instance* fad = rt::Instance_First(OBJ_FADER);
  const border* bor = Border();
  ASSERT_TRUE(cam && fad && bor);
  EXPECT_LT(cam->serial(), fad->serial());
  EXPECT_LT(fad->serial(), bor->serial());
  for (const rt::Instance* i : {cam, fad, static_cast<const rt::Instance*>(bor)}) {
    EXPECT_EQ(i->x, 0);
    EXPECT_EQ(i->y, 0);
    EXPECT_TRUE(i->persistent);
  }
  EXPECT_FALSE(rt::Graphics_IsAutoPresent());
  EXPECT_FALSE(Border_IsEnabled());
  EXPECT_EQ(Border_GetSprite(), -1);
  EXPECT_EQ(bor->_sprite_previous, -1);
  EXPECT_EQ(bor->_alpha, 1);
  // They outlive room changes, once each.
  rt::Room_Goto(ROOM_BATTLE);
  RunFrames(2);
  for (int type : {OBJ_CAMERA, OBJ_FADER, OBJ_BORDER}) EXPECT_EQ(rt::Instance_Count(type), 1);
}

TEST_F(BorderTest, SpriteFadesInAndThePreviousIsLetGo) {
  Launch();
  const int a = rt::Sprite_Add("border_test_a", rt::Sprite_MakeBox("border_test_a", 960, 540));
  const int b = rt::Sprite_Add("border_test_b", rt::Sprite_MakeBox("border_test_b", 960, 540));
  ASSERT_TRUE(Border_SetEnabled(true));
  ASSERT_TRUE(Border_SetSprite(a, false));
  EXPECT_EQ(Border_GetSprite(), a);
  EXPECT_EQ(Border()->_alpha, 1);
  rt::Game_Frame();
  EXPECT_EQ(Border()->_sprite_previous, -1);  // nothing to fade from once fully shown

  ASSERT_TRUE(Border_SetSprite(b, true, 10));
  EXPECT_EQ(Border_GetSprite(), b);
  EXPECT_EQ(Border()->_sprite_previous, a);
  EXPECT_EQ(Border()->_alpha, 0);
  for (int frame = 1; frame <= 10; ++frame) {
    rt::Game_Frame();
    EXPECT_NEAR(Border()->_alpha, frame / 10.0, 1e-12) << frame;
    // The old picture is kept until the new one covers it.
    EXPECT_EQ(Border()->_sprite_previous, frame < 10 ? a : -1) << frame;
  }

  // The current picture again: nothing visible changes, but the fade-in starts over.
  ASSERT_TRUE(Border_SetSprite(b, true, 10));
  EXPECT_EQ(Border_GetSprite(), b);
  EXPECT_EQ(Border()->_sprite_previous, b);
  EXPECT_EQ(Border()->_alpha, 0);
  rt::Game_Frame();
  EXPECT_NEAR(Border()->_alpha, 0.1, 1e-12);
  // A second fade during the first replaces it rather than racing it.
  ASSERT_TRUE(Border_SetSprite(a, true, 4));
  RunFrames(4);
  EXPECT_EQ(Border()->_alpha, 1);
  rt::Game_Frame();
  EXPECT_EQ(Border()->_alpha, 1);
  EXPECT_FALSE(Anim_IsExists(Border()->id(), "_alpha"));
}

TEST_F(BorderTest, EnablingSetsTheWindowAndDisablingForgetsThePictures) {
  Launch();
  const int a = rt::Sprite_Add("border_test_a", rt::Sprite_MakeBox("border_test_a", 960, 540));
  ASSERT_TRUE(Border_SetEnabled(true));
  EXPECT_TRUE(Border_IsEnabled());
  EXPECT_EQ(rt::Window_GetWidth(), 960);
  EXPECT_EQ(rt::Window_GetHeight(), 540);
  Border_SetSprite(a);
  Border_SetSprite(a);
  ASSERT_TRUE(Border_SetEnabled(false));
  EXPECT_FALSE(Border_IsEnabled());
  EXPECT_EQ(rt::Window_GetWidth(), 640);
  EXPECT_EQ(rt::Window_GetHeight(), 480);
  EXPECT_EQ(Border_GetSprite(), -1);
  EXPECT_EQ(Border()->_sprite_previous, -1);
  // Disabled, a finished fade leaves the previous picture alone (there is none to keep).
  Border_SetSprite(a, true, 1);
  RunFrames(3);
  EXPECT_EQ(Border()->_sprite_previous, -1);
  EXPECT_EQ(Border_GetSprite(), a);
}

// The 1280 x 720 window: the screen-space system lands on the frame wherever it is drawn.
TEST_F(BorderScreenTest, ScreenSpaceFollowsTheFrame) {
  LaunchToLogo();
  rt::Window_SetSize(1280, 720);
  const struct {
    bool enabled;
    double frame_x, frame_y, scale;
  } cases[] = {{true, 640.0 / 3.0, 40, 4.0 / 3.0}, {false, 160, 0, 1.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.enabled);
    Border()->_enabled = c.enabled;  // the window size stays as the test set it
    RunToDrawnFrame();
    double gx = -1, gy = -1;
    rt::Graphics_WindowToGui(c.frame_x, c.frame_y, &gx, &gy);
    EXPECT_NEAR(gx, 0, 1e-9);
    EXPECT_NEAR(gy, 0, 1e-9);
    rt::Graphics_WindowToGui(c.frame_x + 640 * c.scale, c.frame_y + 480 * c.scale, &gx, &gy);
    EXPECT_NEAR(gx, 640, 1e-9);
    EXPECT_NEAR(gy, 480, 1e-9);
  }
}

TEST_F(BorderScreenTest, ScreenshotShowsTheFrameInsetInTheBorder) {
  LaunchToLogo();
  AddPainter(rt::kColorGreen);
  const int picture = rt::Sprite_Find("spr_border_simple");
  ASSERT_GE(picture, 0);
  ASSERT_TRUE(Border_SetEnabled(true));
  ASSERT_TRUE(Border_SetSprite(picture, false));
  RunToDrawnFrame();
  const auto path = std::filesystem::temp_directory_path() / "hm_border_screenshot.png";
  ASSERT_TRUE(rt::Graphics_SaveScreenshot(path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  std::filesystem::remove(path);
  // The frame's corners at (160, 30) and (799, 509); the border picture around them.
  const rt::Rgba green = Opaque(rt::kColorGreen);
  EXPECT_EQ(Px(160, 30), green);
  EXPECT_EQ(Px(799, 30), green);
  EXPECT_EQ(Px(160, 509), green);
  EXPECT_EQ(Px(799, 509), green);
  for (auto [x, y] : {std::pair{159, 30}, {160, 29}, {800, 509}, {799, 510}, {0, 0}, {959, 539}})
    EXPECT_NE(Px(x, y), green) << x << "," << y;
  // Not the stand-by picture or a black fill: the border picture shows around the frame.
  bool border_drawn = false;
  for (int x = 0; x < 960 && !border_drawn; x += 7) border_drawn = Px(x, 15).Color() != 0;
  EXPECT_TRUE(border_drawn);
}

TEST_F(BorderScreenTest, WithoutPictureTheCanvasIsBlackAndAFadeBlendsOverIt) {
  LaunchToLogo();
  AddPainter(rt::kColorGreen);
  std::vector<unsigned char> pixels(960 * 540 * 4, 255);
  const int picture =
      rt::Sprite_CreateFromPixels("border_test_white", 960, 540, 1, pixels.data(), pixels.size());
  ASSERT_GE(picture, 0);
  ASSERT_TRUE(Border_SetEnabled(true));
  RunToDrawnFrame();
  EXPECT_EQ(Px(20, 20), Opaque(rt::kColorBlack));
  EXPECT_EQ(Px(400, 300), Opaque(rt::kColorGreen));
  // Half way through the fade-in of a white picture over black.
  ASSERT_TRUE(Border_SetSprite(picture, true, 4));
  RunToDrawnFrame();
  ASSERT_NEAR(Border()->_alpha, 0.5, 1e-12);
  EXPECT_NEAR(Px(20, 20).r, 128, 2);
  EXPECT_EQ(Px(400, 300), Opaque(rt::kColorGreen));
}

}  // namespace
}  // namespace hm
