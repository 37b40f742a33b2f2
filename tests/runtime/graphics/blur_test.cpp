#include "runtime/graphics/blur.h"

#include <cstdio>
#include <string>
#include <vector>

#include "tests/runtime/graphics/headless_fixture.h"

namespace rt {
namespace {

uint8_t Red(uint32_t p) { return p & 0xFF; }

// A w x h image, black left of column `edge` and white (all four channels) from it on.
std::vector<uint32_t> Edge(int w, int h, int edge) {
  std::vector<uint32_t> img(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      img[static_cast<size_t>(y * w + x)] = x >= edge ? 0xFFFFFFFF : 0xFF000000;
  }
  return img;
}

// The vectorised passes give the bytes the plain per-byte loop gave before them: hashes of
// both passes over a frame of noise, taken from that loop, for amounts between pixels, on
// whole pixels and far apart.
TEST(BlurPassTest, GivesTheSameBytesAsThePlainLoop) {
  constexpr int kW = 640, kH = 480;
  std::vector<uint32_t> src(kW * kH), dst(kW * kH);
  uint32_t seed = 12345;
  for (uint32_t& p : src) {
    seed = seed * 1664525u + 1013904223u;
    p = seed;
  }
  struct Case {
    double amount;
    bool vertical;
    const char* hash;
  };
  const Case cases[] = {
      {0.5, false, "ddb5d1b26539c24a"},  {0.5, true, "e6e792c63f996901"},
      {1, false, "35d4c17212c58994"},    {1, true, "a1aa45237e1b634d"},
      {1.7, false, "abec4d1e860fa7f6"},  {1.7, true, "b7ab9e5c463a5579"},
      {2, false, "8992c79df11e303e"},    {2, true, "7585c8810a4b21a4"},
      {4, false, "0ebf3af0f7a78824"},    {4, true, "55e3704bd9cff139"},
      {9.25, false, "6dfb474eb8c38bf9"}, {9.25, true, "be6767c3085f70eb"},
  };
  for (const Case& c : cases) {
    Blur_Pass(src.data(), dst.data(), kW, kH, c.vertical, c.amount);
    uint64_t hash = 1469598103934665603ull;  // FNV-1a over the bytes
    for (uint32_t p : dst) {
      for (int k = 0; k < 4; ++k) {
        hash ^= (p >> (8 * k)) & 0xFF;
        hash *= 1099511628211ull;
      }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    EXPECT_EQ(std::string(text), c.hash)
        << "amount " << c.amount << (c.vertical ? " down" : " across");
  }
}

TEST(BlurPassTest, SoftensAnEdgeAlongItsAxisOnly) {
  const int w = 32, h = 4;
  const auto src = Edge(w, h, 16);
  std::vector<uint32_t> dst(src.size());
  Blur_Pass(src.data(), dst.data(), w, h, false, 1);
  // Monotone ramp over the kernel's reach; far pixels untouched; alpha stays opaque.
  EXPECT_EQ(Red(dst[0]), 0);
  EXPECT_EQ(Red(dst[11]), 0);
  EXPECT_GT(Red(dst[12]), 0);
  EXPECT_LT(Red(dst[19]), 255);
  EXPECT_EQ(Red(dst[20]), 255);
  for (int x = 1; x < w; ++x) EXPECT_GE(Red(dst[x]), Red(dst[x - 1]));
  EXPECT_NEAR(Red(dst[15]) + Red(dst[16]), 255, 1);  // symmetric about the edge
  for (uint32_t p : dst) EXPECT_EQ(p >> 24, 0xFFu);
  // The same image blurred vertically does not change: each column is flat.
  Blur_Pass(src.data(), dst.data(), w, h, true, 1);
  EXPECT_EQ(dst, src);
}

TEST(BlurPassTest, AmountSetsTheReach) {
  const int w = 64;
  const auto src = Edge(w, 1, 32);
  std::vector<uint32_t> narrow(src.size()), wide(src.size()), none(src.size());
  Blur_Pass(src.data(), narrow.data(), w, 1, false, 0.5);
  Blur_Pass(src.data(), wide.data(), w, 1, false, 3);
  Blur_Pass(src.data(), none.data(), w, 1, false, 0);
  EXPECT_EQ(none, src);
  EXPECT_EQ(Red(narrow[27]), 0);
  EXPECT_GT(Red(wide[27]), 0);
  EXPECT_GT(Red(wide[29]), Red(narrow[29]));
}

TEST(BlurPassTest, FlatImageStaysFlat) {
  std::vector<uint32_t> src(16 * 16, 0x80402010u), dst(src.size());
  for (bool vertical : {false, true}) {
    Blur_Pass(src.data(), dst.data(), 16, 16, vertical, 2.5);
    EXPECT_EQ(dst, src);
  }
}

class BlurShaderTest : public HeadlessTest {};

TEST_F(BlurShaderTest, PassesSoftenTheGameFrameWhenDrawn) {
  const int h = Shader_Find("shd_gaussian_horizontal");
  const int v = Shader_Find("shd_gaussian_vertical");
  ASSERT_GE(h, 0);
  ASSERT_GE(v, 0);
  EXPECT_EQ(Shader_Find("shd_missing"), -1);
  EXPECT_FALSE(Shader_SetUniform(h, "nope", 1));
  EXPECT_FALSE(Shader_SetUniform(-1, "blur_amount", 1));
  const int scratch = Surface_Create(640, 480);
  auto scene = [] {
    Draw_Rectangle(320, 0, 639, 479);  // right half white
    Draw_Rectangle(0, 240, 639, 479);  // and the bottom half
  };
  auto blur = [&] {
    // As the beam attack does: the game frame gets the horizontal pass, the window the
    // vertical one.
    Surface_SetTarget(scratch);
    Shader_SetUniform(h, "resolution", 640, 480);
    Shader_SetUniform(h, "blur_amount", 2);
    Shader_Set(h);
    Draw_Surface(Surface_GetGameFrame(), 0, 0);
    Shader_Reset();
    Surface_ResetTarget();
    Surface_SetTarget(Surface_GetGameFrame());
    Draw_Surface(scratch, 0, 0);
    Surface_ResetTarget();
    Shader_SetUniform(v, "resolution", 640, 480);
    Shader_SetUniform(v, "blur_amount", 2);
    Shader_Set(v);
    Draw_Surface(Surface_GetGameFrame(), 0, 0);
    Shader_Reset();
  };
  Frame(scene, blur);
  const Rgba at_edge = Px(319, 100), past_edge = Px(320, 100);
  EXPECT_GT(at_edge.r, 0);
  EXPECT_LT(at_edge.r, 128);
  EXPECT_GT(past_edge.r, 128);
  EXPECT_LT(past_edge.r, 255);
  EXPECT_GT(Px(100, 239).r, 0);  // the vertical pass softens the horizontal edge
  EXPECT_LT(Px(100, 240).r, 255);
  EXPECT_EQ(Px(100, 100), Opaque(kColorBlack));
  EXPECT_EQ(Px(500, 100), Opaque(kColorWhite));
  EXPECT_EQ(Shader_Current(), -1);
}

}  // namespace
}  // namespace rt
