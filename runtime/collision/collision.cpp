#include "runtime/collision/collision.h"

#include "runtime/collision/shape.h"
#include "runtime/collision/shape_cache.h"
#include "runtime/objects/instances.h"

namespace rt {
namespace {

// The first instance of the selector (other than `except`) whose shape passes `test`. When
// the test is an overlap with `region`, instances whose bounds lie clear of the region's are
// passed over before their shape is placed: most of them, in a soul's sub-steps.
template <typename Test>
Instance* FirstWhere(int selector, const Instance* except, const Shape* region, Test test) {
  for (Instance* inst : Instances(selector)) {
    if (inst == except) continue;
    const LocalShape* local = ShapeCache_Get(*inst);
    if (!local) continue;
    const double cx = local->CentreX(inst->x), cy = local->CentreY(inst->y);
    if (region && region->BoundsApart(cx, cy, local->shape.bx, local->shape.by)) continue;
    if (test(local->CentredAt(cx, cy))) return inst;
  }
  return nullptr;
}

}  // namespace

bool Collision_PointIn(const Instance& inst, double x, double y) {
  Shape s;
  return Shape_OfInstance(inst, &s) && s.Contains(x, y);
}

bool Collision_Overlap(const Instance& a, const Instance& b) {
  Shape sa, sb;
  return Shape_OfInstance(a, &sa) && Shape_OfInstance(b, &sb) && sa.Overlaps(sb);
}

bool Collision_LineTouches(const Instance& inst, double x1, double y1, double x2, double y2) {
  Shape s;
  return Shape_OfInstance(inst, &s) && s.TouchesSegment(x1, y1, x2, y2);
}

Instance* Collision_Point(double x, double y, int selector, const Instance* except) {
  return FirstWhere(selector, except, nullptr, [&](const Shape& s) { return s.Contains(x, y); });
}

Instance* Collision_Line(double x1, double y1, double x2, double y2, int selector,
                         const Instance* except) {
  return FirstWhere(selector, except, nullptr,
                    [&](const Shape& s) { return s.TouchesSegment(x1, y1, x2, y2); });
}

Instance* Collision_Rectangle(double x1, double y1, double x2, double y2, int selector,
                              const Instance* except) {
  const Shape rect = Shape_Rectangle(x1, y1, x2, y2);
  return FirstWhere(selector, except, &rect, [&](const Shape& s) { return s.Overlaps(rect); });
}

Instance* Collision_Meeting(const Instance& inst, double x, double y, int selector) {
  Shape mine;
  if (!Shape_OfInstanceAt(inst, x, y, &mine)) return nullptr;
  return FirstWhere(selector, &inst, &mine, [&](const Shape& s) { return s.Overlaps(mine); });
}

}  // namespace rt
