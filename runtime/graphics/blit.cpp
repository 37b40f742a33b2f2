#include "runtime/graphics/blit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {
namespace {

// x / 255 rounded down, exact for every x up to 65534 (any product of two bytes).
constexpr uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// 0xAABBGGRR to 0xAARRGGBB.
constexpr uint32_t SwapRedBlue(uint32_t p) {
  return (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
}

// One texel tinted and laid over one pixel (the formula of blit.h).
uint32_t Over(uint32_t texel, uint32_t dst, Tint t, bool blend) {
  uint32_t a = Div255((texel >> 24) * t.a);
  uint32_t r = Div255(((texel >> 16) & 0xFF) * t.r);
  uint32_t g = Div255(((texel >> 8) & 0xFF) * t.g);
  uint32_t b = Div255((texel & 0xFF) * t.b);
  if (!blend) return a << 24 | r << 16 | g << 8 | b;
  if (a == 0) return dst;
  if (a < 255) {
    r = Div255(r * a);
    g = Div255(g * a);
    b = Div255(b * a);
  }
  const uint32_t keep = 255 - a;
  a += Div255(keep * (dst >> 24));
  r += Div255(keep * ((dst >> 16) & 0xFF));
  g += Div255(keep * ((dst >> 8) & 0xFF));
  b += Div255(keep * (dst & 0xFF));
  return a << 24 | r << 16 | g << 8 | b;
}

// SDL's own rounding for a plain (untinted, unscaled) copy of a half-transparent texel, which
// differs by the source's channel order. From a 0xAARRGGBB image: each channel is
// s * a / 256 + d * (255 - a) / 256 (alpha: s * 255 / 256 + ...), capped at 255.
uint32_t PlainOverArgb(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t m = shift == 24 ? 255 : a;
    const uint32_t v = (((s >> shift) & 0xFF) * m >> 8) + (((d >> shift) & 0xFF) * (255 - a) >> 8);
    out |= std::min(v, 255u) << shift;
  }
  return out;
}

// From a 0xAABBGGRR image (given here turned to 0xAARRGGBB): d + (s - d) * a / 256, worked on
// red and blue packed in one word, so a borrow from blue can reach red, as in SDL.
uint32_t PlainOverAbgr(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  const uint32_t rb =
      ((d & 0xFF00FFu) + (((s & 0xFF00FFu) - (d & 0xFF00FFu)) * a >> 8)) & 0xFF00FFu;
  const uint32_t g = ((d & 0xFF00u) + (((s & 0xFF00u) - (d & 0xFF00u)) * a >> 8)) & 0xFF00u;
  const uint32_t da = a + ((d >> 24) * (a ^ 0xFF) >> 8);
  return rb | g | da << 24;
}

#if defined(__SSE2__)
__m128i Div255x8(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)),
                        8);
}

// SwapRedBlue for four packed texels.
__m128i SwapRedBlueFour(__m128i p) {
  const __m128i ag = _mm_and_si128(p, _mm_set1_epi32(static_cast<int>(0xFF00FF00u)));
  const __m128i r = _mm_and_si128(_mm_srli_epi32(p, 16), _mm_set1_epi32(0xFF));
  const __m128i b = _mm_and_si128(_mm_slli_epi32(p, 16), _mm_set1_epi32(0xFF0000));
  return _mm_or_si128(ag, _mm_or_si128(r, b));
}

// Each pixel's alpha in all four of its lanes.
__m128i SpreadAlpha(__m128i x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF); }

// Two pixels in 16-bit lanes (B, G, R, A each): tinted source over destination.
__m128i OverTwo(__m128i s, __m128i d, __m128i tint, __m128i alpha_lanes) {
  s = Div255x8(_mm_mullo_epi16(s, tint));
  const __m128i a = SpreadAlpha(s);
  // Premultiplying by an alpha of 255 changes nothing, so it needs no test; the alpha lane
  // itself keeps the tinted alpha.
  const __m128i pre = Div255x8(_mm_mullo_epi16(s, a));
  s = _mm_or_si128(_mm_and_si128(alpha_lanes, s), _mm_andnot_si128(alpha_lanes, pre));
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return _mm_add_epi16(s, Div255x8(_mm_mullo_epi16(d, keep)));
}

// PlainOverArgb for two pixels; a texel of alpha 0 leaves its pixel and one of 255 replaces it.
__m128i PlainOverArgbTwo(__m128i s, __m128i d, __m128i alpha_lanes) {
  const __m128i a = SpreadAlpha(s);
  const __m128i full = _mm_set1_epi16(255);
  const __m128i m = _mm_or_si128(a, _mm_and_si128(alpha_lanes, full));
  const __m128i mixed =
      _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, m), 8),
                    _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8));
  const __m128i clear = _mm_cmpeq_epi16(a, _mm_setzero_si128());
  const __m128i opaque = _mm_cmpeq_epi16(a, full);
  const __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, mixed));
  return _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, kept));
}
#endif

