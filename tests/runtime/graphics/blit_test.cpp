#include "runtime/graphics/blit.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace rt {
namespace {

// A w x h image of random words whose alpha is 0, 255 or anything between, in that mix.
struct Image {
  SDL_Surface* surface;
  Image(int w, int h, Uint32 format, std::mt19937* rng) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    for (int y = 0; y < h; ++y) {
      auto* row =
          reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < w; ++x) {
        const Uint32 rgb = (*rng)() & 0xFFFFFF, pick = (*rng)() % 4;
        const Uint32 alpha = pick == 0 ? 0 : pick == 1 ? 255 : (*rng)() & 0xFF;
        row[x] = alpha << 24 | rgb;
      }
    }
  }
  ~Image() { SDL_FreeSurface(surface); }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ConstPixels View() const {
    return {static_cast<const uint32_t*>(surface->pixels), surface->w, surface->h,
            surface->pitch / 4, surface->format->format == SDL_PIXELFORMAT_ABGR8888};
  }
  Pixels Target() const {
    return {static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
  }
  std::vector<Uint32> Words() const {
    const auto* p = static_cast<const Uint32*>(surface->pixels);
    return {p, p + surface->w * surface->h};
  }
};

struct SdlCase {
  const char* name;
  Uint32 source_format;
  Tint tint;
  bool scaled;
  bool one_texel = false;  // a single texel stretched: the rectangles of boards and bars
};

// SDL's software blits are what the software renderer drew with before; ours must give the
// same bytes wherever both sample the same texels: plain or tinted, from either channel
// order, one texel per pixel or stretched, inside the target or cut by its edges.
class BlitMatchesSdlTest : public ::testing::TestWithParam<SdlCase> {};

TEST_P(BlitMatchesSdlTest, OnRandomImagesAndPlaces) {
  const SdlCase& c = GetParam();
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    const int sw = 1 + static_cast<int>(rng() % 40), sh = 1 + static_cast<int>(rng() % 30);
    Image from(sw, sh, c.source_format, &rng);
    Image ours(48, 40, SDL_PIXELFORMAT_ARGB8888, &rng);
    Image sdl(48, 40, SDL_PIXELFORMAT_ARGB8888, &rng);
    std::memcpy(sdl.surface->pixels, ours.surface->pixels, 48 * 40 * 4);  // the same background
    SDL_Rect src = {static_cast<int>(rng() % sw), static_cast<int>(rng() % sh), 0, 0};
    src.w = c.one_texel ? 1 : 1 + static_cast<int>(rng() % (sw - src.x));
    src.h = c.one_texel ? 1 : 1 + static_cast<int>(rng() % (sh - src.y));
    SDL_Rect dst = {static_cast<int>(rng() % 70) - 15, static_cast<int>(rng() % 60) - 12, src.w,
                    src.h};
    if (c.scaled) {
      dst.w = 1 + static_cast<int>(rng() % 90);
      dst.h = 1 + static_cast<int>(rng() % 70);
    }
    SDL_SetSurfaceBlendMode(from.surface, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(from.surface, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetSurfaceAlphaMod(from.surface, c.tint.a);
    SDL_Rect s = src, d = dst;
    const PixelRect ps = {src.x, src.y, src.w, src.h}, pd = {dst.x, dst.y, dst.w, dst.h};
    if (c.scaled) {
      // Scaled without clipping: SDL's renderer stretches a cut picture whole, then cuts it.
      if (dst.x < 0 || dst.y < 0 || dst.x + dst.w > 48 || dst.y + dst.h > 40) continue;
      SDL_BlitScaled(from.surface, &s, sdl.surface, &d);
      Blit_Scaled(from.View(), ps, ours.Target(), pd, c.tint, true);
    } else {
      SDL_BlitSurface(from.surface, &s, sdl.surface, &d);
      Blit_Copy(from.View(), ps, ours.Target(), dst.x, dst.y, c.tint, true);
    }
    ASSERT_EQ(ours.Words(), sdl.Words()) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlitMatchesSdlTest,
    ::testing::Values(
        SdlCase{"PlainArgb", SDL_PIXELFORMAT_ARGB8888, {}, false},
        SdlCase{"PlainAbgr", SDL_PIXELFORMAT_ABGR8888, {}, false},
        SdlCase{"TintedArgb", SDL_PIXELFORMAT_ARGB8888, {64, 192, 255, 255}, false},
        SdlCase{"FadedAbgr", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 77}, false},
        SdlCase{"TintedFadedAbgr", SDL_PIXELFORMAT_ABGR8888, {200, 10, 128, 150}, false},
        SdlCase{"ScaledPlainAbgr", SDL_PIXELFORMAT_ABGR8888, {}, true},
        SdlCase{"ScaledTintedArgb", SDL_PIXELFORMAT_ARGB8888, {90, 255, 30, 200}, true},
        SdlCase{"OneTexelTintedArgb", SDL_PIXELFORMAT_ARGB8888, {90, 255, 30, 255}, true, true},
        SdlCase{"OneTexelPlainAbgr", SDL_PIXELFORMAT_ABGR8888, {}, true, true},
        SdlCase{"OneTexelFadedAbgr", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 150}, true, true}),
    [](const testing::TestParamInfo<SdlCase>& info) { return std::string(info.param.name); });

