#pragma once
// The part of each instance's collision shape that does not depend on where it stands: axes,
// extents, bounds and the centre's offset from the origin. The sub-stepping soul and hundreds
// of bullets ask for shapes many times a frame while these rarely change, and building one
// costs a sine and a cosine. Each entry keeps the inputs it was made from (the mask's box and
// origin, scale and angle) and is rebuilt on the first query after any of them changes;
// the position is applied per query, so a moved instance is seen where it is now.
// Entries of instances that are gone are dropped as the table grows.

#include <cstddef>

#include "runtime/collision/shape.h"

namespace rt {

struct LocalShape {
  Shape shape;  // centred on the origin
  // The box's offset from the origin along each of its axes, kept apart and summed left to
  // right, so that a centre is the same to the bit as one worked out from scratch.
  double ox_u = 0, ox_v = 0, oy_u = 0, oy_v = 0;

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

// Null when the instance has no mask (no sprite, a zero scale or an empty box). The pointer
// is good until the next call.
const LocalShape* ShapeCache_Get(const Instance& inst);
// Instances with an entry, live or not yet dropped.
size_t ShapeCache_Size();

}  // namespace rt
