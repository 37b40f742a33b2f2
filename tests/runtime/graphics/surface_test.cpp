#include <SDL2/SDL.h>

#include <functional>
#include <vector>

#include "runtime/graphics/sdl/context.h"
#include "runtime/graphics/sprite.h"
#include "tests/runtime/graphics/headless_fixture.h"

namespace rt {
namespace {

class SurfaceTest : public HeadlessTest {};

// A 6 x 3 sprite of assorted opaque and half-transparent pixels, origin in the middle.
int PatternSprite() {
  std::vector<unsigned char> rgba;
  for (int i = 0; i < 18; ++i) {
    rgba.insert(rgba.end(),
                {static_cast<unsigned char>(40 * (i % 6)), static_cast<unsigned char>(80 * (i / 6)),
                 200, static_cast<unsigned char>(i % 3 ? 255 : 128)});
  }
  return Sprite_CreateFromPixels("spr_test_pattern", 6, 3, 1, rgba.data(), rgba.size(), 3, 1);
}

std::vector<Rgba> AllPixels(int surface) {
  std::vector<Rgba> out;
  for (int y = 0; y < Surface_GetHeight(surface); ++y) {
    for (int x = 0; x < Surface_GetWidth(surface); ++x)
      out.push_back(Surface_GetPixel(surface, x, y));
  }
  return out;
}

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

// Bullets select the board's surface for each draw and reset after it; the renderer stays on
// the surface for the whole run, and the pixels are those of one selection for all draws.
TEST_F(SurfaceTest, SelectingTheSameSurfaceForEachDrawKeepsOneRenderTarget) {
  const int spr = PatternSprite();
  const int once = Surface_Create(40, 30), each = Surface_Create(40, 30);
  auto draw = [spr](int i) {
    Draw_SpriteExt(spr, 0, 5 + i * 3, 4 + i * 2, 1 + i % 2, 1, i * 37, 0x80FFFF, 0.7);
    Draw_Circle(20, 15, 3 + i);
    Draw_Line(0, i, 39, 29 - i);
  };
  unsigned changes = 0;
  Frame([&] {
    Surface_SetTarget(once);
    for (int i = 0; i < 8; ++i) draw(i);
    Surface_ResetTarget();
    const unsigned before = sdl::Ctx().target_changes;
    for (int i = 0; i < 8; ++i) {
      Surface_SetTarget(each);
      draw(i);
      Surface_ResetTarget();
    }
    changes = sdl::Ctx().target_changes - before;
    Draw_Rectangle(0, 0, 3, 3);  // the frame again
  });
  EXPECT_EQ(changes, 1u);
  EXPECT_EQ(AllPixels(each), AllPixels(once));
  EXPECT_EQ(Px(1, 1), Opaque(kColorWhite));
  EXPECT_NE(Surface_GetPixel(each, 20, 15).a, 0);
}

// The renderer is pointed elsewhere to read, create or free a surface; the next draw still
// goes to the current target, and other surfaces hold only what was drawn into them.
TEST_F(SurfaceTest, DrawsAfterReadingMakingOrFreeingSurfacesGoToTheCurrentTarget) {
  struct Case {
    const char* what;
    // Runs while `target` is selected; returns a surface to look at afterwards, or -1.
    std::function<int(int other)> between;
    Rgba expected;  // that surface's pixel (1, 1)
  };
  const int h = Shader_Find("shd_gaussian_horizontal");
  const Rgba kClear{};
  const Case cases[] = {
      {"a pixel read from another surface",
       [](int other) {
         Surface_GetPixel(other, 0, 0);
         return other;
       },
       kClear},
      {"a pixel read from the game frame",
       [](int) {
         Graphics_ReadFramePixel(0, 0);
         return -1;
       },
       kClear},
      {"another surface made", [](int) { return Surface_Create(8, 8); }, kClear},
      // The new texture may take the freed one's address; it must not pass for selected.
      {"a surface drawn into and freed, then another made and drawn into",
       [](int other) {
         Surface_SetTarget(other);
         Draw_Rectangle(0, 0, 7, 7);
         Surface_ResetTarget();
         Surface_Free(other);
         const int made = Surface_Create(8, 8);
         Surface_SetTarget(made);
         Draw_SetColor(kColorGreen);
         Draw_Rectangle(0, 0, 7, 7);
         Surface_ResetTarget();
         return made;
       },
       Opaque(kColorGreen)},
      {"another surface drawn through a shader",
       [h](int other) {
         Shader_Set(h);
         Draw_Surface(other, 20, 20);
         Shader_Reset();
         return other;
       },
       kClear},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int target = Surface_Create(30, 30), other = Surface_Create(8, 8);
    int looked_at = -1;
    Frame([&] {
      Surface_SetTarget(target);
      Surface_Clear(kColorBlack, 1);
      looked_at = c.between(other);
      Draw_SetColor(kColorRed);
      Draw_Rectangle(0, 0, 3, 3);
      Surface_ResetTarget();
      Draw_SetColor(kColorWhite);
      Draw_Rectangle(10, 10, 13, 13);
    });
    EXPECT_EQ(Surface_GetPixel(target, 1, 1), Opaque(kColorRed));
    EXPECT_EQ(Graphics_ReadFramePixel(11, 11), Opaque(kColorWhite));
    EXPECT_EQ(Graphics_ReadFramePixel(1, 1), Opaque(kColorBlack));
    if (looked_at >= 0) {
      EXPECT_EQ(Surface_GetPixel(looked_at, 1, 1), c.expected);
    }
  }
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
