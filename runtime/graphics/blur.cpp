#include "runtime/graphics/blur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace rt {
namespace {

// Nine taps of a normalised Gaussian: the centre and four on each side.
constexpr std::array<double, 5> kTapWeight = {0.2270270270, 0.1945945946, 0.1216216216,
                                              0.0540540541, 0.0162162162};
// Fixed-point 1.0 of the weights. Eight bits keep a weighted sum of bytes within 16 bits, so
// the sums run in 16-bit lanes (eight or more at once on any SIMD unit); a blur needs no more
// precision than that.
constexpr int kOne = 1 << 8;

// The weights that are not 0 (far apart taps leave most pixels between them out), with their
// distance from the centre.
struct Kernel {
  double amount = -1;  // what it was made for
  int radius = 0;
  std::vector<int> offset;
  std::vector<uint16_t> weight;  // summing to kOne
  // Every two neighbouring weights sum to at most 128, so a pair of taps can be multiplied and
  // added in one step of signed-byte weights without saturating (255 * 128 < 32768).
  bool pairs_fit = false;
};

// The taps sit `amount` pixels apart; a tap between two pixels is shared between them, as
// linear filtering of a texture would. Made again only when the amount changes.
const Kernel& KernelFor(double amount) {
  static Kernel k;
  if (k.amount == amount) return k;
  k.amount = amount;
  k.radius = static_cast<int>(std::ceil(4 * amount));
  static std::vector<double> w;
  w.assign(static_cast<size_t>(2 * k.radius + 1), 0.0);
  for (int tap = -4; tap <= 4; ++tap) {
    const double pos = tap * amount + k.radius;
    const int lo = static_cast<int>(std::floor(pos));
    const double frac = pos - lo;
    const double tw = kTapWeight[static_cast<size_t>(std::abs(tap))];
    w[static_cast<size_t>(lo)] += tw * (1 - frac);
    if (frac > 0) w[static_cast<size_t>(lo + 1)] += tw * frac;
  }
  static std::vector<uint16_t> fixed;
  fixed.resize(w.size());
  int sum = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    fixed[i] = static_cast<uint16_t>(std::lround(w[i] * kOne));
    sum += fixed[i];
  }
  // Rounding goes to the centre, the largest weight, so the sum is exactly kOne.
  const auto centre = static_cast<size_t>(k.radius);
  fixed[centre] = static_cast<uint16_t>(fixed[centre] + kOne - sum);
  k.offset.clear();
  k.weight.clear();
  for (size_t i = 0; i < fixed.size(); ++i) {
    if (fixed[i] == 0) continue;
    k.offset.push_back(static_cast<int>(i) - k.radius);
    k.weight.push_back(fixed[i]);
  }
  k.pairs_fit = true;
  for (size_t i = 0; i < k.weight.size(); i += 2) {
    const int pair = k.weight[i] + (i + 1 < k.weight.size() ? k.weight[i + 1] : 0);
    k.pairs_fit = k.pairs_fit && pair <= 128;
  }
  return k;
}

// Sums weighted rows of bytes: channels never mix, so a pixel's four bytes can be treated as
// four independent samples and the sums run over plain bytes, 32 at a time: each group's sums
// stay in vector registers while every tap adds to them, then narrow to bytes. `rows[i]` is
// the source row for the i-th weight, already offset for the horizontal pass. Sums of whole
// numbers, so every version gives the same bytes.
void WeightedSumScalar(const uint8_t* const* rows, const Kernel& k, int j, int n, uint8_t* out) {
  for (; j < n; ++j) {
    unsigned sum = kOne / 2;  // rounding
    for (size_t i = 0; i < k.weight.size(); ++i) sum += k.weight[i] * rows[i][j];
    out[j] = static_cast<uint8_t>(sum >> 8);
  }
}

#if defined(__GNUC__) || defined(__clang__)
// The compiler's portable vectors: two 16-byte groups at a time on any SIMD unit.
using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Sums16 = uint16_t __attribute__((vector_size(32)));

