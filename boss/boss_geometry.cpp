/*
 * Converts between screen angles and vectors, negating y because it grows downward.
 */
#include "boss/boss_geometry.h"

#include <cmath>
#include <numbers>

namespace hm {

BossVector Boss_LengthDir(double length, double degrees) {
  double d = std::fmod(degrees, 360.0);
  // fmod keeps the sign of its input, so -90 becomes 270 here and still reaches the exact axis
  // case.
  if (d < 0) d += 360;
  if (d == 0) return {length, 0};
  if (d == 90) return {0, -length};
  if (d == 180) return {-length, 0};
  if (d == 270) return {0, length};
  const double r = d * std::numbers::pi / 180.0;
  return {std::cos(r) * length, -std::sin(r) * length};
}

double Boss_PointDirection(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return 0;
  double d = std::atan2(y1 - y2, x2 - x1) * 180.0 / std::numbers::pi;
  if (d < 0) d += 360;
  return d;
}

}  // namespace hm
