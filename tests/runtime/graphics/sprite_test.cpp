/*
 * Checks how sprites get from PNG files or raw pixels to the screen: frame splitting, origin,
 * bounding box, size limits, fallback and deletion. Helpers write small images to temporary paths.
 * The tests load them with chosen options, then look at the sprite's fields, its per-pixel
 * opacity, the captured debug messages and pixels of a drawn frame. A failed file load still
 * yields a usable sprite that shares the default sprite's pixels, while bad raw pixels yield -1.
 * Tests that count messages clear the capture just before the load, so the count belongs to that
 * load alone.
 */
#include "runtime/graphics/sprite.h"

#include <SDL2/SDL_image.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/runtime/graphics/headless_fixture.h"

namespace rt {
namespace {

class SpriteTest : public HeadlessTest {};

// Writes a PNG strip of `frames` frames of w x h; `pixel` gives each pixel's RGBA.
template <typename F>
std::string WriteStrip(const std::string& name, int w, int h, int frames, F pixel) {
  // RGBA32 means the bytes R, G, B, A in memory order on either endianness, which is what the byte
  // writes below rely on.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w * frames, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w * frames; ++x) {
      // The frames lie side by side, so with w = 8 strip column 19 is column 3 of frame 2.
      const Rgba p = pixel(x / w, x % w, y);
      // The pitch is in bytes and may exceed 4 * width, so rows are stepped on a byte pointer.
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

// The computed box is the union over all frames, with inclusive edges. The opaque pixels are (1,
// 2) and (5, 4) in frame 0, (2, 2) and (5, 3) in frame 1, (3, 2) and (5, 2) in frame 2, which
// gives 1..5 across and 2..4 down.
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
  EXPECT_EQ(s->bbox_left, 1);
  EXPECT_EQ(s->bbox_top, 2);
  EXPECT_EQ(s->bbox_right, 5);
  EXPECT_EQ(s->bbox_bottom, 4);
  EXPECT_TRUE(Sprite_IsPixelOpaque(id, 2, 3, 2));
  EXPECT_FALSE(Sprite_IsPixelOpaque(id, 0, 3, 2));
  EXPECT_TRUE(Sprite_IsPixelOpaque(id, 5, 3, 2));  // frame 5 wraps to 2
  // Column 8 is one past the last column of an 8-wide frame and reads as not opaque.
  EXPECT_FALSE(Sprite_IsPixelOpaque(id, 0, 8, 2));

  Frame([&] { Draw_Sprite(id, 1, 100, 100); });
  // The origin (4, 3) lands on (100, 100), so frame pixel (x, y) shows at (96 + x, 97 + y). Frame
  // 1 has (2, 2) and (5, 3); the black pixel checked last is (1, 2), which only frame 0 fills.
  EXPECT_EQ(Px(100 - 4 + 2, 100 - 3 + 2), Opaque(kColorRed));
  EXPECT_EQ(Px(100 - 4 + 5, 100 - 3 + 3), Opaque(kColorRed));
  EXPECT_EQ(Px(100 - 4 + 1, 100 - 3 + 2), Opaque(kColorBlack));
}

TEST_F(SpriteTest, BoxModesAndRemovedBackground) {
  // Opaque everywhere: a cyan background with one red pixel at (2, 1).
  const std::string path = WriteStrip("back.png", 6, 4, 1, [](int, int x, int y) {
    return x == 2 && y == 1 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 255, 255};
  });
  SpriteLoadOptions o;
  // With the cyan turned transparent, the computed box shrinks to the one red pixel.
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
  EXPECT_EQ(s->bbox_right, 5);
  EXPECT_EQ(s->bbox_bottom, 3);