void WeightedSumVector(const uint8_t* const* rows, const Kernel& k, int n, uint8_t* out) {
  int j = 0;
  for (; j + 32 <= n; j += 32) {
    Sums16 a0 = Sums16{} + static_cast<uint16_t>(kOne / 2), a1 = a0;
    for (size_t i = 0; i < k.weight.size(); ++i) {
      Bytes16 b0, b1;
      std::memcpy(&b0, rows[i] + j, sizeof b0);
      std::memcpy(&b1, rows[i] + j + 16, sizeof b1);
      a0 += __builtin_convertvector(b0, Sums16) * k.weight[i];
      a1 += __builtin_convertvector(b1, Sums16) * k.weight[i];
    }
    const Bytes16 r0 = __builtin_convertvector(a0 >> 8, Bytes16);
    const Bytes16 r1 = __builtin_convertvector(a1 >> 8, Bytes16);
    std::memcpy(out + j, &r0, sizeof r0);
    std::memcpy(out + j + 16, &r1, sizeof r1);
  }
  WeightedSumScalar(rows, k, j, n, out);
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define HM_BLUR_AVX2 1
__attribute__((target("avx2"))) void WeightedSumAvx2(const uint8_t* const* rows, const Kernel& k,
                                                     int n, uint8_t* out) {
  int j = 0;
  for (; j + 32 <= n; j += 32) {
    __m256i a0 = _mm256_set1_epi16(kOne / 2), a1 = a0;
    for (size_t i = 0; i < k.weight.size(); ++i) {
      const __m256i w = _mm256_set1_epi16(static_cast<short>(k.weight[i]));
      const auto* p = reinterpret_cast<const __m128i*>(rows[i] + j);
      a0 = _mm256_add_epi16(a0, _mm256_mullo_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128(p)), w));
      a1 =
          _mm256_add_epi16(a1, _mm256_mullo_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128(p + 1)), w));
    }
    // Packing works within each 128-bit half; the permutation puts the bytes back in order.
    const __m256i packed = _mm256_packus_epi16(_mm256_srli_epi16(a0, 8), _mm256_srli_epi16(a1, 8));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j),
                        _mm256_permute4x64_epi64(packed, 0xD8));
  }
  WeightedSumScalar(rows, k, j, n, out);
}
#endif

#if defined(HM_BLUR_AVX2)
// The same sums two taps at a time: the bytes of two rows interleaved, each pair multiplied by
// its two weights and added in one instruction. Unpacking and packing both stay within each
// 128-bit half, so the bytes come out in order. The same whole numbers, so the same bytes.
// The number of taps is fixed at compile time (at most nine: every amount up to one pixel,
// the beam's blur), so rows and weights stay in registers.
template <size_t kTaps>
__attribute__((target("avx2"))) void WeightedSumPairsAvx2(const uint8_t* const* rows,
                                                          const Kernel& k, int n, uint8_t* out) {
  constexpr size_t kPairs = (kTaps + 1) / 2;
  __m256i weights[kPairs];
  for (size_t p = 0; p < kPairs; ++p) {
    const int w = k.weight[2 * p] | (2 * p + 1 < kTaps ? k.weight[2 * p + 1] << 8 : 0);
    weights[p] = _mm256_set1_epi16(static_cast<short>(w));
  }
  // A copy the stores below cannot alias, so the row pointers stay in registers.
  const uint8_t* row[kTaps];
  for (size_t i = 0; i < kTaps; ++i) row[i] = rows[i];
  const __m256i zero = _mm256_setzero_si256();
  int j = 0;
  for (; j + 32 <= n; j += 32) {
    __m256i lo = _mm256_set1_epi16(kOne / 2), hi = lo;
#pragma GCC unroll 8
    for (size_t p = 0; p < kPairs; ++p) {
      const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row[2 * p] + j));
      const __m256i b =
          2 * p + 1 < kTaps
              ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row[2 * p + 1] + j))
              : zero;
      lo = _mm256_add_epi16(lo, _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a, b), weights[p]));
      hi = _mm256_add_epi16(hi, _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a, b), weights[p]));
    }
    const __m256i packed = _mm256_packus_epi16(_mm256_srli_epi16(lo, 8), _mm256_srli_epi16(hi, 8));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), packed);
  }
  WeightedSumScalar(rows, k, j, n, out);
}

