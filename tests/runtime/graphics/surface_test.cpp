#include <SDL2/SDL.h>

#include "tests/runtime/graphics/headless_fixture.h"

namespace rt {
namespace {

class SurfaceTest : public HeadlessTest {};

TEST_F(SurfaceTest, DrawnWithAlphaOverTheFrame) {
  const int s = Surface_Create(20, 10);
  ASSERT_TRUE(Surface_Exists(s));
  EXPECT_EQ(Surface_GetWidth(s), 20);
  EXPECT_EQ(Surface_GetPixel(s, 5, 5).a, 0);  // starts transparent
  Frame([&] {
    ASSERT_TRUE(Surface_SetTarget(s));
    Surface_Clear(kColorBlack, 0);
    Draw_SetColor(kColorBlue);
    Draw_Rectangle(0, 0, 9, 9);  // surface coordinates, not the view's
    Surface_ResetTarget();
    Draw_SetColor(kColorRed);
    Draw_Rectangle(100, 100, 139, 119);
    Draw_SurfaceExt(s, 100, 100, 2, 2, 0, kColorWhite, 0.5);
  });
  const Rgba mixed = Px(105, 105);
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_NEAR(mixed.b, 127, 2);
  EXPECT_EQ(Px(125, 105), Opaque(kColorRed));  // the transparent half shows the frame
  EXPECT_EQ(Px(141, 105), Opaque(kColorBlack));
  Surface_Free(s);
  EXPECT_FALSE(Surface_Exists(s));
}

TEST_F(SurfaceTest, TargetsNestAndRestoreTheView) {
  const int a = Surface_Create(8, 8), b = Surface_Create(8, 8);
  Graphics_SetView(100, 0, 640, 480, 0);
  Frame([&] {
    Surface_SetTarget(a);
    Surface_SetTarget(b);
    Surface_Clear(kColorGreen, 1);
    Surface_ResetTarget();
    Surface_Clear(kColorRed, 1);
    Surface_ResetTarget();
    Surface_ResetTarget();           // one too many: harmless
    Draw_Rectangle(100, 0, 100, 0);  // back in room coordinates through the view
    Draw_Surface(a, 110, 0);
    Draw_SurfacePart(b, 2, 2, 3, 3, 130, 0);
  });
  EXPECT_EQ(Graphics_ReadFramePixel(0, 0), Opaque(kColorWhite));
  EXPECT_EQ(Graphics_ReadFramePixel(10, 0), Opaque(kColorRed));
  EXPECT_EQ(Graphics_ReadFramePixel(30, 2), Opaque(kColorGreen));
  EXPECT_EQ(Graphics_ReadFramePixel(33, 2), Opaque(kColorBlack));
  EXPECT_FALSE(Surface_SetTarget(9999));
  EXPECT_EQ(Surface_Create(0, 5), -1);
}

TEST_F(SurfaceTest, DeviceResetLosesSurfacesAndTheOwnerRecreates) {
  const int s = Surface_Create(16, 16);
  SDL_Event e{};
  e.type = SDL_RENDER_TARGETS_RESET;
  SDL_PushEvent(&e);
  EXPECT_FALSE(Surface_Exists(s));
  const int again = Surface_Create(16, 16);
  EXPECT_TRUE(Surface_Exists(again));
  EXPECT_NE(again, s);  // numbers are not reused
  // The game frame comes back by itself.
  Frame([] { Draw_Rectangle(0, 0, 3, 3); });
  EXPECT_TRUE(Surface_Exists(Surface_GetGameFrame()));
  EXPECT_EQ(Px(1, 1), Opaque(kColorWhite));
}

TEST_F(SurfaceTest, FreeingTheCurrentTargetLeavesIt) {
  const int s = Surface_Create(8, 8);
  Frame([&] {
    Surface_SetTarget(s);
    Surface_Free(s);
    Draw_Rectangle(0, 0, 3, 3);  // lands in the frame again
  });
  EXPECT_EQ(Px(1, 1), Opaque(kColorWhite));
}

TEST_F(SurfaceTest, GameFrameIsASurfaceThatCannotBeFreed) {
  const int frame = Surface_GetGameFrame();
  ASSERT_TRUE(Surface_Exists(frame));
  EXPECT_EQ(Surface_GetWidth(frame), 640);
  EXPECT_EQ(Surface_GetHeight(frame), 480);
  Surface_Free(frame);
  EXPECT_TRUE(Surface_Exists(frame));
}

}  // namespace
}  // namespace rt
