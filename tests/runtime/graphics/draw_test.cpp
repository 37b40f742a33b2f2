#include <cstdlib>
#include <vector>

#include "runtime/graphics/sprite.h"
#include "tests/runtime/graphics/headless_fixture.h"

namespace rt {
namespace {

class DrawTest : public HeadlessTest {};

// Two pixels side by side: white on the left, grey 100 on the right; origin at the top-left.
int TwoPixelSprite() {
  const std::vector<unsigned char> rgba = {255, 255, 255, 255, 100, 100, 100, 255};
  return Sprite_CreateFromPixels("spr_test_two", 2, 1, 1, rgba.data(), rgba.size());
}

bool Near(const Rgba& p, int r, int g, int b, int tolerance = 0) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
         std::abs(p.b - b) <= tolerance;
}

TEST_F(DrawTest, SpriteRotationFlipAndTintPlaceEachPixel) {
  const int spr = TwoPixelSprite();
  struct Case {
    double xscale, angle;
    int left_x, left_y, right_x, right_y;  // where the white and the grey pixel land
  };
  // Drawn at (100, 100); a quarter turn counter-clockwise sends the sprite's +x upward.
  const Case cases[] = {
      {1, 0, 100, 100, 101, 100}, {1, 90, 100, 99, 100, 98},  {-1, 0, 99, 100, 98, 100},
      {1, 180, 99, 99, 98, 99},   {1, 270, 99, 100, 99, 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "xscale " << c.xscale << " angle " << c.angle);
    Frame([&] { Draw_SpriteExt(spr, 0, 100, 100, c.xscale, 1, c.angle, kColorYellow, 1); });
    EXPECT_EQ(Px(c.left_x, c.left_y), Opaque(kColorYellow));
    EXPECT_EQ(Px(c.right_x, c.right_y), Opaque(Color_Make(100, 100, 0)));
  }
}

// Turned by other than quarter turns, a sprite covers the pixels whose centres fall inside
// it, each showing the texel under its centre.
TEST_F(DrawTest, TurnedSpriteCoversThePixelsWhoseCentresItCovers) {
  const std::vector<unsigned char> rgba(8 * 8 * 4, 255);
  const int spr = Sprite_CreateFromPixels("spr_test_box8", 8, 8, 1, rgba.data(), rgba.size(), 4, 4);
  Frame([&] { Draw_SpriteExt(spr, 0, 100, 100, 1, 1, 45, kColorWhite, 1); });
  // A diamond of half-diagonal 4 * sqrt(2) about (100, 100): 60 pixel centres lie inside.
  int covered = 0;
  for (int y = 90; y < 110; ++y) {
    for (int x = 90; x < 110; ++x) covered += Px(x, y) == Opaque(kColorWhite);
  }
  EXPECT_EQ(covered, 60);
  EXPECT_EQ(Px(100, 95), Opaque(kColorWhite));   // centre 4.5 + 0.5 from the middle: inside
  EXPECT_EQ(Px(100, 94), Opaque(kColorBlack));   // 5.5 + 0.5: outside
  EXPECT_EQ(Px(103, 103), Opaque(kColorBlack));  // the upright box's corner stays empty
}

// Mirrored, a sprite at a fractional position keeps the pixels it has unmirrored (both are cut
// to whole pixels the same way), with its texels in the other order.
TEST_F(DrawTest, MirroredSpriteKeepsItsPlaceAtFractionalPositions) {
  // Red, green, blue, white; origin in the middle.
  const std::vector<unsigned char> rgba = {255, 0, 0,   255, 0,   255, 0,   255,
                                           0,   0, 255, 255, 255, 255, 255, 255};
  const int spr = Sprite_CreateFromPixels("spr_test_row4", 4, 1, 1, rgba.data(), rgba.size(), 2, 0);
  const int order[4] = {kColorRed, kColorGreen, kColorBlue, kColorWhite};
  for (double xscale : {1.0, -1.0}) {
    SCOPED_TRACE(testing::Message() << "xscale " << xscale);
    Frame([&] { Draw_SpriteExt(spr, 0, 50.6, 20, xscale, 1, 0, kColorWhite, 1); });
    EXPECT_EQ(Px(47, 20), Opaque(kColorBlack));
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Px(48 + i, 20), Opaque(order[xscale > 0 ? i : 3 - i])) << i;
    }
    EXPECT_EQ(Px(52, 20), Opaque(kColorBlack));
  }
}

