#include "runtime/graphics/blur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace rt {
namespace {

// Nine taps of a normalised Gaussian: the centre and four on each side.
constexpr std::array<double, 5> kTapWeight = {0.2270270270, 0.1945945946, 0.1216216216,
                                              0.0540540541, 0.0162162162};
// Fixed-point 1.0 of the weights. Eight bits keep a weighted sum of bytes within 16 bits, so
// the sums run in 16-bit lanes (eight or more at once on any SIMD unit); a blur needs no more
// precision than that.
constexpr int kOne = 1 << 8;

struct Kernel {
  int radius = 0;
  std::vector<uint16_t> weight;  // 2 * radius + 1 entries, summing to kOne
};

// The taps sit `amount` pixels apart; a tap between two pixels is shared between them, as
// linear filtering of a texture would.
const Kernel& MakeKernel(double amount) {
  static Kernel k;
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
  k.weight.resize(w.size());
  int sum = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    k.weight[i] = static_cast<uint16_t>(std::lround(w[i] * kOne));
    sum += k.weight[i];
  }
  // Rounding goes to the centre, the largest weight, so the sum is exactly kOne.
  k.weight[static_cast<size_t>(k.radius)] =
      static_cast<uint16_t>(k.weight[static_cast<size_t>(k.radius)] + kOne - sum);
  return k;
}

// Sums weighted rows of bytes: channels never mix, so a pixel's four bytes can be treated as
// four independent samples and the loop runs over plain bytes, which compilers vectorise.
// `rows[i]` is the source row for kernel tap i, already offset for the horizontal pass.
#if defined(__GNUC__) && !defined(__clang__)
// GCC's -O2 cost model leaves this loop scalar; it is the whole cost of a blur.
__attribute__((optimize("O3")))
#endif
void WeightedSum(const uint8_t* const* rows, const Kernel& k, int n, uint8_t* out) {
  static std::vector<uint16_t> acc;
  acc.assign(static_cast<size_t>(n), kOne / 2);  // rounding
  for (size_t i = 0; i < k.weight.size(); ++i) {
    const uint16_t wt = k.weight[i];
    if (wt == 0) continue;
    // Bytes may alias anything; promising they do not here lets the loop be vectorised.
    const uint8_t* __restrict row = rows[i];
    uint16_t* __restrict a = acc.data();
    for (int j = 0; j < n; ++j) a[j] = static_cast<uint16_t>(a[j] + wt * row[j]);
  }
  for (int j = 0; j < n; ++j) out[j] = static_cast<uint8_t>(acc[static_cast<size_t>(j)] >> 8);
}

void Horizontal(const uint32_t* src, uint32_t* dst, int w, int h, const Kernel& k) {
  const int r = k.radius;
  // Kept between calls: a blur runs every frame and should not allocate.
  static std::vector<uint32_t> padded;
  static std::vector<const uint8_t*> rows;
  padded.resize(static_cast<size_t>(w + 2 * r));
  rows.resize(k.weight.size());
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = src + static_cast<size_t>(y) * w;
    for (int x = -r; x < w + r; ++x)
      padded[static_cast<size_t>(x + r)] = row[std::clamp(x, 0, w - 1)];
    const auto* bytes = reinterpret_cast<const uint8_t*>(padded.data());
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = bytes + i * 4;
    WeightedSum(rows.data(), k, w * 4,
                reinterpret_cast<uint8_t*>(dst + static_cast<size_t>(y) * w));
  }
}

void Vertical(const uint32_t* src, uint32_t* dst, int w, int h, const Kernel& k) {
  const int r = k.radius;
  static std::vector<const uint8_t*> rows;
  rows.resize(k.weight.size());
  for (int y = 0; y < h; ++y) {
    for (int i = -r; i <= r; ++i) {
      rows[static_cast<size_t>(i + r)] = reinterpret_cast<const uint8_t*>(
          src + static_cast<size_t>(std::clamp(y + i, 0, h - 1)) * w);
    }
    WeightedSum(rows.data(), k, w * 4,
                reinterpret_cast<uint8_t*>(dst + static_cast<size_t>(y) * w));
  }
}

}  // namespace

void Blur_Pass(const uint32_t* src, uint32_t* dst, int w, int h, bool vertical, double amount) {
  if (w <= 0 || h <= 0) return;
  if (!(amount > 1e-6) || !std::isfinite(amount)) {
    std::memcpy(dst, src, static_cast<size_t>(w) * h * 4);
    return;
  }
  // Beyond this the taps miss most pixels anyway; it bounds the work per pixel.
  amount = std::min(amount, 64.0);
  const Kernel& k = MakeKernel(amount);
  if (vertical) {
    Vertical(src, dst, w, h, k);
  } else {
    Horizontal(src, dst, w, h, k);
  }
}

}  // namespace rt
