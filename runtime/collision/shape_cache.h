#pragma once
// The part of each instance's collision shape that does not depend on where it stands: axes,
// extents, bounds and the centre's offset from the origin. The sub-stepping soul and hundreds
// of bullets ask for shapes many times a frame while these rarely change, and building one
// costs a sine and a cosine. Each entry keeps the inputs it was made from (the mask's box and
// origin, scale and angle) and is rebuilt on the first query after any of them changes;
// the position is applied per query, so a moved instance is seen where it is now.
// Entries of instances that are gone are dropped as the table grows.

#include <cstddef>
#include <span>

#include "runtime/collision/shape.h"

namespace rt {

struct LocalShape {
  // The box's offset from the origin along each of its axes, kept apart and summed left to
  // right, so that a centre is the same to the bit as one worked out from scratch. Before the
  // shape: with its bounds, the offsets are all a query reads of most candidates.
  double ox_u = 0, ox_v = 0, oy_u = 0, oy_v = 0;
  Shape shape;  // centred on the origin

  // The centre with the instance's origin at (x, y).
  double CentreX(double x) const { return x + ox_u + ox_v; }
  double CentreY(double y) const { return y + oy_u + oy_v; }
  Shape CentredAt(double cx, double cy) const {
    Shape s = shape;
    s.cx = cx;
    s.cy = cy;
    return s;
  }
};

// What a query reads of most candidates: the centre's offset from the origin and the bounds'
// half extents, rounded outward by far more than the rounding of the offsets' sum (in rooms
// smaller than a million pixels), so a candidate these put clear of a region by
// kLooseBoundsSlack is clear of it by the exact shape as well.
struct LooseBounds {
  double ox = 0, oy = 0;
  float bx = 0, by = 0;
};
constexpr double kLooseBoundsSlack = 2e-6;

struct CachedShape {
  const LooseBounds* bounds = nullptr;  // null when the instance has no mask
  const LocalShape* local = nullptr;
};

// The instance's shape, built anew when its inputs changed. Both pointers are good until the
// next call; no mask (no sprite, a zero scale or an empty box) gives none.
CachedShape ShapeCache_Find(const Instance& inst);
inline const LocalShape* ShapeCache_Get(const Instance& inst) {
  return ShapeCache_Find(inst).local;
}
// The first live instance of `list`, other than `except`, whose loose bounds reach within
// kLooseBoundsSlack of `region`'s and whose exact shape, placed where the instance stands,
// passes `test`. One loop over thousands of candidates, most of them turned away by their
// bounds alone: it lives beside the table, so each candidate costs no call. `list` must not
// change while the query runs (a query creates and destroys nothing).
using ShapeTest = bool (*)(const Shape& shape, const void* context);
Instance* ShapeCache_FirstNear(std::span<Instance* const> list, const Instance* except,
                               const Shape& region, ShapeTest test, const void* context);
// Instances with an entry, live or not yet dropped.
size_t ShapeCache_Size();

}  // namespace rt
