#include "runtime/collision/collision.h"

#include "runtime/collision/shape.h"
#include "runtime/collision/shape_cache.h"
#include "runtime/objects/instances.h"

namespace rt {
namespace {

// The first live instance of the selector that `visit` accepts. The candidates' list is read
// by index: a query creates and destroys nothing, so it stays as it is.
template <typename Visit>
Instance* FirstOf(int selector, Visit visit) {
  if (selector >= kFirstInstanceId) {
    Instance* one = Instance_Find(selector);
    return one && visit(one) ? one : nullptr;
  }
  const std::vector<Instance*>& list = InstanceStore::Get().ListFor(selector);
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* inst = list[i];
    if (inst->alive() && visit(inst)) return inst;
  }
  return nullptr;
}

// The first instance of the selector (other than `except`) whose shape passes `test`. When
// the test is an overlap with `region`, instances whose loose bounds lie clear of the region's
// are passed over before their exact shape is even read (ShapeCache_FirstNear): most of them,
// in a soul's sub-steps. The exact test starts from exact bounds itself, so the answers are
// those of exact shapes.
template <typename Test>
Instance* FirstWhere(int selector, const Instance* except, const Shape* region, Test test) {
  if (region) {
    const ShapeTest call = [](const Shape& s, const void* context) {
      return (*static_cast<const Test*>(context))(s);
    };
    if (selector < kFirstInstanceId) {
      return ShapeCache_FirstNear(InstanceStore::Get().ListFor(selector), except, *region, call,
                                  &test);
    }
    Instance* const one[] = {Instance_Find(selector)};
    return one[0] ? ShapeCache_FirstNear(one, except, *region, call, &test) : nullptr;
  }
  return FirstOf(selector, [&](Instance* inst) {
    if (inst == except) return false;
    const CachedShape cached = ShapeCache_Find(*inst);
    if (!cached.bounds) return false;
    const LocalShape& local = *cached.local;
    return test(local.CentredAt(local.CentreX(inst->x), local.CentreY(inst->y)));
  });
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
