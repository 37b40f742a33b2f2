/*
 * Checks how sprites are made from PNG strips or raw pixels, which box and origin they get, and
 * what happens when loading fails. WriteStrip puts small images into the temp directory; tests
 * load them by name, then inspect the Sprite record, query single pixels, or draw and read the
 * window back. A failed file load still gives a usable id with stand-by pixels, whereas bad raw
 * pixels give -1. Loading works without a renderer, which the last test relies on.
 */
#include "runtime/graphics/sprite.h"

#include <SDL2/SDL_image.h>

#include <vector>

#include "tests/runtime/graphics/headless_fixture.h"

namespace rt {
namespace {

class SpriteTest : public HeadlessTest {};

// Writes a PNG strip of `frames` frames of w x h; `pixel` gives each pixel's RGBA.
template <typename F>
std::string WriteStrip(const std::string& name, int w, int h, int frames, F pixel) {
  // Frames lie side by side in one image, so below x / w is the frame and x % w the column within
  // it. RGBA32 stores the bytes as R, G, B, A, matching the writes to d.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w * frames, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w * frames; ++x) {
      const Rgba p = pixel(x / w, x % w, y);
      uint8_t* d = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      d[0] = p.r;
      d[1] = p.g;
      d[2] = p.b;
      d[3] = p.a;
    }
  }
  const std::string path = HeadlessTest::TempPath(name);
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  return path;
}

TEST_F(SpriteTest, StripLoadsFramesOriginAndComputedBox) {
  // Three 8x6 frames; frame f has an opaque pixel at (1 + f, 2) and one at (5, 4 - f).
  const std::string path = WriteStrip("strip.png", 8, 6, 3, [](int f, int x, int y) {
    const bool on = (x == 1 + f && y == 2) || (x == 5 && y == 4 - f);
    return on ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 0, 0};
  });
  SpriteLoadOptions o;
  o.frames = 3;
  o.xorigin = 4;
  o.yorigin = 3;
  const int id = Sprite_Load("spr_test_strip", path, o);
  const Sprite* s = Sprite_Get(id);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->width, 8);
  EXPECT_EQ(s->height, 6);
  EXPECT_EQ(s->frame_count, 3);
  EXPECT_EQ(s->xorigin, 4);
  EXPECT_EQ(s->yorigin, 3);
  // The box is the union over all frames, with inclusive edges: the pixels are (1, 2), (2, 2), (3,
  // 2) and (5, 4), (5, 3), (5, 2), giving 1 to 5 across and 2 to 4 down.
  EXPECT_EQ(s->bbox_left, 1);
  EXPECT_EQ(s->bbox_top, 2);
  EXPECT_EQ(s->bbox_right, 5);
  EXPECT_EQ(s->bbox_bottom, 4);
  EXPECT_TRUE(Sprite_IsPixelOpaque(id, 2, 3, 2));
  EXPECT_FALSE(Sprite_IsPixelOpaque(id, 0, 3, 2));
  EXPECT_TRUE(Sprite_IsPixelOpaque(id, 5, 3, 2));  // frame 5 wraps to 2
  // Column 8 is one past the frame's last column, and the answer there is false.
  EXPECT_FALSE(Sprite_IsPixelOpaque(id, 0, 8, 2));

  Frame([&] { Draw_Sprite(id, 1, 100, 100); });
  // A sprite pixel lands at position minus origin plus its own offset: (2, 2) of frame 1 goes to
  // (98, 99).
  EXPECT_EQ(Px(100 - 4 + 2, 100 - 3 + 2), Opaque(kColorRed));
  EXPECT_EQ(Px(100 - 4 + 5, 100 - 3 + 3), Opaque(kColorRed));
  // Pixel (1, 2) is opaque in frame 0 only, so black here shows that frame 1 was drawn.
  EXPECT_EQ(Px(100 - 4 + 1, 100 - 3 + 2), Opaque(kColorBlack));
}

TEST_F(SpriteTest, BoxModesAndRemovedBackground) {
  // Opaque everywhere: a cyan background with one red pixel at (2, 1).
  const std::string path = WriteStrip("back.png", 6, 4, 1, [](int, int x, int y) {
    return x == 2 && y == 1 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 255, 255};
  });
  SpriteLoadOptions o;
  // With the cyan gone only (2, 1) stays opaque, and the computed box shrinks to that pixel.
  o.remove_back = true;
  const int removed = Sprite_Load("spr_test_back", path, o);
  EXPECT_FALSE(Sprite_IsPixelOpaque(removed, 0, 0, 0));
  EXPECT_TRUE(Sprite_IsPixelOpaque(removed, 0, 2, 1));
  const Sprite* s = Sprite_Get(removed);
  EXPECT_EQ(s->bbox_left, 2);
  EXPECT_EQ(s->bbox_right, 2);
  EXPECT_EQ(s->bbox_top, 1);
  EXPECT_EQ(s->bbox_bottom, 1);

  o.remove_back = false;
  o.bbox_mode = BboxMode::kFullImage;
  s = Sprite_Get(Sprite_Load("spr_test_full", path, o));
  // Edges are inclusive, so a 6 x 4 image ends at 5 and 3.
  EXPECT_EQ(s->bbox_right, 5);
  EXPECT_EQ(s->bbox_bottom, 3);

  // In this mode the box comes from the options, although every pixel of the image is opaque.
  o.bbox_mode = BboxMode::kManual;
  o.bbox_left = 1;
  o.bbox_top = 1;
  o.bbox_right = 3;
  o.bbox_bottom = 2;
  s = Sprite_Get(Sprite_Load("spr_test_manual", path, o));
  EXPECT_EQ(s->bbox_left, 1);
  EXPECT_EQ(s->bbox_right, 3);
}

