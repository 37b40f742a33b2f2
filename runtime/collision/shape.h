#pragma once
// The collision shape of an instance: its mask's box (the sprite's bounding box unless a mask
// sprite is set), scaled and rotated about the instance's position. Boxes are half-open: two
// boxes that only share an edge do not overlap, as neighbouring pixels do not.

namespace rt {

class Instance;

struct Shape {
  double cx = 0, cy = 0;  // centre
  double ux = 1, uy = 0;  // unit axis of the box's local x
  double vx = 0, vy = 1;  // unit axis of the box's local y
  double hx = 0, hy = 0;  // half extents along u and v

  // Axis-aligned bounds.
  double Left() const;
  double Right() const;
  double Top() const;
  double Bottom() const;
  bool Contains(double px, double py) const;
  bool Overlaps(const Shape& other) const;
  bool TouchesSegment(double x1, double y1, double x2, double y2) const;
};

// The shape of `inst` as if it stood at (x, y). False when it has no mask (no sprite, or a
// zero scale), in which case it collides with nothing.
bool Shape_OfInstanceAt(const Instance& inst, double x, double y, Shape* out);
bool Shape_OfInstance(const Instance& inst, Shape* out);
// An axis-aligned rectangle between two corners (in any order).
Shape Shape_Rectangle(double x1, double y1, double x2, double y2);

}  // namespace rt
