// The benchmarks' vectorised reference blitter draws the pixels our blitter draws, so the bar
// it sets is for the same work: exactly, turned or tinted; within two steps per channel for an
// untinted upright picture, which ours rounds as SDL's plain copy does.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>
#include <vector>

#include "bench/vector_reference_blitter.h"
#include "runtime/graphics/blit.h"

namespace rt {
namespace {

constexpr int kSize = 24, kCanvas = 64;

// Transparent, half-transparent and opaque texels in every colour.
std::vector<uint32_t> Image(std::mt19937& random) {
  std::vector<uint32_t> img(kSize * kSize);
  const uint32_t alphas[] = {0, 0, 37, 128, 200, 255, 255, 255};
  for (uint32_t& p : img) p = alphas[random() % 8] << 24 | (random() & 0xFFFFFF);
  return img;
}

std::vector<uint32_t> Background(std::mt19937& random) {
  std::vector<uint32_t> px(kCanvas * kCanvas);
  for (uint32_t& p : px) p = random();
  return px;
}

// The largest difference of one channel between the two images.
int LargestStep(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int largest = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      largest = std::max(largest, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                           static_cast<int>((b[i] >> shift) & 0xFF)));
    }
  }
  return largest;
}

TEST(VectorReferenceTest, DrawsThePixelsOfOurBlitter) {
  std::mt19937 random(2029);
  const struct {
    bench::VectorTint tint;
    int upright_step;  // allowed difference when upright
  } looks[] = {{{255, 255, 255, 255}, 2},
               {{255, 192, 64, 255}, 0},
               {{255, 192, 64, 153}, 0},
               {{255, 255, 255, 90}, 0}};
  for (int round = 0; round < 60; ++round) {
    const std::vector<uint32_t> img = Image(random);
    const auto& look = looks[round % 4];
    const Tint tint = {static_cast<uint8_t>(look.tint.r), static_cast<uint8_t>(look.tint.g),
                       static_cast<uint8_t>(look.tint.b), static_cast<uint8_t>(look.tint.a)};
    const ConstPixels from = {img.data(), kSize, kSize, kSize};
    const bench::VectorImage image = {img.data(), kSize, kSize};

    // Upright, partly outside now and then.
    const int x = static_cast<int>(random() % 80) - 20, y = static_cast<int>(random() % 80) - 20;
    std::vector<uint32_t> ours = Background(random), theirs = ours;
    Blit_Copy(from, {0, 0, kSize, kSize}, {ours.data(), kCanvas, kCanvas, kCanvas}, x, y, tint,
              true);
    bench::VectorCanvas canvas = {theirs.data(), kCanvas, kCanvas};
    bench::VectorDrawUpright(canvas, image, x, y, look.tint);
    EXPECT_LE(LargestStep(ours, theirs), look.upright_step) << "upright, round " << round;

    // Turned about the middle, as a sprite with its origin there is drawn.
    const double cx = std::uniform_real_distribution<double>(-10, 74)(random);
    const double cy = std::uniform_real_distribution<double>(-10, 74)(random);
    const double degrees = std::uniform_real_distribution<double>(0, 360)(random);
    const double r = degrees * std::numbers::pi / 180, cs = std::cos(r), sn = std::sin(r);
    AffineMap m;
    m.u_dx = cs;
    m.u_dy = -sn;
    m.v_dx = sn;
    m.v_dy = cs;
    m.u_origin = kSize / 2.0 - cs * cx + sn * cy;
    m.v_origin = kSize / 2.0 - sn * cx - cs * cy;
    m.u1 = kSize;
    m.v1 = kSize;
    ours = Background(random);
    theirs = ours;
    Blit_Affine(from, m, {ours.data(), kCanvas, kCanvas, kCanvas}, {0, 0, kCanvas, kCanvas}, tint,
                true);
    canvas = {theirs.data(), kCanvas, kCanvas};
    bench::VectorDrawTurned(canvas, image, cx, cy, kSize / 2.0, kSize / 2.0, degrees, look.tint);
    EXPECT_EQ(ours, theirs) << "turned by " << degrees << ", round " << round;
  }
}

}  // namespace
}  // namespace rt
