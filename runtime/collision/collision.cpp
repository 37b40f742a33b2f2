#include "runtime/collision/collision.h"

#include "runtime/collision/shape.h"
#include "runtime/objects/instances.h"

namespace rt {
namespace {

// The first instance of the selector (other than `except`) whose shape passes `test`.
template <typename Test>
Instance* FirstWhere(int selector, const Instance* except, Test test) {
  for (Instance* inst : Instances(selector)) {
    if (inst == except) continue;
    Shape s;
    if (Shape_OfInstance(*inst, &s) && test(s)) return inst;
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
  return FirstWhere(selector, except, [&](const Shape& s) { return s.Contains(x, y); });
}

Instance* Collision_Line(double x1, double y1, double x2, double y2, int selector,
                         const Instance* except) {
  return FirstWhere(selector, except,
                    [&](const Shape& s) { return s.TouchesSegment(x1, y1, x2, y2); });
}

Instance* Collision_Rectangle(double x1, double y1, double x2, double y2, int selector,
                              const Instance* except) {
  const Shape rect = Shape_Rectangle(x1, y1, x2, y2);
  return FirstWhere(selector, except, [&](const Shape& s) { return s.Overlaps(rect); });
}

Instance* Collision_Meeting(const Instance& inst, double x, double y, int selector) {
  Shape mine;
  if (!Shape_OfInstanceAt(inst, x, y, &mine)) return nullptr;
  return FirstWhere(selector, &inst, [&](const Shape& s) { return s.Overlaps(mine); });
}

}  // namespace rt