  // The whole picture is opaque here, so a box of 1..3 can only come from the stated values, not
  // from the pixels.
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
  for (const std::string& path : {std::string("no/such/file.png"), broken}) {
    SCOPED_TRACE(path);
    Debug_ClearCaptured();
    const int id = Sprite_Load("spr_test_missing", path);
    EXPECT_EQ(Debug_Captured().size(), 1u);
    EXPECT_TRUE(Debug_CapturedContains("spr_test_missing"));
    const Sprite* s = Sprite_Get(id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, "spr_test_missing");
    EXPECT_EQ(s->pixels, Sprite_Get(Sprite_GetDefault())->pixels);
    // The fallback must be drawable too, not just present in the table.
    Frame([&] { Draw_Sprite(id, 0, 10, 10); });
    EXPECT_EQ(Px(10, 10), Opaque(kColorWhite));              // the frame of the placeholder
    EXPECT_EQ(Px(11, 11), Opaque(Color_Make(255, 0, 255)));  // its magenta squares
  }
}

// A file holding only a PNG signature and a header that states w x h (a 33-byte file).
std::string WriteHeaderOnlyPng(const std::string& name, uint32_t w, uint32_t h) {
  std::string png = "\x89PNG\r\n\x1A\n";
  auto be32 = [&](uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(v >> shift & 0xFF);
  };
  // The length field counts only the header's data: two 4-byte sizes and the 5 bytes after them.
  be32(13);
  png += "IHDR";
  be32(w);
  be32(h);
  // The explicit length keeps the zero bytes, at which a plain C string would end.
  png += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
  be32(0);                                        // the checksum, never reached
  const std::string path = HeadlessTest::TempPath(name);
  std::ofstream(path, std::ios::binary) << png;
  return path;
}

// 32768 x 16385 pixels at 4 bytes each make 2147549184 bytes, just over the signed 32-bit maximum
// of 2147483647. 4294967295 would turn into -1 if read as a signed width. The refusal must come
// during the load even when deferred, since the message is counted before any pixel is read.
TEST_F(SpriteTest, APictureBeyondThePixelLimitsIsRefusedFromItsHeader) {
  struct Case {
    uint32_t w, h;
  };
  // 32768 x 16385 overflowed the pixel arithmetic; the rest stand at the limits.
  const std::vector<Case> cases = {
      {32768, 16385}, {8193, 1}, {1, 8193}, {8192, 8193}, {0, 4}, {4, 0}, {4294967295u, 1},
  };
  for (const Case& c : cases) {
    for (const bool deferred : {false, true}) {
      const std::string size = std::to_string(c.w) + " x " + std::to_string(c.h);
      SCOPED_TRACE(size + (deferred ? " deferred" : ""));
      const std::string path = WriteHeaderOnlyPng("claims.png", c.w, c.h);
      SpriteLoadOptions o;
      o.deferred = deferred;
      o.bbox_mode = BboxMode::kManual;
      Debug_ClearCaptured();
      const int id = Sprite_Load("spr_test_claims", path, o);
      ASSERT_EQ(Debug_Captured().size(), 1u);
      EXPECT_TRUE(Debug_CapturedContains(path));
      EXPECT_TRUE(Debug_CapturedContains(size + " pixels"));
      const Sprite* s = Sprite_Get(id);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->pixels, Sprite_Get(Sprite_GetDefault())->pixels);
      // The size is the stand-by's own, not the one the header claims.
      EXPECT_EQ(s->width, 16);
      EXPECT_EQ(s->height, 16);
      EXPECT_TRUE(Sprite_IsPixelOpaque(id, 0, 0, 0));  // the stand-by's white frame
    }
  }
}

// The only opaque pixel is in the last column, so a left edge of 8191 shows that the full row was
// decoded.
TEST_F(SpriteTest, APictureAtTheLimitLoadsAndOneThatIsNoPngIsRefused) {
  const std::string wide = WriteStrip("wide.png", 8192, 1, 1, [](int, int x, int) {
    return x == 8191 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 0, 0};
  });
  const Sprite* s = Sprite_Get(Sprite_Load("spr_test_wide", wide));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->width, 8192);
  EXPECT_EQ(s->bbox_left, 8191);

  // A bitmap under a PNG name: another decoder would allocate whatever its header states.
  SDL_Surface* bitmap = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  const std::string path = TempPath("bitmap.png");
  SDL_SaveBMP(bitmap, path.c_str());
  SDL_FreeSurface(bitmap);
  Debug_ClearCaptured();
  const int id = Sprite_Load("spr_test_bitmap", path);
  EXPECT_EQ(Debug_Captured().size(), 1u);
  EXPECT_TRUE(Debug_CapturedContains("no PNG file"));
  EXPECT_EQ(Sprite_Get(id)->pixels, Sprite_Get(Sprite_GetDefault())->pixels);
}

