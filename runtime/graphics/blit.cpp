#include "runtime/graphics/blit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "runtime/graphics/blit_layer.h"

namespace rt {
namespace {

using namespace blit_layer;

// Texel rows are gathered into this before they are laid down, so every path shares the
// four-at-a-time blend.
constexpr int kChunk = 256;

bool Intersect(PixelRect a, PixelRect b, PixelRect* out) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return false;
  *out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

const uint32_t* Row(const ConstPixels& p, int y) {
  return p.data + static_cast<ptrdiff_t>(y) * p.pitch;
}
uint32_t* Row(const Pixels& p, int y) { return p.data + static_cast<ptrdiff_t>(y) * p.pitch; }

// Fixed point with 32 fraction bits: texel positions step along a row without drifting.
constexpr double kOne = 4294967296.0;
int64_t Fixed(double v) { return static_cast<int64_t>(v * kOne + (v < 0 ? -0.5 : 0.5)); }

// A step along a row, with its reciprocal worked out once per draw rather than once per row.
struct Step {
  int64_t step = 0;
  double inverse = 0;  // 1 / |step|
  explicit Step(int64_t s)
      : step(s), inverse(s == 0 ? 0.0 : 1.0 / static_cast<double>(s < 0 ? -s : s)) {}
};

// The smallest x with p + step x >= bound, for a rising p (step > 0). Estimated in floating
// point, rounded up without a call to ceil (which the baseline instruction set lacks), then put
// right with exact whole-number tests, which then almost never loop.
int64_t FirstReaching(int64_t p, int64_t step, double inverse, int64_t bound) {
  const double t = static_cast<double>(bound - p) * inverse;
  auto x = static_cast<int64_t>(t);
  x += static_cast<double>(x) < t ? 1 : 0;
  while (p + step * x < bound) ++x;
  while (p + step * (x - 1) >= bound) --x;
  return x;
}

// Narrows [*first, *last) to the x where lo <= p + step * x < hi.
void Narrow(int64_t p, const Step& s, int64_t lo, int64_t hi, int64_t* first, int64_t* last) {
  const int64_t step = s.step;
  if (step == 0) {
    if (p < lo || p >= hi) *last = *first;
    return;
  }
  if (step > 0) {
    *first = std::max(*first, FirstReaching(p, step, s.inverse, lo));
    *last = std::min(*last, FirstReaching(p, step, s.inverse, hi));
  } else {
    // For a falling p the same on -p: lo <= p + step x < hi is -hi < -p - step x <= -lo.
    *first = std::max(*first, FirstReaching(-p, -step, s.inverse, -hi + 1));
    *last = std::min(*last, FirstReaching(-p, -step, s.inverse, -lo + 1));
  }
}

// Calls `span(y, x0, n, u, v, du, dv)` for every row piece of `clip` whose pixel centres map
// into the texel rectangle, u and v being the fixed-point texel position of pixel x0.
template <typename Span>
void ForEachSpan(const ConstPixels& from, const AffineMap& m, PixelRect clip, Span span) {
  const double u0 = std::max(m.u0, 0.0), v0 = std::max(m.v0, 0.0);
  const double u1 = std::min(m.u1, static_cast<double>(from.w));
  const double v1 = std::min(m.v1, static_cast<double>(from.h));
  if (!(u1 > u0) || !(v1 > v0)) return;
  const int64_t ulo = Fixed(u0), uhi = Fixed(u1), vlo = Fixed(v0), vhi = Fixed(v1);
  const int64_t du = Fixed(m.u_dx), dv = Fixed(m.v_dx);
  const Step u_step(du), v_step(dv);
  for (int y = clip.y; y < clip.y + clip.h; ++y) {
    const double cy = y + 0.5;
    const int64_t u = Fixed(m.u_origin + m.u_dx * 0.5 + m.u_dy * cy);  // at x = 0
    const int64_t v = Fixed(m.v_origin + m.v_dx * 0.5 + m.v_dy * cy);
    int64_t first = clip.x, last = clip.x + clip.w;
    Narrow(u, u_step, ulo, uhi, &first, &last);
    Narrow(v, v_step, vlo, vhi, &first, &last);
    if (first < last) {
      span(y, static_cast<int>(first), static_cast<int>(last - first), u + du * first,
           v + dv * first, du, dv);
    }
  }
}

// A half-transparent colour `c` (already tinted and premultiplied, its alpha `a`) laid over
// `n` pixels: each channel becomes c + d * (255 - a) / 255, as Over() computes it.
void ConstantOverRow(uint32_t c, uint32_t* dst, int n) {
  const uint32_t keep = 255 - (c >> 24);
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i keep_lanes = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i c_lanes = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(c)), zero);
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i lo =
        _mm_add_epi16(c_lanes, Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep_lanes)));
    const __m128i hi =
        _mm_add_epi16(c_lanes, Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep_lanes)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t d = dst[i];
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      out |= (((c >> shift) & 0xFF) + Div255(keep * ((d >> shift) & 0xFF))) << shift;
    }
    dst[i] = out;
  }
}