// A 3 x 2 image of distinct opaque texels 1..6 (row by row), drawn at (10, 10) through maps.
struct Little {
  std::vector<uint32_t> texels = {0xFF000001, 0xFF000002, 0xFF000003,
                                  0xFF000004, 0xFF000005, 0xFF000006};
  std::vector<uint32_t> canvas = std::vector<uint32_t>(32 * 32, 0);
  ConstPixels From() const { return {texels.data(), 3, 2, 3}; }
  Pixels To() { return {canvas.data(), 32, 32, 32}; }
  uint32_t At(int x, int y) const { return canvas[static_cast<size_t>(y * 32 + x)] & 0xFF; }
};

// The map of a picture turned about (10, 10) by a whole number of quarter turns: the texel
// (u, v) lands on the pixel whose centre is (10, 10) + R (u, v).
AffineMap QuarterTurns(int quarters) {
  const int c[4] = {1, 0, -1, 0}, s[4] = {0, 1, 0, -1};
  const int cs = c[quarters % 4], sn = s[quarters % 4];
  AffineMap m;
  // The picture turns by x' = cs u + sn v, y' = -sn u + cs v (Transform::Rotate); back from
  // the screen: u = cs (x - 10) - sn (y - 10), v = sn (x - 10) + cs (y - 10).
  m.u_dx = cs;
  m.u_dy = -sn;
  m.u_origin = -10.0 * (cs - sn);
  m.v_dx = sn;
  m.v_dy = cs;
  m.v_origin = -10.0 * (sn + cs);
  m.u1 = 3;
  m.v1 = 2;
  return m;
}

TEST(BlitAffineTest, QuarterTurnsPlaceEveryTexelOnItsPixel) {
  struct Case {
    int quarters;
    int x[6], y[6];  // where texels 1..6 land
  };
  // Screen y grows downward, so a quarter turn counter-clockwise sends +u to -y.
  const Case cases[] = {
      {0, {10, 11, 12, 10, 11, 12}, {10, 10, 10, 11, 11, 11}},
      {1, {10, 10, 10, 11, 11, 11}, {9, 8, 7, 9, 8, 7}},
      {2, {9, 8, 7, 9, 8, 7}, {9, 9, 9, 8, 8, 8}},
      {3, {9, 9, 9, 8, 8, 8}, {10, 11, 12, 10, 11, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.quarters << " quarter turns");
    Little l;
    Blit_Affine(l.From(), QuarterTurns(c.quarters), l.To(), {0, 0, 32, 32}, {}, true);
    int drawn = 0;
    for (uint32_t p : l.canvas) drawn += p != 0;
    EXPECT_EQ(drawn, 6);
    for (int t = 0; t < 6; ++t) EXPECT_EQ(l.At(c.x[t], c.y[t]), static_cast<uint32_t>(t + 1));
  }
}

TEST(BlitAffineTest, OnlyPixelsWhoseCentresFallInsideAreDrawn) {
  // Unturned, with the picture's left edge at x = 10.5 and its right edge at 13.5: the centres
  // 10.5, 11.5 and 12.5 are inside, 13.5 is not; sampled texels are those under the centres.
  Little l;
  AffineMap m;
  m.u_origin = -10.5;
  m.v_origin = -10;
  m.u1 = 3;
  m.v1 = 2;
  Blit_Affine(l.From(), m, l.To(), {0, 0, 32, 32}, {}, true);
  EXPECT_EQ(l.At(9, 10), 0u);
  EXPECT_EQ(l.At(10, 10), 1u);
  EXPECT_EQ(l.At(12, 10), 3u);
  EXPECT_EQ(l.At(13, 10), 0u);
  // A clip keeps the rest out.
  Little clipped;
  Blit_Affine(clipped.From(), m, clipped.To(), {11, 0, 1, 32}, {}, true);
  EXPECT_EQ(clipped.At(10, 10), 0u);
  EXPECT_EQ(clipped.At(11, 10), 2u);
  EXPECT_EQ(clipped.At(12, 10), 0u);
}

TEST(BlitAffineTest, GradientRunsBetweenCornerTints) {
  // A 16 x 16 white picture, tinted black at the top and white at the bottom.
  const std::vector<uint32_t> white(16 * 16, 0xFFFFFFFF);
  std::vector<uint32_t> canvas(16 * 16, 0);
  AffineMap m;
  m.u1 = m.v1 = 16;
  const Tint top = {0, 0, 0, 255}, bottom = {255, 255, 255, 255};
  const Tint corners[4] = {top, top, bottom, bottom};
  Blit_AffineGradient({white.data(), 16, 16, 16}, m, {canvas.data(), 16, 16, 16}, {0, 0, 16, 16},
                      corners, true);
  auto grey = [&](int x, int y) { return canvas[static_cast<size_t>(y * 16 + x)] & 0xFF; };
  EXPECT_LT(grey(8, 0), 16u);
  EXPECT_GT(grey(8, 15), 239u);
  for (int y = 1; y < 16; ++y) EXPECT_GE(grey(3, y), grey(3, y - 1));
  // Rows are even across: the two triangles agree where the tint runs along one axis.
  for (int x = 0; x < 16; ++x) EXPECT_EQ(grey(x, 8), grey(0, 8)) << x;
}

}  // namespace
}  // namespace rt
