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
constexpr int kOne = 1 << 16;  // fixed-point 1.0 of the weights

struct Kernel {
  int radius = 0;
  std::vector<uint32_t> weight;  // 2 * radius + 1 entries, summing to kOne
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
  uint32_t sum = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    k.weight[i] = static_cast<uint32_t>(std::lround(w[i] * kOne));
    sum += k.weight[i];
  }
  k.weight[static_cast<size_t>(k.radius)] += kOne - sum;  // rounding goes to the centre
  return k;
}

// Two channels of a pixel spread into the 32-bit halves of a 64-bit lane, so one multiply
// weighs both; a sum of weights of at most kOne keeps each half below 2^24.
inline uint64_t SpreadEven(uint32_t p) {
  return (p & 0xFFu) | (static_cast<uint64_t>(p & 0xFF0000u) << 16);
}
inline uint64_t SpreadOdd(uint32_t p) {
  return ((p >> 8) & 0xFFu) | (static_cast<uint64_t>(p & 0xFF000000u) << 8);
}
inline uint32_t Pack(uint64_t even, uint64_t odd) {
  constexpr uint64_t kHalf = (1ull << 15) | (1ull << 47);  // rounding
  even = (even + kHalf) >> 16;
  odd = (odd + kHalf) >> 16;
  return static_cast<uint32_t>((even & 0xFF) | ((even >> 32 & 0xFF) << 16) | ((odd & 0xFF) << 8) |
                               ((odd >> 32 & 0xFF) << 24));
}

void Horizontal(const uint32_t* src, uint32_t* dst, int w, int h, const Kernel& k) {
  const int r = k.radius;
  // Kept between calls: a blur runs every frame and should not allocate.
  static std::vector<uint64_t> even, odd;
  even.resize(static_cast<size_t>(w + 2 * r));
  odd.resize(even.size());
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = src + static_cast<size_t>(y) * w;
    for (int x = -r; x < w + r; ++x) {
      const uint32_t p = row[std::clamp(x, 0, w - 1)];
      even[static_cast<size_t>(x + r)] = SpreadEven(p);
      odd[static_cast<size_t>(x + r)] = SpreadOdd(p);
    }
    uint32_t* out = dst + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      uint64_t e = 0, o = 0;
      for (int i = 0; i <= 2 * r; ++i) {
        const uint64_t wt = k.weight[static_cast<size_t>(i)];
        e += wt * even[static_cast<size_t>(x + i)];
        o += wt * odd[static_cast<size_t>(x + i)];
      }
      out[x] = Pack(e, o);
    }
  }
}

void Vertical(const uint32_t* src, uint32_t* dst, int w, int h, const Kernel& k) {
  const int r = k.radius;
  static std::vector<uint64_t> even, odd;
  even.resize(static_cast<size_t>(w));
  odd.resize(even.size());
  for (int y = 0; y < h; ++y) {
    std::fill(even.begin(), even.end(), 0);
    std::fill(odd.begin(), odd.end(), 0);
    for (int i = -r; i <= r; ++i) {
      const uint64_t wt = k.weight[static_cast<size_t>(i + r)];
      if (wt == 0) continue;
      const uint32_t* row = src + static_cast<size_t>(std::clamp(y + i, 0, h - 1)) * w;
      for (int x = 0; x < w; ++x) {
        even[static_cast<size_t>(x)] += wt * SpreadEven(row[x]);
        odd[static_cast<size_t>(x)] += wt * SpreadOdd(row[x]);
      }
    }
    uint32_t* out = dst + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x)
      out[x] = Pack(even[static_cast<size_t>(x)], odd[static_cast<size_t>(x)]);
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
