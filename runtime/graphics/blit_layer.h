#pragma once
// How the CPU blitter lays texels over pixels: the per-pixel formulas of blit.h (tint, then
// premultiply below full alpha, then source over destination), SDL's own rounding for plain
// copies, their four-at-a-time SSE2 forms, and Layer, which lays a row of gathered texels
// down as one draw asks. Used by blit.cpp only; apart so that file holds the geometry.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "runtime/graphics/blit.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt::blit_layer {

// x / 255 rounded down, exact for every x up to 65534 (any product of two bytes).
constexpr uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// 0xAABBGGRR to 0xAARRGGBB.
constexpr uint32_t SwapRedBlue(uint32_t p) {
  return (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
}

// One texel tinted and laid over one pixel (the formula of blit.h).
inline uint32_t Over(uint32_t texel, uint32_t dst, Tint t, bool blend) {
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
inline uint32_t PlainOverArgb(uint32_t s, uint32_t d) {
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
inline uint32_t PlainOverAbgr(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  const uint32_t rb =
      ((d & 0xFF00FFu) + (((s & 0xFF00FFu) - (d & 0xFF00FFu)) * a >> 8)) & 0xFF00FFu;
  const uint32_t g = ((d & 0xFF00u) + (((s & 0xFF00u) - (d & 0xFF00u)) * a >> 8)) & 0xFF00u;
  const uint32_t da = a + ((d >> 24) * (a ^ 0xFF) >> 8);
  return rb | g | da << 24;
}

#if defined(__SSE2__)
inline __m128i Div255x8(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)),
                        8);
}

// SwapRedBlue for four packed texels.
inline __m128i SwapRedBlueFour(__m128i p) {
  const __m128i ag = _mm_and_si128(p, _mm_set1_epi32(static_cast<int>(0xFF00FF00u)));
  const __m128i r = _mm_and_si128(_mm_srli_epi32(p, 16), _mm_set1_epi32(0xFF));
  const __m128i b = _mm_and_si128(_mm_slli_epi32(p, 16), _mm_set1_epi32(0xFF0000));
  return _mm_or_si128(ag, _mm_or_si128(r, b));
}

// Each pixel's alpha in all four of its lanes.
inline __m128i SpreadAlpha(__m128i x) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF);
}

// Two pixels in 16-bit lanes (B, G, R, A each): tinted source over destination.
inline __m128i OverTwo(__m128i s, __m128i d, __m128i tint, __m128i alpha_lanes) {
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
inline __m128i PlainOverArgbTwo(__m128i s, __m128i d, __m128i alpha_lanes) {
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

  // The same for a long row (a blurred or copied frame, a background): untinted and fully
  // opaque, sixteen texels replace their pixels as they are, with one test for all sixteen.
  // Apart from Row, so the rows of small sprites, seldom opaque sixteen at a time, do not pay
  // for the test.
  void LongRow(const uint32_t* src, uint32_t* dst, int n) const {
    int i = 0;
#if defined(__SSE2__)
    if (untinted_ && !abgr_) {
      const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
      for (; i + 16 <= n; i += 16) {
        const auto* s = reinterpret_cast<const __m128i*>(src + i);
        const __m128i a = _mm_loadu_si128(s), b = _mm_loadu_si128(s + 1);
        const __m128i c = _mm_loadu_si128(s + 2), d = _mm_loadu_si128(s + 3);
        const __m128i all = _mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(all, opaque), opaque)) != 0xFFFF) {
          Row(src + i, dst + i, 16);
          continue;
        }
        auto* o = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(o, a);
        _mm_storeu_si128(o + 1, b);
        _mm_storeu_si128(o + 2, c);
        _mm_storeu_si128(o + 3, d);
      }
    }
#endif
    Row(src + i, dst + i, n - i);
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
inline void CopyRow(const uint32_t* src, uint32_t* dst, int n, Tint tint, bool abgr) {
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
      if (n >= 128) {
        blender.LongRow(texels, dst, n);
      } else {
        blender.Row(texels, dst, n);
      }
    } else {
      CopyRow(texels, dst, n, tint, abgr);
    }
  }
};

}  // namespace rt::blit_layer
