// 2,000 sprites of 32 x 32 drawn into the game frame on the headless renderer (SDL's software
// renderer, the slowest we ship): turned or not, white, tinted or tinted and faded; the same
// turned sprites through the plain reference blitter; and all six through the vectorised
// reference (vector_reference_blitter.h: our pixels, in loops the compiler vectorises for
// AVX2), which sets the bar.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/headless_scope.h"
#include "bench/reference_blitter.h"
#include "bench/vector_reference_blitter.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/sprite.h"

namespace rt {
namespace {

constexpr int kSize = 32, kSprites = 2000;

// A ring with a soft rim and a solid core: transparent, half-transparent and opaque texels, as
// bullets and bones have.
std::vector<unsigned char> RingPixels() {
  std::vector<unsigned char> rgba(kSize * kSize * 4, 0);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double d = std::hypot(x + 0.5 - kSize / 2.0, y + 0.5 - kSize / 2.0);
      if (d > 15) continue;
      unsigned char* p = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
      p[0] = 255;
      p[1] = static_cast<unsigned char>(8 * x);
      p[2] = static_cast<unsigned char>(8 * y);
      p[3] = d > 13 ? 128 : 255;
    }
  }
  return rgba;
}

double X(int i) { return (i * 37) % kFrameWidth; }
double Y(int i) { return (i * 53) % kFrameHeight; }
// Never a quarter turn, which renderers handle as a plain copy.
double Angle(int i, int tick) { return 1 + (i * 7 + tick) % 88 + 90 * (i % 4); }

enum Look { kWhite, kTinted, kTintedFaded };

// Turned and upright sprites, each white, tinted, and tinted and faded.
void SpriteLooks(benchmark::internal::Benchmark* b) {
  b->ArgNames({"turned", "look"});
  for (const int turned : {1, 0}) {
    for (const int look : {kWhite, kTinted, kTintedFaded}) b->Args({turned, look});
  }
  b->Unit(benchmark::kMillisecond);
}

void BM_Sprites32(benchmark::State& state) {
  HeadlessScope scope;
  const std::vector<unsigned char> rgba = RingPixels();
  const int sprite = Sprite_CreateFromPixels("spr_bench_ring", kSize, kSize, 1, rgba.data(),
                                             rgba.size(), kSize / 2, kSize / 2);
  const bool turned = state.range(0) != 0;
  const Look look = static_cast<Look>(state.range(1));
  const int color = look == kWhite ? kColorWhite : 0x40C0FF;
  const double alpha = look == kTintedFaded ? 0.6 : 1;
  int tick = 0;
  for (auto _ : state) {
    Graphics_BeginFrameDraw();
    for (int i = 0; i < kSprites; ++i) {
      Draw_SpriteExt(sprite, 0, X(i), Y(i), 1, 1, turned ? Angle(i, tick) : 0, color, alpha);
    }
    // Reading a pixel makes a renderer that queues its work finish it.
    benchmark::DoNotOptimize(Graphics_ReadFramePixel(0, 0));
    ++tick;
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_Sprites32)->Apply(SpriteLooks);

void BM_ReferenceBlitterTurnedSprites32(benchmark::State& state) {
  const std::vector<unsigned char> rgba = RingPixels();
  bench::ReferenceImage image{kSize, kSize, std::vector<uint32_t>(kSize * kSize)};
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const unsigned char* p = &rgba[i * 4];
    image.pixels[i] = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
                      static_cast<uint32_t>(p[1]) << 8 | p[2];
  }
  bench::ReferenceCanvas canvas{kFrameWidth, kFrameHeight,
                                std::vector<uint32_t>(kFrameWidth * kFrameHeight)};
  int tick = 0;
  for (auto _ : state) {
    canvas.Clear(0xFF000000u);
    for (int i = 0; i < kSprites; ++i) {
      bench::ReferenceDrawRotated(canvas, image, X(i), Y(i), Angle(i, tick));
    }
    benchmark::DoNotOptimize(canvas.pixels.data());
    ++tick;
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_ReferenceBlitterTurnedSprites32)->Unit(benchmark::kMillisecond);

// The ring as 0xAARRGGBB words.
std::vector<uint32_t> RingArgb() {
  const std::vector<unsigned char> rgba = RingPixels();
  std::vector<uint32_t> argb(kSize * kSize);
  for (size_t i = 0; i < argb.size(); ++i) {
    const unsigned char* p = &rgba[i * 4];
    argb[i] = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
              static_cast<uint32_t>(p[1]) << 8 | p[2];
  }
  return argb;
}

void BM_VectorReferenceSprites32(benchmark::State& state) {
  const std::vector<uint32_t> ring = RingArgb();
  const bench::VectorImage image{ring.data(), kSize, kSize};
  std::vector<uint32_t> pixels(kFrameWidth * kFrameHeight);
  bench::VectorCanvas canvas{pixels.data(), kFrameWidth, kFrameHeight};
  const bool turned = state.range(0) != 0;
  const Look look = static_cast<Look>(state.range(1));
  bench::VectorTint tint;
  if (look != kWhite) tint = {0xFF, 0xC0, 0x40, look == kTintedFaded ? 153u : 255u};  // 0x40C0FF
  int tick = 0;
  for (auto _ : state) {
    std::fill(pixels.begin(), pixels.end(), 0xFF000000u);
    for (int i = 0; i < kSprites; ++i) {
      if (turned) {
        bench::VectorDrawTurned(canvas, image, X(i), Y(i), kSize / 2, kSize / 2, Angle(i, tick),
                                tint);
      } else {
        bench::VectorDrawUpright(canvas, image, static_cast<int>(X(i)) - kSize / 2,
                                 static_cast<int>(Y(i)) - kSize / 2, tint);
      }
    }
    benchmark::DoNotOptimize(pixels.data());
    ++tick;
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_VectorReferenceSprites32)->Apply(SpriteLooks);

}  // namespace
}  // namespace rt