TEST_F(DrawTest, SpriteScaledAboutItsOrigin) {
  const std::vector<unsigned char> rgba(4 * 4 * 4, 255);
  const int spr = Sprite_CreateFromPixels("spr_test_box4", 4, 4, 1, rgba.data(), rgba.size(), 2, 2);
  Frame([&] { Draw_SpriteExt(spr, 0, 50, 50, 2, 3, 0, kColorWhite, 1); });
  // 8 x 12 pixels with the origin (2, 2) scaled to (4, 6) at (50, 50).
  EXPECT_EQ(Px(46, 44), Opaque(kColorWhite));
  EXPECT_EQ(Px(53, 55), Opaque(kColorWhite));
  EXPECT_EQ(Px(45, 44), Opaque(kColorBlack));
  EXPECT_EQ(Px(54, 55), Opaque(kColorBlack));
  EXPECT_EQ(Px(53, 56), Opaque(kColorBlack));
}

TEST_F(DrawTest, FrameIndexIsFlooredAndWraps) {
  // Three one-pixel frames: red, green, blue.
  const std::vector<unsigned char> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
  const int spr = Sprite_CreateFromPixels("spr_test_rgb", 1, 1, 3, rgba.data(), rgba.size());
  const struct {
    double frame;
    int color;
  } cases[] = {{0, kColorRed},   {1.99, kColorGreen}, {4.5, kColorGreen},
               {-1, kColorBlue}, {-3, kColorRed},     {2, kColorBlue}};
  for (const auto& c : cases) {
    Frame([&] { Draw_Sprite(spr, c.frame, 10, 10); });
    EXPECT_EQ(Px(10, 10), Opaque(c.color)) << "frame " << c.frame;
  }
}

TEST_F(DrawTest, SpritePartAndStretched) {
  // A 4 x 1 frame: red, green, blue, white.
  const std::vector<unsigned char> rgba = {255, 0, 0,   255, 0,   255, 0,   255,
                                           0,   0, 255, 255, 255, 255, 255, 255};
  const int spr = Sprite_CreateFromPixels("spr_test_row", 4, 1, 1, rgba.data(), rgba.size());
  Frame([&] {
    Draw_SpritePart(spr, 0, 1, 0, 2, 1, 20, 20, 2, 1);
    Draw_SpriteStretched(spr, 0, 40, 40, 8, 2);
  });
  EXPECT_EQ(Px(20, 20), Opaque(kColorGreen));
  EXPECT_EQ(Px(21, 20), Opaque(kColorGreen));
  EXPECT_EQ(Px(22, 20), Opaque(kColorBlue));
  EXPECT_EQ(Px(23, 20), Opaque(kColorBlue));
  EXPECT_EQ(Px(24, 20), Opaque(kColorBlack));
  EXPECT_EQ(Px(40, 41), Opaque(kColorRed));
  EXPECT_EQ(Px(47, 41), Opaque(kColorWhite));
  EXPECT_EQ(Px(48, 41), Opaque(kColorBlack));
}

TEST_F(DrawTest, RectangleIncludesBothCorners) {
  Frame([] {
    Draw_SetColor(kColorRed);
    Draw_Rectangle(20, 20, 29, 24);
    Draw_SetColor(kColorGreen);
    Draw_Rectangle(40, 20, 49, 29, true);
  });
  EXPECT_EQ(Px(20, 20), Opaque(kColorRed));
  EXPECT_EQ(Px(29, 24), Opaque(kColorRed));
  EXPECT_EQ(Px(30, 24), Opaque(kColorBlack));
  EXPECT_EQ(Px(29, 25), Opaque(kColorBlack));
  EXPECT_EQ(Px(40, 20), Opaque(kColorGreen));
  EXPECT_EQ(Px(49, 29), Opaque(kColorGreen));
  EXPECT_EQ(Px(49, 25), Opaque(kColorGreen));
  EXPECT_EQ(Px(45, 25), Opaque(kColorBlack));
  EXPECT_EQ(Px(50, 25), Opaque(kColorBlack));
}

