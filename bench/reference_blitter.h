#pragma once
// The yardstick for sprite drawing: a plain CPU blitter with none of a renderer's machinery.
// It turns an RGBA image about its centre into a 32-bit buffer, sampling the nearest texel at
// every pixel centre of the turned box and blending by the texel's alpha. The renderer's own
// path is measured against it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace bench {

struct ReferenceImage {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows of w
};

struct ReferenceCanvas {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB
  void Clear(uint32_t argb) { std::fill(pixels.begin(), pixels.end(), argb); }
};

// Source over destination; t / 255 rounded, without a division.
inline uint32_t ReferenceBlend(uint32_t src, uint32_t dst) {
  const uint32_t a = src >> 24;
  if (a == 0) return dst;
  if (a == 255) return src;
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    const uint32_t t = s * a + d * (255 - a) + 128;
    out |= ((t + (t >> 8)) >> 8) << shift;
  }
  return out;
}

// The pixels [*first, *last) of a row where p + step * i stays within [0, size).
inline void ReferenceSpan(double p, double step, double size, double* first, double* last) {
  if (step == 0) {
    if (p < 0 || p >= size) *last = *first;
    return;
  }
  double a = (0 - p) / step, b = (size - p) / step;
  if (a > b) std::swap(a, b);
  *first = std::max(*first, std::ceil(a));
  *last = std::min(*last, std::ceil(b));
}

// `img` centred on (cx, cy), turned counter-clockwise by `degrees`. Each row works out once
// which of its pixels fall inside the image and steps the texel position along them.
inline void ReferenceDrawRotated(ReferenceCanvas& canvas, const ReferenceImage& img, double cx,
                                 double cy, double degrees) {
  const double r = degrees * std::numbers::pi / 180.0;
  const double cs = std::cos(r), sn = std::sin(r);
  const double hh = 0.5 * (std::abs(sn) * img.w + std::abs(cs) * img.h);
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - hh)));
  const int y1 = std::min(canvas.h - 1, static_cast<int>(std::ceil(cy + hh)));
  for (int y = y0; y <= y1; ++y) {
    uint32_t* row = &canvas.pixels[static_cast<size_t>(y) * canvas.w];
    // Back from the screen into the image: the inverse turn of the row's pixel 0 centre.
    const double dx = 0.5 - cx, dy = y + 0.5 - cy;
    const double u0 = cs * dx - sn * dy + img.w / 2.0;
    const double v0 = sn * dx + cs * dy + img.h / 2.0;
    double first = 0, last = canvas.w;
    ReferenceSpan(u0, cs, img.w, &first, &last);
    ReferenceSpan(v0, sn, img.h, &first, &last);
    for (int x = static_cast<int>(first); x < static_cast<int>(last); ++x) {
      // Clamped: the span's ends may round a hair outside the image.
      const int u = std::clamp(static_cast<int>(u0 + cs * x), 0, img.w - 1);
      const int v = std::clamp(static_cast<int>(v0 + sn * x), 0, img.h - 1);
      row[x] = ReferenceBlend(img.pixels[static_cast<size_t>(v) * img.w + u], row[x]);
    }
  }
}

}  // namespace bench