// One texel stretched over `d` (already clipped): a pixel picture drawn as a rectangle, as
// boards, bars and fades are. Every pixel takes the same colour, so it is worked out once:
// filled where it replaces the pixels, laid over them where it is half transparent.
void FillWithOneTexel(const uint32_t* texel, bool abgr, Pixels to, PixelRect d, Tint tint,
                      bool blend) {
  const uint32_t argb = abgr ? SwapRedBlue(*texel) : *texel;
  const uint32_t value = tint.IsNone() ? argb : Over(argb, 0, tint, false);
  const uint32_t a = value >> 24;
  if (blend && a == 0) return;
  if (!blend || a == 255) {
    for (int y = d.y; y < d.y + d.h; ++y) std::fill_n(Row(to, y) + d.x, d.w, value);
    return;
  }
  // Premultiplied as Over() does below full alpha; the alpha lane keeps the alpha.
  uint32_t c = a << 24;
  for (int shift = 0; shift < 24; shift += 8) c |= Div255(((value >> shift) & 0xFF) * a) << shift;
  for (int y = d.y; y < d.y + d.h; ++y) ConstantOverRow(c, Row(to, y) + d.x, d.w);
}

}  // namespace

void Blit_Copy(const ConstPixels& from, PixelRect src, Pixels to, int dx, int dy, Tint tint,
               bool blend) {
  // Clip the source to its image, then the placed block to the destination.
  PixelRect s;
  if (!Intersect(src, {0, 0, from.w, from.h}, &s)) return;
  dx += s.x - src.x;
  dy += s.y - src.y;
  PixelRect d;
  if (!Intersect({dx, dy, s.w, s.h}, {0, 0, to.w, to.h}, &d)) return;
  const int sx = s.x + d.x - dx, sy = s.y + d.y - dy;
  const Layer layer(tint, blend, from.abgr, tint.IsNone() ? Rounding::kPlain : Rounding::kGeneral);
  for (int row = 0; row < d.h; ++row) {
    layer.Lay(Row(from, sy + row) + sx, Row(to, d.y + row) + d.x, d.w);
  }
}

