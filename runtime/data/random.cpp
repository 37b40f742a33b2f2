#include "runtime/data/random.h"

#include <cmath>
#include <random>

namespace rt {
namespace {

struct RandomState {
  std::mt19937 engine{0u};
  uint32_t seed = 0;
};

RandomState& State() {
  static RandomState state;
  return state;
}

// A uniform draw in [0, span) for 1 <= span <= 2^32: rejecting the top partial block of the
// 32-bit range keeps every result equally likely.
uint64_t Below(uint64_t span) {
  constexpr uint64_t kRange = uint64_t{1} << 32;
  if (span >= kRange) return Random_Next();
  const uint64_t limit = kRange - kRange % span;
  uint64_t draw = Random_Next();
  while (draw >= limit) draw = Random_Next();
  return draw % span;
}

}  // namespace

void Random_SetSeed(uint32_t seed) {
  RandomState& s = State();
  s.seed = seed;
  s.engine.seed(seed);
}

uint32_t Random_GetSeed() { return State().seed; }

uint32_t Random_Randomize() {
  std::random_device device;
  const uint32_t seed = device();
  Random_SetSeed(seed);
  return seed;
}

uint32_t Random_Next() { return static_cast<uint32_t>(State().engine()); }

double Random_Real(double n) {
  // 27 + 26 bits from two draws give a uniform multiple of 2^-53 in [0, 1).
  const uint64_t high = Random_Next() >> 5;
  const uint64_t low = Random_Next() >> 6;
  const double unit = static_cast<double>((high << 26) | low) * 0x1p-53;
  const double result = unit * n;
  // Rounding of the product can reach n itself; the range stays open at that end.
  return result == n && n != 0 ? std::nextafter(n, 0.0) : result;
}

int Random_Int(int n) { return Random_RangeInt(0, n); }

double Random_RangeReal(double a, double b) {
  const double result = a + Random_Real(b - a);
  return result == b && a != b ? std::nextafter(b, a) : result;
}

int Random_RangeInt(int a, int b) {
  const int64_t low = a < b ? a : b;
  const int64_t high = a < b ? b : a;
  return static_cast<int>(low + static_cast<int64_t>(Below(static_cast<uint64_t>(high - low) + 1)));
}

size_t Random_Index(size_t count) {
  if (count <= 1) return 0;
  return static_cast<size_t>(Below(count));
}

}  // namespace rt
