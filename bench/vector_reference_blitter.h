#pragma once
// The honest yardstick for sprite drawing: the same pixels as our blitter (runtime/graphics/
// blit.h: the same texel sampling, tint, premultiplication and source-over rounding), written
// as plain fixed-point loops with no branch per pixel, for the compiler to vectorise, and
// built for AVX2 where the CPU has it (one clone per instruction set, picked at load time).
// Unturned sprites are laid row by row; turned ones sample the texel under every pixel centre
// that falls inside the image, the texel position stepping in 32.32 fixed point as ours does,
// each row's piece found in whole numbers first.
//
// Where it differs from ours: an untinted, unturned half-transparent texel follows the formula
// below, while our blitter rounds it as SDL's plain copy does (at most two steps per channel).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace bench {

struct VectorTint {
  uint32_t r = 255, g = 255, b = 255, a = 255;
};

namespace vector_reference {

// x / 255 rounded down, for any product of two bytes.
[[gnu::always_inline]] inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// One texel (0xAARRGGBB) tinted and laid over one pixel: a texel of alpha 0 leaves the pixel
// as it is, without a test (its premultiplied colour is 0 and the pixel is kept whole).
[[gnu::always_inline]] inline uint32_t Over(uint32_t texel, uint32_t dst, VectorTint t) {
  const uint32_t a = Div255((texel >> 24) * t.a);
  const uint32_t r = Div255(Div255(((texel >> 16) & 0xFF) * t.r) * a);
  const uint32_t g = Div255(Div255(((texel >> 8) & 0xFF) * t.g) * a);
  const uint32_t b = Div255(Div255((texel & 0xFF) * t.b) * a);
  const uint32_t keep = 255 - a;
  return (a + Div255(keep * (dst >> 24))) << 24 | (r + Div255(keep * ((dst >> 16) & 0xFF))) << 16 |
         (g + Div255(keep * ((dst >> 8) & 0xFF))) << 8 | (b + Div255(keep * (dst & 0xFF)));
}

}  // namespace vector_reference

struct VectorCanvas {
  uint32_t* pixels = nullptr;  // rows of w, 0xAARRGGBB
  int w = 0, h = 0;
};
struct VectorImage {
  const uint32_t* pixels = nullptr;  // rows of w, 0xAARRGGBB
  int w = 0, h = 0;
};

// `n` texels laid over `n` pixels.
__attribute__((target_clones("avx2", "default"), optimize("O3"))) inline void VectorOverRow(
    const uint32_t* __restrict src, uint32_t* __restrict dst, int n, VectorTint tint) {
  for (int i = 0; i < n; ++i) dst[i] = vector_reference::Over(src[i], dst[i], tint);
}

// The image with its top-left corner at (x, y), unscaled, clipped to the canvas.
inline void VectorDrawUpright(VectorCanvas& canvas, const VectorImage& img, int x, int y,
                              VectorTint tint) {
  const int x0 = std::max(x, 0), x1 = std::min(x + img.w, canvas.w);
  const int y0 = std::max(y, 0), y1 = std::min(y + img.h, canvas.h);
  for (int row = y0; row < y1; ++row) {
    VectorOverRow(img.pixels + static_cast<ptrdiff_t>(row - y) * img.w + (x0 - x),
                  canvas.pixels + static_cast<ptrdiff_t>(row) * canvas.w + x0, x1 - x0, tint);
  }
}

// The first x >= 0 with p + step x >= bound (step > 0), in exact whole numbers.
inline int64_t VectorFirstReaching(int64_t p, int64_t step, int64_t bound) {
  if (p >= bound) return 0;
  int64_t x = (bound - p + step - 1) / step;
  while (x > 0 && p + step * (x - 1) >= bound) --x;
  return x;
}

// Narrows [*first, *last) to the x where 0 <= p + step x < hi.
inline void VectorNarrow(int64_t p, int64_t step, int64_t hi, int64_t* first, int64_t* last) {
  if (step == 0) {
    if (p < 0 || p >= hi) *last = *first;
    return;
  }
  if (step > 0) {
    *first = std::max(*first, VectorFirstReaching(p, step, 0));
    *last = std::min(*last, VectorFirstReaching(p, step, hi));
  } else {
    *first = std::max(*first, VectorFirstReaching(-p, -step, -hi + 1));
    *last = std::min(*last, VectorFirstReaching(-p, -step, 1));
  }
}

// One row piece of a turned image whose every pixel samples a texel inside it: pixel i takes
// the texel at (u + du i, v + dv i), 32.32 fixed point.
__attribute__((target_clones("arch=haswell", "default"), optimize("O3"))) inline void
VectorTurnedRow(const uint32_t* __restrict img, int w, int64_t u, int64_t v, int64_t du, int64_t dv,
                uint32_t* __restrict dst, int n, VectorTint tint) {
  for (int i = 0; i < n; ++i, u += du, v += dv) {
    const auto tu = static_cast<uint32_t>(u >> 32), tv = static_cast<uint32_t>(v >> 32);
    dst[i] = vector_reference::Over(img[tv * static_cast<uint32_t>(w) + tu], dst[i], tint);
  }
}

// `img` with its origin (ox, oy) at (x, y), turned counter-clockwise by `degrees` about it,
// mapped back from every pixel centre as our blitter maps it (blit.h, AffineMap).
inline void VectorDrawTurned(VectorCanvas& canvas, const VectorImage& img, double x, double y,
                             double ox, double oy, double degrees, VectorTint tint) {
  const double r = degrees * std::numbers::pi / 180.0;
  const double cs = std::cos(r), sn = std::sin(r);
  // Screen = (x, y) + R (p - o) with R turning counter-clockwise on a y-down screen; back:
  // p = o + R^-1 (screen - (x, y)).
  const double u_dx = cs, u_dy = -sn, v_dx = sn, v_dy = cs;
  const double u_origin = ox - u_dx * x - u_dy * y, v_origin = oy - v_dx * x - v_dy * y;
  const double reach = std::hypot(std::max(ox, img.w - ox), std::max(oy, img.h - oy));
  const int y0 = std::max(0, static_cast<int>(std::floor(y - reach)));
  const int y1 = std::min(canvas.h, static_cast<int>(std::ceil(y + reach)) + 1);
  const int x0 = std::max(0, static_cast<int>(std::floor(x - reach)));
  const int x1 = std::min(canvas.w, static_cast<int>(std::ceil(x + reach)) + 1);
  if (x1 <= x0) return;
  constexpr double kOne = 4294967296.0;
  auto fixed = [](double t) { return static_cast<int64_t>(t * kOne + (t < 0 ? -0.5 : 0.5)); };
  const int64_t du = fixed(u_dx), dv = fixed(v_dx);
  const int64_t uhi = static_cast<int64_t>(img.w) << 32, vhi = static_cast<int64_t>(img.h) << 32;
  for (int row = y0; row < y1; ++row) {
    const double cy = row + 0.5;
    const int64_t u = fixed(u_origin + u_dx * 0.5 + u_dy * cy);  // at x = 0
    const int64_t v = fixed(v_origin + v_dx * 0.5 + v_dy * cy);
    int64_t first = x0, last = x1;
    VectorNarrow(u, du, uhi, &first, &last);
    VectorNarrow(v, dv, vhi, &first, &last);
    if (first >= last) continue;
    VectorTurnedRow(img.pixels, img.w, u + du * first, v + dv * first, du, dv,
                    canvas.pixels + static_cast<ptrdiff_t>(row) * canvas.w + first,
                    static_cast<int>(last - first), tint);
  }
}

}  // namespace bench