TEST_F(DrawTest, FourCornerRectangleRunsBetweenItsCorners) {
  const int tl = kColorRed, tr = kColorGreen, br = kColorBlue, bl = kColorWhite;
  Frame([&] { Draw_RectangleColor(10, 10, 109, 109, tl, tr, br, bl); });
  constexpr int kTol = 8;
  EXPECT_TRUE(Near(Px(10, 10), 255, 0, 0, kTol)) << Px(10, 10);
  EXPECT_TRUE(Near(Px(109, 10), 0, 255, 0, kTol)) << Px(109, 10);
  EXPECT_TRUE(Near(Px(109, 109), 0, 0, 255, kTol)) << Px(109, 109);
  EXPECT_TRUE(Near(Px(10, 109), 255, 255, 255, kTol)) << Px(10, 109);
  // The middle is the mean of the four corners.
  EXPECT_TRUE(Near(Px(60, 60), 128, 128, 128, kTol)) << Px(60, 60);
  // Halfway along the top edge: between red and green.
  EXPECT_TRUE(Near(Px(60, 10), 128, 128, 0, kTol)) << Px(60, 10);
  EXPECT_EQ(Px(110, 60), Opaque(kColorBlack));
  EXPECT_EQ(Px(60, 9), Opaque(kColorBlack));
}

TEST_F(DrawTest, LinesCoverTheirPixels) {
  Frame([] {
    Draw_Line(10, 50, 20, 50);
    Draw_SetColor(kColorRed);
    Draw_Line(30, 10, 30, 19, 3);
  });
  EXPECT_EQ(Px(10, 50), Opaque(kColorWhite));
  EXPECT_EQ(Px(20, 50), Opaque(kColorWhite));
  EXPECT_EQ(Px(15, 49), Opaque(kColorBlack));
  EXPECT_EQ(Px(15, 51), Opaque(kColorBlack));
  EXPECT_EQ(Px(21, 50), Opaque(kColorBlack));
  for (int x = 29; x <= 31; ++x) EXPECT_EQ(Px(x, 15), Opaque(kColorRed)) << x;
  EXPECT_EQ(Px(28, 15), Opaque(kColorBlack));
  EXPECT_EQ(Px(32, 15), Opaque(kColorBlack));
}

TEST_F(DrawTest, AlphaBlendsOverWhatIsThere) {
  Frame([] {
    Draw_SetColor(kColorRed);
    Draw_Rectangle(0, 0, 9, 9);
    Draw_SetColor(kColorBlue);
    Draw_SetAlpha(0.5);
    Draw_Rectangle(0, 0, 19, 9);
  });
  EXPECT_TRUE(Near(Px(5, 5), 127, 0, 128, 2)) << Px(5, 5);
  EXPECT_TRUE(Near(Px(15, 5), 0, 0, 128, 2)) << Px(15, 5);
}

TEST_F(DrawTest, CircleFillsItsDisk) {
  Frame([] { Draw_Circle(100, 100, 10); });
  EXPECT_EQ(Px(100, 100), Opaque(kColorWhite));
  EXPECT_EQ(Px(107, 100), Opaque(kColorWhite));
  EXPECT_EQ(Px(112, 100), Opaque(kColorBlack));
  EXPECT_EQ(Px(108, 108), Opaque(kColorBlack));
}

TEST_F(DrawTest, DrawingWithoutGraphicsDoesNothing) {
  Graphics_Quit();
  const int spr = TwoPixelSprite();
  Draw_Sprite(spr, 0, 0, 0);
  Draw_Rectangle(0, 0, 10, 10);
  Draw_Text(0, 0, "x");
  EXPECT_EQ(Graphics_ReadPixel(0, 0), Rgba{});
  EXPECT_EQ(Surface_Create(10, 10), -1);
}

}  // namespace
}  // namespace rt