void Blit_Scaled(const ConstPixels& from, PixelRect src, Pixels to, PixelRect dst, Tint tint,
                 bool blend, Flip flip) {
  PixelRect s, d;
  if (!Intersect(src, {0, 0, from.w, from.h}, &s) || dst.w <= 0 || dst.h <= 0 ||
      !Intersect(dst, {0, 0, to.w, to.h}, &d)) {
    return;
  }
  if (s.w == 1 && s.h == 1) {
    FillWithOneTexel(Row(from, s.y) + s.x, from.abgr, to, d, tint, blend);
    return;
  }
  const uint32_t step_x = (static_cast<uint32_t>(s.w) << 16) / static_cast<uint32_t>(dst.w);
  const uint32_t step_y = (static_cast<uint32_t>(s.h) << 16) / static_cast<uint32_t>(dst.h);
  const Layer layer(tint, blend, from.abgr, Rounding::kGeneral);
  uint32_t texels[kChunk];
  for (int y = d.y; y < d.y + d.h; ++y) {
    const auto row = static_cast<uint32_t>(flip.y ? dst.y + dst.h - 1 - y : y - dst.y);
    const uint32_t* line =
        Row(from, s.y + static_cast<int>((step_y / 2 + row * step_y) >> 16)) + s.x;
    uint32_t* out = Row(to, y);
    for (int x0 = d.x; x0 < d.x + d.w; x0 += kChunk) {
      const int n = std::min(kChunk, d.x + d.w - x0);
      for (int i = 0; i < n; ++i) {
        const int x = x0 + i;
        const auto col = static_cast<uint32_t>(flip.x ? dst.x + dst.w - 1 - x : x - dst.x);
        texels[i] = line[(step_x / 2 + col * step_x) >> 16];
      }
      layer.Lay(texels, out + x0, n);
    }
  }
}

void Blit_Affine(const ConstPixels& from, const AffineMap& map, Pixels to, PixelRect clip,
                 Tint tint, bool blend) {
  if (!Intersect(clip, {0, 0, to.w, to.h}, &clip)) return;
  const Layer layer(tint, blend, from.abgr, Rounding::kGeneral);
  uint32_t texels[kChunk];
  ForEachSpan(from, map, clip,
              [&](int y, int x0, int n, int64_t u, int64_t v, int64_t du, int64_t dv) {
                uint32_t* out = Row(to, y) + x0;
                for (int i0 = 0; i0 < n; i0 += kChunk) {
                  const int count = std::min(kChunk, n - i0);
                  for (int i = 0; i < count; ++i, u += du, v += dv) {
                    texels[i] = Row(from, static_cast<int>(v >> 32))[u >> 32];
                  }
                  layer.Lay(texels, out + i0, count);
                }
              });
}

void Blit_AffineGradient(const ConstPixels& from, const AffineMap& map, Pixels to, PixelRect clip,
                         const Tint corners[4], bool blend) {
  if (!Intersect(clip, {0, 0, to.w, to.h}, &clip)) return;
  const double uw = map.u1 - map.u0, vh = map.v1 - map.v0;
  if (!(uw > 0) || !(vh > 0)) return;
  // Along the first edge by a, then across to the far corner by b.
  auto channel = [](uint8_t c0, uint8_t c1, uint8_t c2, double a, double b) {
    return static_cast<uint8_t>(
        std::clamp(std::lround(c0 + (c1 - c0) * a + (c2 - c1) * b), 0L, 255L));
  };
  ForEachSpan(
      from, map, clip, [&](int y, int x0, int n, int64_t u, int64_t v, int64_t du, int64_t dv) {
        uint32_t* out = Row(to, y) + x0;
        for (int i = 0; i < n; ++i, u += du, v += dv) {
          const double s = (static_cast<double>(u) / kOne - map.u0) / uw;
          const double t = (static_cast<double>(v) / kOne - map.v0) / vh;
          // The triangle top-left, top-right, bottom-right when t <= s; else top-left,
          // bottom-right, bottom-left.
          const bool upper = t <= s;
          const Tint& c0 = corners[0];
          const Tint& c1 = upper ? corners[1] : corners[3];
          const Tint& c2 = corners[2];
          const double a = upper ? s : t, b = upper ? t : s;
          const Tint tint = {channel(c0.r, c1.r, c2.r, a, b), channel(c0.g, c1.g, c2.g, a, b),
                             channel(c0.b, c1.b, c2.b, a, b), channel(c0.a, c1.a, c2.a, a, b)};
          uint32_t texel = Row(from, static_cast<int>(v >> 32))[u >> 32];
          if (from.abgr) texel = SwapRedBlue(texel);
          out[i] = Over(texel, out[i], tint, blend);
        }
      });
}

}  // namespace rt