TEST_F(SpriteTest, MissingOrBrokenImageGivesTheStandBy) {
  const std::string broken = TempPath("broken.png");
  FILE* f = std::fopen(broken.c_str(), "wb");
  std::fputs("not a png", f);
  std::fclose(f);
  // Covers both ways to fail: a file that does not exist and one that cannot be decoded.
  for (const std::string& path : {std::string("no/such/file.png"), broken}) {
    SCOPED_TRACE(path);
    Debug_ClearCaptured();
    const int id = Sprite_Load("spr_test_missing", path);
    // The capture is cleared on each round, so this means one message per failed load, naming the
    // sprite.
    EXPECT_EQ(Debug_Captured().size(), 1u);
    EXPECT_TRUE(Debug_CapturedContains("spr_test_missing"));
    const Sprite* s = Sprite_Get(id);
    ASSERT_NE(s, nullptr);
    // The stand-by lends its pixels, but the sprite keeps the name it was asked for.
    EXPECT_EQ(s->name, "spr_test_missing");
    EXPECT_EQ(s->pixels, Sprite_Get(Sprite_GetDefault())->pixels);
    Frame([&] { Draw_Sprite(id, 0, 10, 10); });
    EXPECT_EQ(Px(10, 10), Opaque(kColorWhite));              // the frame of the placeholder
    EXPECT_EQ(Px(11, 11), Opaque(Color_Make(255, 0, 255)));  // its magenta squares
  }
}

TEST_F(SpriteTest, StandByExistsAndSurvivesDeletion) {
  const int standby = Sprite_Find(kSpriteDefaultName);
  ASSERT_GE(standby, 0);
  EXPECT_EQ(standby, Sprite_GetDefault());
  // Deleting the stand-by has no effect, so failed loads can go on using it.
  Sprite_Delete(standby);
  EXPECT_TRUE(Sprite_Exists(standby));
  const std::vector<unsigned char> px(4, 255);
  const int id = Sprite_CreateFromPixels("spr_test_gone", 1, 1, 1, px.data(), px.size());
  Sprite_Delete(id);
  EXPECT_FALSE(Sprite_Exists(id));
  // The name still leads to the old id after deletion, so finding a sprite does not prove that it
  // exists.
  EXPECT_EQ(Sprite_Find("spr_test_gone"), id);
}

TEST_F(SpriteTest, PixelsWithBadSizesAreRefused) {
  // Room for exactly three 2 x 2 frames: 2 * 2 * 3 * 4 = 48 bytes. Four frames would need 64 and
  // are refused, while three fit exactly.
  const std::vector<unsigned char> px(2 * 2 * 3 * 4, 255);
  EXPECT_EQ(Sprite_CreateFromPixels("spr_bad", 0, 2, 1, px.data(), px.size()), -1);
  EXPECT_EQ(Sprite_CreateFromPixels("spr_bad", 2, 2, 0, px.data(), px.size()), -1);
  EXPECT_EQ(Sprite_CreateFromPixels("spr_bad", 2, 2, 4, px.data(), px.size()), -1);
  EXPECT_EQ(Sprite_CreateFromPixels("spr_bad", 2, 2, 1, nullptr, 16), -1);
  EXPECT_GE(Sprite_CreateFromPixels("spr_ok", 2, 2, 3, px.data(), px.size()), 0);
}

TEST(SpriteWithoutGraphicsTest, MetadataLoadsBeforeInitAndDrawsAfter) {
  // This test has no fixture, so it shuts graphics down itself to be sure that loading happens
  // without a renderer.
  Graphics_Quit();
  const std::string path = WriteStrip("early.png", 4, 4, 2, [](int f, int, int) {
    return f == 0 ? Rgba{0, 255, 0, 255} : Rgba{0, 0, 255, 255};
  });
  SpriteLoadOptions o;
  o.frames = 2;
  const int id = Sprite_Load("spr_test_early", path, o);
  ASSERT_NE(Sprite_Get(id), nullptr);
  EXPECT_EQ(Sprite_Get(id)->width, 4);
  // Opacity is answered from the loaded pixels, before any texture can exist.
  EXPECT_TRUE(Sprite_IsPixelOpaque(id, 1, 3, 3));
  // The texture comes with the first draw, and again after a new renderer.
  for (int run = 0; run < 2; ++run) {
    GraphicsConfig config;
    config.headless = true;
    ASSERT_TRUE(Graphics_Init(config));
    HeadlessTest::Frame([&] { Draw_Sprite(id, 1, 0, 0); });
    EXPECT_EQ(Px(3, 3), Opaque(kColorBlue));
    Graphics_Quit();
  }
}

}  // namespace
}  // namespace rt
