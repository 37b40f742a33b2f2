/*
 * Tests rotated boxes against points, segments and each other by projecting onto the boxes' own
 * axes. An instance's box comes from the shape cache in local form and is then placed at the
 * position asked for; a plain rectangle is built here. Both carry axis-aligned bounds, which
 * Overlaps checks before the costlier projections.
 */
#include "runtime/collision/shape.h"

#include <algorithm>
#include <cmath>

#include "runtime/collision/shape_cache.h"
#include "runtime/objects/instance.h"

namespace rt {
namespace {

double Dot(double ax, double ay, double bx, double by) { return ax * bx + ay * by; }

// Half the width of the shape's shadow on a unit axis.
double Radius(const Shape& s, double ax, double ay) {
  // With hx 3 and hy 4 turned by 90 degrees, the radius on the x axis is 3 * 0 + 4 * 1 = 4.
  return s.hx * std::abs(Dot(s.ux, s.uy, ax, ay)) + s.hy * std::abs(Dot(s.vx, s.vy, ax, ay));
}

bool SeparatedOn(const Shape& a, const Shape& b, double ax, double ay) {
  const double distance = std::abs(Dot(b.cx - a.cx, b.cy - a.cy, ax, ay));
  // Equality counts as separated: centres 10 apart with radii of 5 each only touch.
  return distance >= Radius(a, ax, ay) + Radius(b, ax, ay);
}

}  // namespace

void Shape::FitBounds() {
  bx = Radius(*this, 1, 0);
  by = Radius(*this, 0, 1);
}

double Shape::Left() const { return cx - bx; }
double Shape::Right() const { return cx + bx; }
double Shape::Top() const { return cy - by; }
double Shape::Bottom() const { return cy + by; }

bool Shape::Contains(double px, double py) const {
  const double du = Dot(px - cx, py - cy, ux, uy);
  const double dv = Dot(px - cx, py - cy, vx, vy);
  // Half-open: with hx 5, du of -5 is inside and 5 is outside.
  return du >= -hx && du < hx && dv >= -hy && dv < hy;
}

bool Shape::Overlaps(const Shape& o) const {
  // The exact test would find a separating axis for shapes whose bounds are apart, so the
  // cheap test first never changes the answer.
  if (BoundsApart(o.cx, o.cy, o.bx, o.by)) return false;
  return !SeparatedOn(*this, o, ux, uy) && !SeparatedOn(*this, o, vx, vy) &&
         !SeparatedOn(*this, o, o.ux, o.uy) && !SeparatedOn(*this, o, o.vx, o.vy);
}

bool Shape::TouchesSegment(double x1, double y1, double x2, double y2) const {
  // Into the box's own frame, then clip the segment against [-h, h] on both axes.
  const double p0[2] = {Dot(x1 - cx, y1 - cy, ux, uy), Dot(x1 - cx, y1 - cy, vx, vy)};
  const double p1[2] = {Dot(x2 - cx, y2 - cy, ux, uy), Dot(x2 - cx, y2 - cy, vx, vy)};
  const double half[2] = {hx, hy};
  double t0 = 0, t1 = 1;
  for (int axis = 0; axis < 2; ++axis) {
    const double d = p1[axis] - p0[axis];
    // Parallel to these sides, so there is nothing to divide by: the segment is either within the
    // range throughout or misses.
    if (d == 0) {
      if (p0[axis] < -half[axis] || p0[axis] >= half[axis]) return false;
      continue;
    }
    // From -10 to 10 against a half extent of 5, d is 20 and the segment is inside from t 0.25 to
    // 0.75.
    double ta = (-half[axis] - p0[axis]) / d;
    double tb = (half[axis] - p0[axis]) / d;
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    // The inside stretches of both axes must share some t; a single common point still counts as
    // touching.
    if (t0 > t1) return false;
  }
  return true;
}

bool Shape_OfInstanceAt(const Instance& inst, double x, double y, Shape* out) {
  const LocalShape* local = ShapeCache_Get(inst);
  // `out` is left untouched here.
  if (!local) return false;
  *out = local->CentredAt(local->CentreX(x), local->CentreY(y));
  return true;
}

bool Shape_OfInstance(const Instance& inst, Shape* out) {
  return Shape_OfInstanceAt(inst, inst.x, inst.y, out);
}

Shape Shape_Rectangle(double x1, double y1, double x2, double y2) {
  Shape s;
  s.cx = (x1 + x2) / 2;
  s.cy = (y1 + y2) / 2;
  s.hx = std::abs(x2 - x1) / 2;
  s.hy = std::abs(y2 - y1) / 2;
  s.FitBounds();
  return s;
}

}  // namespace rt
