// Drawing costs on the headless renderer (SDL's software renderer, the slowest we ship).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/headless_scope.h"
#include "runtime/graphics/blur.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/shader.h"
#include "runtime/graphics/sprite.h"
#include "runtime/graphics/surface.h"
#include "runtime/graphics/text.h"

namespace rt {
namespace {

// A 24 x 24 sprite with four frames of a ring, like a bullet.
int BulletSprite() {
  constexpr int kSize = 24, kFrames = 4;
  // The four frames lie side by side in one strip 96 pixels wide, at 4 bytes a pixel. Zero fill
  // leaves every pixel the loops skip fully transparent.
  std::vector<unsigned char> rgba(kSize * kSize * kFrames * 4, 0);
  for (int f = 0; f < kFrames; ++f) {
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const int dx = x - kSize / 2, dy = y - kSize / 2, d2 = dx * dx + dy * dy;
        // Squared distances spare a square root. The outer radius stays 11 while the hole's radius
        // grows with the frame, from 4 in frame 0 to 7 in frame 3, so the frames differ.
        if (d2 > 11 * 11 || d2 < (4 + f) * (4 + f)) continue;
        // A row spans all four frames, so the stride is 96 pixels: frame 2, x 5, y 1 is pixel 96 +
        // 48 + 5 = 149, byte 596.
        unsigned char* p = &rgba[static_cast<size_t>((y * kSize * kFrames + f * kSize + x) * 4)];
        p[0] = 255;
        p[1] = static_cast<unsigned char>(60 * f);
        p[2] = 255;
        p[3] = 255;
      }
    }
  }
  return Sprite_CreateFromPixels("spr_bench_bullet", kSize, kSize, kFrames, rgba.data(),
                                 rgba.size(), kSize / 2, kSize / 2);
}

std::string PageOfText() {
  std::string page;
  for (int line = 0; line < 28; ++line) {
    // Odd lines are Russian and even ones English, so the page needs both Cyrillic and Latin
    // glyphs.
    page += line % 2 ? "Пустая комната. Только эхо шагов отвечает тебе.\n"
                     : "The room is empty. Only the echo of steps answers you.\n";
  }
  return page;
}

void BM_FrameOfRotatedSpritesAndText(benchmark::State& state) {
  // Declared first, so graphics is running before the sprite and font are made and shuts down only
  // when the function ends.
  HeadlessScope scope;
  const int bullet = BulletSprite();
  // The range from 32 to 0x4FF takes in the Cyrillic block, which the Russian lines need.
  Draw_SetFont(Font_LoadTtf("fnt_bench", "/usr/share/fonts/opentype/unifont/unifont.otf", 16, false,
                            false, 32, 0x4FF));
  const std::string page = PageOfText();
  const int sprites = static_cast<int>(state.range(0));
  const bool rotate = state.range(1) != 0;
  int tick = 0;
  for (auto _ : state) {
    Graphics_BeginPreDraw();
    Graphics_BeginFrameDraw();
    for (int i = 0; i < sprites; ++i) {
      // The position pair repeats only after 1,920 sprites, so of 2,000 just the last 80 land on
      // earlier ones.
      const double x = (i * 37) % 640, y = (i * 53) % 480;
      const double angle = rotate ? (i * 7 + tick) % 360 : 0;
      Draw_SpriteExt(bullet, i + tick, x, y, 1, 1, angle, 0xFFC0C0, 1);
    }
    Draw_Text(8, 8, page);
    Graphics_BeginPostDraw();
    Graphics_BeginGuiDraw();
    Graphics_EndDraw();
    ++tick;
  }
  // Only sprites count as items, though the time also includes the page of text.
  state.SetItemsProcessed(state.iterations() * sprites);
}
// Second argument 0: the same sprites unturned, for comparison.
BENCHMARK(BM_FrameOfRotatedSpritesAndText)
    ->Args({2000, 1})
    ->Args({2000, 0})
    ->Unit(benchmark::kMillisecond);

// Uses the same font, page and drawing phases as the sprite benchmark, so the difference between
// the two is roughly the sprites' share.
void BM_FrameOfTextOnly(benchmark::State& state) {
  HeadlessScope scope;
  Draw_SetFont(Font_LoadTtf("fnt_bench", "/usr/share/fonts/opentype/unifont/unifont.otf", 16, false,
                            false, 32, 0x4FF));
  const std::string page = PageOfText();
  for (auto _ : state) {
    Graphics_BeginPreDraw();
    Graphics_BeginFrameDraw();
    Draw_Text(8, 8, page);
    Graphics_BeginPostDraw();
    Graphics_BeginGuiDraw();
    Graphics_EndDraw();
  }
}
BENCHMARK(BM_FrameOfTextOnly)->Unit(benchmark::kMillisecond);

// The two passes as the blur effect runs them on the 640 x 480 frame, read-back and upload
// included.
void BM_BlurPassPairOnGameFrame(benchmark::State& state) {
  HeadlessScope scope;
  const int h = Shader_Find("shd_gaussian_horizontal");
  const int v = Shader_Find("shd_gaussian_vertical");
  const int scratch = Surface_Create(kFrameWidth, kFrameHeight);
  // Uniforms are set on each shader separately, and once is enough because the amount is fixed for
  // the run.
  for (int s : {h, v}) {
    Shader_SetUniform(s, "resolution", kFrameWidth, kFrameHeight);
    Shader_SetUniform(s, "blur_amount", static_cast<double>(state.range(0)));
  }
  // The source picture is drawn once and the GUI phase stays open across the loop, so phase
  // changes are not timed.
  Graphics_BeginPreDraw();
  Graphics_BeginFrameDraw();
  Draw_Rectangle(100, 100, 400, 300);
  Graphics_BeginGuiDraw();
  for (auto _ : state) {
    Surface_SetTarget(scratch);
    Shader_Set(h);
    Draw_Surface(Surface_GetGameFrame(), 0, 0);
    Shader_Reset();
    // The target must be reset before the second pass, which reads scratch and so cannot also draw
    // into it.
    Surface_ResetTarget();
    Shader_Set(v);
    Draw_Surface(scratch, 0, 0);
    Shader_Reset();
    benchmark::DoNotOptimize(Surface_GetPixel(scratch, 0, 0));
  }
  Graphics_EndDraw();
}
BENCHMARK(BM_BlurPassPairOnGameFrame)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// The CPU passes alone.
void BM_BlurPassPairCpu(benchmark::State& state) {
  std::vector<uint32_t> a(kFrameWidth * kFrameHeight, 0xFF204080u), b(a.size());
  // 640 is not a multiple of 7, so the white pixels shift from row to row: row 0 starts at column
  // 0, row 1 at column 4.
  for (size_t i = 0; i < a.size(); i += 7) a[i] = 0xFFFFFFFFu;
  const double amount = static_cast<double>(state.range(0));
  for (auto _ : state) {
    // The buffers swap roles and the result ends in a, so each iteration blurs the previous one's
    // output.
    Blur_Pass(a.data(), b.data(), kFrameWidth, kFrameHeight, false, amount);
    Blur_Pass(b.data(), a.data(), kFrameWidth, kFrameHeight, true, amount);
    benchmark::DoNotOptimize(a.data());
  }
}
BENCHMARK(BM_BlurPassPairCpu)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rt
