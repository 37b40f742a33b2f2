#pragma once
// The collision shape of an instance: its mask's box (the sprite's bounding box unless a mask
// sprite is set), scaled and rotated about the instance's position. Boxes are half-open: two
// boxes that only share an edge do not overlap, as neighbouring pixels do not.

namespace rt {

class Instance;

struct Shape {
  // Half extents of the axis-aligned bounds (FitBounds sets them); first, as a query reads
  // them before anything else.
  double bx = 0, by = 0;
  double cx = 0, cy = 0;  // centre
  double ux = 1, uy = 0;  // unit axis of the box's local x
  double vx = 0, vy = 1;  // unit axis of the box's local y
  double hx = 0, hy = 0;  // half extents along u and v

  // Sets bx and by from the axes and extents; a shape filled by hand calls it last.
  void FitBounds();
  // Axis-aligned bounds.
  double Left() const;
  double Right() const;
  double Top() const;
  double Bottom() const;
  bool Contains(double px, double py) const;
  bool Overlaps(const Shape& other) const;
  // Whether bounds of half extents (obx, oby) about (ocx, ocy) lie clear of this shape's by
  // more than rounding could account for; the shapes inside then cannot overlap.
  bool BoundsApart(double ocx, double ocy, double obx, double oby) const {
    // Far above the rounding error of coordinates in a room, far below a pixel. Two boxes
    // whose bounds are this far apart are apart by at least 0.7 of it on one of their axes.
    constexpr double kBoundsSlack = 1e-6;
    const double dx = ocx - cx, dy = ocy - cy;
    return (dx < 0 ? -dx : dx) > bx + obx + kBoundsSlack ||
           (dy < 0 ? -dy : dy) > by + oby + kBoundsSlack;
  }
  bool TouchesSegment(double x1, double y1, double x2, double y2) const;
};

// The shape of `inst` as if it stood at (x, y). False when it has no mask (no sprite, or a
// zero scale), in which case it collides with nothing. The part that does not depend on the
// position is built once per instance and reused while its inputs stay the same
// (shape_cache.h), so many queries a frame cost little and a change is seen at once.
bool Shape_OfInstanceAt(const Instance& inst, double x, double y, Shape* out);
bool Shape_OfInstance(const Instance& inst, Shape* out);
// An axis-aligned rectangle between two corners (in any order).
Shape Shape_Rectangle(double x1, double y1, double x2, double y2);

}  // namespace rt
