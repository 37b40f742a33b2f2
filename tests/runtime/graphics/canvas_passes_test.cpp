// Clears that touch only what was drawn since the last one, and the frame shown without being
// copied: neither may ever change a pixel.

#include <random>
#include <vector>

#include "runtime/graphics/sprite.h"
#include "tests/runtime/graphics/headless_fixture.h"

namespace rt {
namespace {

class CanvasPassesTest : public HeadlessTest {};

// Every pixel of `surface` that is not `expected`, as "x,y" for the failure message.
std::vector<std::string> PixelsOtherThan(int surface, Rgba expected) {
  std::vector<std::string> wrong;
  for (int y = 0; y < Surface_GetHeight(surface); ++y) {
    for (int x = 0; x < Surface_GetWidth(surface); ++x) {
      if (!(Surface_GetPixel(surface, x, y) == expected)) {
        wrong.push_back(std::to_string(x) + "," + std::to_string(y));
      }
    }
  }
  return wrong;
}

int RingSprite() {
  std::vector<unsigned char> rgba(12 * 12 * 4, 0);
  for (int i = 0; i < 12 * 12; ++i) {
    rgba[static_cast<size_t>(i) * 4 + 0] = 255;
    rgba[static_cast<size_t>(i) * 4 + 3] = static_cast<unsigned char>(i % 5 == 0 ? 0 : 200);
  }
  return Sprite_CreateFromPixels("spr_test_passes", 12, 12, 1, rgba.data(), rgba.size(), 6, 6);
}

// Random shapes, sprites (turned, scaled, mirrored, partly outside) and a surface drawn into
// one surface; after each clear every pixel must be the clear's colour, whatever was drawn
// where, and whichever colour the clear before had.
TEST_F(CanvasPassesTest, AClearLeavesNothingOfWhatWasDrawnOnRandomScenes) {
  const int sprite = RingSprite();
  const int surface = Surface_Create(96, 64), stamp = Surface_Create(10, 7);
  ASSERT_TRUE(Surface_SetTarget(stamp));
  Surface_Clear(kColorGreen, 1);
  Surface_ResetTarget();
  std::mt19937 random(29);
  auto coord = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  const struct {
    int color;
    double alpha;
  } clears[] = {{kColorBlack, 0}, {kColorBlack, 0}, {kColorRed, 1}, {kColorBlack, 0}};
  for (int round = 0; round < 120; ++round) {
    const auto& clear = clears[random() % 4];
    Graphics_BeginFrameDraw();
    ASSERT_TRUE(Surface_SetTarget(surface));
    Surface_Clear(clear.color, clear.alpha);
    Surface_ResetTarget();
    const Rgba expected = {static_cast<uint8_t>(Color_Red(clear.color)), 0, 0,
                           static_cast<uint8_t>(clear.alpha * 255)};
    ASSERT_EQ(PixelsOtherThan(surface, expected), std::vector<std::string>{}) << "round " << round;
    ASSERT_TRUE(Surface_SetTarget(surface));
    for (int n = static_cast<int>(random() % 4); n > 0; --n) {
      Draw_SetColor(static_cast<int>(random() & 0xFFFFFF));
      const double x = coord(-20, 110), y = coord(-20, 80);
      switch (random() % 6) {
        case 0:
          Draw_Rectangle(x, y, x + coord(-15, 15), y + coord(-15, 15), random() % 2 == 0);
          break;
        case 1:
          Draw_Line(x, y, x + coord(-30, 30), y + coord(-30, 30), coord(1, 6));
          break;
        case 2:
          Draw_Circle(x, y, coord(1, 9), random() % 2 == 0);
          break;
        case 3:
          Draw_SpriteExt(sprite, 0, x, y, coord(-2, 2), coord(-2, 2), coord(0, 360), kColorWhite,
                         1);
          break;
        case 4:
          Draw_SpriteExt(sprite, 0, std::round(x), std::round(y), 1, 1, 0, kColorWhite, 0.7);
          break;
        default:
          Draw_SurfaceExt(stamp, x, y, coord(0.5, 3), coord(0.5, 3), 0, kColorWhite, 1);
          break;
      }
    }
    Surface_ResetTarget();
  }
  Surface_Free(surface);
  Surface_Free(stamp);
}

// The frame is shown without a copy: the image stays what was presented while the next frame
// is drawn, while the frame itself is drawn into after presenting (as a blur does), and when
// the surfaces are lost.
TEST_F(CanvasPassesTest, ThePresentedFrameStaysWhatWasPresented) {
  Frame([] {
    Draw_SetColor(kColorRed);
    Draw_Rectangle(10, 10, 19, 19);
  });
  EXPECT_EQ(Px(15, 15), Opaque(kColorRed));
  EXPECT_EQ(Graphics_ReadFramePixel(15, 15), Opaque(kColorRed));

  Graphics_BeginPreDraw();
  Graphics_BeginFrameDraw();
  Draw_SetColor(kColorBlue);
  Draw_Rectangle(30, 30, 39, 39);
  EXPECT_EQ(Px(15, 15), Opaque(kColorRed));  // still the last image shown
  EXPECT_EQ(Px(35, 35), Opaque(kColorBlack));
  Graphics_BeginPostDraw();
  Graphics_BeginGuiDraw();
  ASSERT_TRUE(Surface_SetTarget(Surface_GetGameFrame()));
  Draw_SetColor(kColorGreen);
  Draw_Rectangle(0, 0, 639, 479);
  Surface_ResetTarget();
  Draw_SetColor(kColorWhite);
  Draw_Rectangle(50, 50, 51, 51);
  Graphics_EndDraw();
  EXPECT_EQ(Px(15, 15), Opaque(kColorBlack));
  EXPECT_EQ(Px(35, 35), Opaque(kColorBlue));  // the frame as it was presented
  EXPECT_EQ(Px(50, 50), Opaque(kColorWhite));
  EXPECT_EQ(Graphics_ReadFramePixel(35, 35), Opaque(kColorGreen));

  Frame([] {
    Draw_SetColor(kColorYellow);
    Draw_Rectangle(60, 60, 69, 69);
  });
  Surface_LoseAll();
  EXPECT_EQ(Px(65, 65), Opaque(kColorYellow));
  EXPECT_EQ(Px(35, 35), Opaque(kColorBlack));
  Frame([] {});
  EXPECT_EQ(Px(65, 65), Opaque(kColorBlack));
}

}  // namespace
}  // namespace rt