// Which rounding a blend of half-transparent texels follows.
enum class Rounding {
  kGeneral,  // the formula of blit.h: SDL's tinted, scaled and triangle paths
  kPlain,    // SDL's plain copy (PlainOverArgb, PlainOverAbgr)
};

// Lays texels over consecutive pixels, four at a time where it can.
class Blender {
 public:
  Blender(Tint t, bool abgr, Rounding rounding)
      : tint_(t), untinted_(t.IsNone()), abgr_(abgr), plain_(rounding == Rounding::kPlain) {
#if defined(__SSE2__)
    tint_lanes_ = _mm_setr_epi16(t.b, t.g, t.r, t.a, t.b, t.g, t.r, t.a);
    alpha_lanes_ = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
#endif
  }

  // `n` texels over `n` consecutive pixels.
  void Row(const uint32_t* src, uint32_t* dst, int n) const {
    int i = 0;
    for (; i + 4 <= n; i += 4) Four(src + i, dst + i);
    for (; i < n; ++i) One(src[i], dst + i);
  }

 private:
  uint32_t Argb(uint32_t p) const { return abgr_ ? SwapRedBlue(p) : p; }

  void Four(const uint32_t* src, uint32_t* dst) const {
#if defined(__SSE2__)
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    // One bit per texel: its alpha is 0, and its alpha is 255.
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const int clear =
        _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())));
    if (clear == 0xF) return;  // all transparent: nothing to lay over
    const int opaque =
        _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(0xFF))));
    if (untinted_ && opaque == 0xF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), abgr_ ? SwapRedBlueFour(s) : s);
      return;
    }
    if (plain_ && abgr_) {
      for (int i = 0; i < 4; ++i) One(src[i], dst + i);
      return;
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    const __m128i s_lo = Lanes(_mm_unpacklo_epi8(s, zero)), d_lo = _mm_unpacklo_epi8(d, zero);
    const __m128i s_hi = Lanes(_mm_unpackhi_epi8(s, zero)), d_hi = _mm_unpackhi_epi8(d, zero);
    const __m128i lo = plain_ ? PlainOverArgbTwo(s_lo, d_lo, alpha_lanes_)
                              : OverTwo(s_lo, d_lo, tint_lanes_, alpha_lanes_);
    const __m128i hi = plain_ ? PlainOverArgbTwo(s_hi, d_hi, alpha_lanes_)
                              : OverTwo(s_hi, d_hi, tint_lanes_, alpha_lanes_);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(lo, hi));
#else
    for (int i = 0; i < 4; ++i) One(src[i], dst + i);
#endif
  }

  void One(uint32_t src, uint32_t* dst) const {
    const uint32_t a = src >> 24;
    if (a == 0) return;
    src = Argb(src);
    if (untinted_ && a == 0xFF) {
      *dst = src;
    } else if (!plain_) {
      *dst = Over(src, *dst, tint_, true);
    } else {
      *dst = abgr_ ? PlainOverAbgr(src, *dst) : PlainOverArgb(src, *dst);
    }
  }

#if defined(__SSE2__)
  // Two texels in 16-bit lanes, put in the order B, G, R, A of the destination.
  __m128i Lanes(__m128i texels) const {
    if (!abgr_) return texels;
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(texels, 0xC6), 0xC6);
  }
#endif

  Tint tint_;
  bool untinted_;
  bool abgr_;
  bool plain_;  // only ever untinted
#if defined(__SSE2__)
  __m128i tint_lanes_, alpha_lanes_;
#endif
};

// Texels written as they are (tinted, not blended).
void CopyRow(const uint32_t* src, uint32_t* dst, int n, Tint tint, bool abgr) {
  if (tint.IsNone() && !abgr) {
    std::memcpy(dst, src, static_cast<size_t>(n) * 4);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const uint32_t p = abgr ? SwapRedBlue(src[i]) : src[i];
    dst[i] = tint.IsNone() ? p : Over(p, 0, tint, false);
  }
}

// How one draw lays its texels down.
struct Layer {
  Blender blender;
  Tint tint;
  bool blend, abgr;

  Layer(Tint t, bool b, bool from_abgr, Rounding rounding)
      : blender(t, from_abgr, rounding), tint(t), blend(b), abgr(from_abgr) {}

  void Lay(const uint32_t* texels, uint32_t* dst, int n) const {
    if (blend) {
      blender.Row(texels, dst, n);
    } else {
      CopyRow(texels, dst, n, tint, abgr);
    }
  }
};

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