// 40 x 20 is within the limits, so the load is silent and takes the size from the header. The
// first opacity query needs the pixels, finds none and reports it; the second must add no further
// message.
TEST_F(SpriteTest, ADeferredPictureWhosePixelsFailGivesOneLineAtTheFirstRead) {
  const std::string path = WriteHeaderOnlyPng("header_only.png", 40, 20);
  SpriteLoadOptions o;
  o.deferred = true;
  o.bbox_mode = BboxMode::kManual;
  Debug_ClearCaptured();
  const int id = Sprite_Load("spr_test_header_only", path, o);
  EXPECT_TRUE(Debug_Captured().empty());
  EXPECT_EQ(Sprite_Get(id)->width, 40);
  EXPECT_TRUE(Sprite_IsPixelOpaque(id, 0, 39, 19));  // the stand-by pattern at the size
  EXPECT_TRUE(Sprite_IsPixelOpaque(id, 0, 0, 0));
  EXPECT_EQ(Debug_Captured().size(), 1u);
  EXPECT_TRUE(Debug_CapturedContains(path));
}

TEST_F(SpriteTest, StandByExistsAndSurvivesDeletion) {
  const int standby = Sprite_Find(kSpriteDefaultName);
  ASSERT_GE(standby, 0);
  EXPECT_EQ(standby, Sprite_GetDefault());
  Sprite_Delete(standby);
  EXPECT_TRUE(Sprite_Exists(standby));
  const std::vector<unsigned char> px(4, 255);
  const int id = Sprite_CreateFromPixels("spr_test_gone", 1, 1, 1, px.data(), px.size());
  Sprite_Delete(id);
  EXPECT_FALSE(Sprite_Exists(id));
  // The name still leads to the old number after deletion, so a found id alone does not prove that
  // the sprite exists.
  EXPECT_EQ(Sprite_Find("spr_test_gone"), id);
}

// The buffer holds 48 bytes, exactly three 2 x 2 frames; a fourth would need 64. The null case
// states a sufficient size, so the pointer itself is what gets refused.
TEST_F(SpriteTest, PixelsWithBadSizesAreRefused) {
  const std::vector<unsigned char> px(2 * 2 * 3 * 4, 255);
  EXPECT_EQ(Sprite_CreateFromPixels("spr_bad", 0, 2, 1, px.data(), px.size()), -1);
  EXPECT_EQ(Sprite_CreateFromPixels("spr_bad", 2, 2, 0, px.data(), px.size()), -1);
  EXPECT_EQ(Sprite_CreateFromPixels("spr_bad", 2, 2, 4, px.data(), px.size()), -1);
  EXPECT_EQ(Sprite_CreateFromPixels("spr_bad", 2, 2, 1, nullptr, 16), -1);
  EXPECT_GE(Sprite_CreateFromPixels("spr_ok", 2, 2, 3, px.data(), px.size()), 0);
  // Beyond the limits, refused before the data is looked at.
  EXPECT_EQ(Sprite_CreateFromPixels("spr_bad", 4097, 1, 2, px.data(), SIZE_MAX), -1);
  // SIZE_MAX claims ample data, so only the dimension limit can refuse these calls. In the one
  // above, two frames of 4097 make a strip 8194 wide.
  EXPECT_EQ(Sprite_CreateFromPixels("spr_bad", 1, 8193, 1, px.data(), SIZE_MAX), -1);
}

// Uses no fixture because graphics must be off while the sprite loads; the first call shuts down
// whatever is still running.
TEST(SpriteWithoutGraphicsTest, MetadataLoadsBeforeInitAndDrawsAfter) {
  Graphics_Quit();
  const std::string path = WriteStrip("early.png", 4, 4, 2, [](int f, int, int) {
    return f == 0 ? Rgba{0, 255, 0, 255} : Rgba{0, 0, 255, 255};
  });
  SpriteLoadOptions o;
  o.frames = 2;
  const int id = Sprite_Load("spr_test_early", path, o);
  ASSERT_NE(Sprite_Get(id), nullptr);
  EXPECT_EQ(Sprite_Get(id)->width, 4);
  EXPECT_TRUE(Sprite_IsPixelOpaque(id, 1, 3, 3));
  // The texture comes with the first draw, and again after a new renderer.
  for (int run = 0; run < 2; ++run) {
    // The sprite was loaded once, before the loop. Each round ends its renderer, so the second
    // draw succeeds only if the texture is made anew from the kept pixels.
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