// The paired sums for this kernel, or null when it has too many taps or too large weights.
using SumFunction = void (*)(const uint8_t* const*, const Kernel&, int, uint8_t*);
SumFunction PairedSumFor(const Kernel& k) {
  if (!k.pairs_fit) return nullptr;
  static constexpr SumFunction kByTaps[] = {
      nullptr,
      &WeightedSumPairsAvx2<1>,
      &WeightedSumPairsAvx2<2>,
      &WeightedSumPairsAvx2<3>,
      &WeightedSumPairsAvx2<4>,
      &WeightedSumPairsAvx2<5>,
      &WeightedSumPairsAvx2<6>,
      &WeightedSumPairsAvx2<7>,
      &WeightedSumPairsAvx2<8>,
      &WeightedSumPairsAvx2<9>,
  };
  const size_t taps = k.weight.size();
  return taps < std::size(kByTaps) ? kByTaps[taps] : nullptr;
}
#endif

void WeightedSum(const uint8_t* const* rows, const Kernel& k, int n, uint8_t* out) {
#if defined(HM_BLUR_AVX2)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) {
    if (const SumFunction paired = PairedSumFor(k)) return paired(rows, k, n, out);
  }
  if (avx2) return WeightedSumAvx2(rows, k, n, out);
#endif
#if defined(__GNUC__) || defined(__clang__)
  WeightedSumVector(rows, k, n, out);
#else
  WeightedSumScalar(rows, k, 0, n, out);
#endif
}

// Kept between calls: a blur runs every frame and should not allocate.
std::vector<const uint8_t*>& Rows() {
  static std::vector<const uint8_t*> rows;
  return rows;
}

void HorizontalRow(const uint32_t* src, int w, const Kernel& k, uint32_t* out) {
  const int r = k.radius;
  static std::vector<uint32_t> padded;
  padded.resize(static_cast<size_t>(w + 2 * r));
  std::fill(padded.begin(), padded.begin() + r, src[0]);
  std::memcpy(padded.data() + r, src, static_cast<size_t>(w) * 4);
  std::fill(padded.begin() + r + w, padded.end(), src[w - 1]);
  const auto* bytes = reinterpret_cast<const uint8_t*>(padded.data());
  std::vector<const uint8_t*>& rows = Rows();
  rows.resize(k.offset.size());
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = bytes + (k.offset[i] + r) * 4;
  WeightedSum(rows.data(), k, w * 4, reinterpret_cast<uint8_t*>(out));
}

void VerticalRow(const uint32_t* src, int w, int h, int y, const Kernel& k, uint32_t* out) {
  std::vector<const uint8_t*>& rows = Rows();
  rows.resize(k.offset.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i] = reinterpret_cast<const uint8_t*>(
        src + static_cast<size_t>(std::clamp(y + k.offset[i], 0, h - 1)) * w);
  }
  WeightedSum(rows.data(), k, w * 4, reinterpret_cast<uint8_t*>(out));
}

}  // namespace

void Blur_PassRow(const uint32_t* src, int w, int h, bool vertical, double amount, int y,
                  uint32_t* out) {
  if (w <= 0 || h <= 0 || y < 0 || y >= h) return;
  if (!(amount > 1e-6) || !std::isfinite(amount)) {
    std::memcpy(out, src + static_cast<size_t>(y) * w, static_cast<size_t>(w) * 4);
    return;
  }
  // Beyond this the taps miss most pixels anyway; it bounds the work per pixel.
  const Kernel& k = KernelFor(std::min(amount, 64.0));
  if (vertical) {
    VerticalRow(src, w, h, y, k, out);
  } else {
    HorizontalRow(src + static_cast<size_t>(y) * w, w, k, out);
  }
}

void Blur_Pass(const uint32_t* src, uint32_t* dst, int w, int h, bool vertical, double amount) {
  for (int y = 0; y < h; ++y) {
    Blur_PassRow(src, w, h, vertical, amount, y, dst + static_cast<size_t>(y) * w);
  }
}

}  // namespace rt
