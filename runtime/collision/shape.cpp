#include "runtime/collision/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/graphics/sprite.h"
#include "runtime/objects/instance.h"

namespace rt {
namespace {

double Dot(double ax, double ay, double bx, double by) { return ax * bx + ay * by; }

// Half the width of the shape's shadow on a unit axis.
double Radius(const Shape& s, double ax, double ay) {
  return s.hx * std::abs(Dot(s.ux, s.uy, ax, ay)) + s.hy * std::abs(Dot(s.vx, s.vy, ax, ay));
}

bool SeparatedOn(const Shape& a, const Shape& b, double ax, double ay) {
  const double distance = std::abs(Dot(b.cx - a.cx, b.cy - a.cy, ax, ay));
  return distance >= Radius(a, ax, ay) + Radius(b, ax, ay);
}

}  // namespace

double Shape::Left() const { return cx - Radius(*this, 1, 0); }
double Shape::Right() const { return cx + Radius(*this, 1, 0); }
double Shape::Top() const { return cy - Radius(*this, 0, 1); }
double Shape::Bottom() const { return cy + Radius(*this, 0, 1); }

bool Shape::Contains(double px, double py) const {
  const double du = Dot(px - cx, py - cy, ux, uy);
  const double dv = Dot(px - cx, py - cy, vx, vy);
  return du >= -hx && du < hx && dv >= -hy && dv < hy;
}

bool Shape::Overlaps(const Shape& o) const {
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
    if (d == 0) {
      if (p0[axis] < -half[axis] || p0[axis] >= half[axis]) return false;
      continue;
    }
    double ta = (-half[axis] - p0[axis]) / d;
    double tb = (half[axis] - p0[axis]) / d;
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

bool Shape_OfInstanceAt(const Instance& inst, double x, double y, Shape* out) {
  const Sprite* s = Sprite_Get(inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index);
  if (!s || inst.image_xscale == 0 || inst.image_yscale == 0) return false;
  const double left = (s->bbox_left - s->xorigin) * inst.image_xscale;
  const double right = (s->bbox_right + 1 - s->xorigin) * inst.image_xscale;
  const double top = (s->bbox_top - s->yorigin) * inst.image_yscale;
  const double bottom = (s->bbox_bottom + 1 - s->yorigin) * inst.image_yscale;
  const double a = inst.image_angle * std::numbers::pi / 180.0;
  const double c = std::cos(a), sn = std::sin(a);
  // Counter-clockwise on screen with y pointing down.
  out->ux = c;
  out->uy = -sn;
  out->vx = sn;
  out->vy = c;
  const double mx = (left + right) / 2, my = (top + bottom) / 2;
  out->cx = x + mx * out->ux + my * out->vx;
  out->cy = y + mx * out->uy + my * out->vy;
  out->hx = std::abs(right - left) / 2;
  out->hy = std::abs(bottom - top) / 2;
  return out->hx > 0 && out->hy > 0;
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
  return s;
}

}  // namespace rt
