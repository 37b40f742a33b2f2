#pragma once
// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty. Angles are degrees
// counter-clockwise as seen on screen, with y growing downward.

#include <cmath>
#include <numbers>

namespace rt {

struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  void Apply(double x, double y, double* ox, double* oy) const {
    *ox = a * x + c * y + tx;
    *oy = b * x + d * y + ty;
  }

  // This transform applied after `first`.
  Transform After(const Transform& first) const {
    Transform r;
    r.a = a * first.a + c * first.b;
    r.b = b * first.a + d * first.b;
    r.c = a * first.c + c * first.d;
    r.d = b * first.c + d * first.d;
    r.tx = a * first.tx + c * first.ty + tx;
    r.ty = b * first.tx + d * first.ty + ty;
    return r;
  }

  static Transform Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Transform Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Counter-clockwise on screen: a point to the right of the centre moves up.
  static Transform Rotate(double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs, -sn, sn, cs, 0, 0};
  }
  // Scale, then rotate, then move to (x, y): how sprites and text are placed.
  static Transform Place(double x, double y, double sx, double sy, double degrees) {
    if (degrees == 0) return {sx, 0, 0, sy, x, y};
    return Translate(x, y).After(Rotate(degrees).After(Scale(sx, sy)));
  }
};

}  // namespace rt
