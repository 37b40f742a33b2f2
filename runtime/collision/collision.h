#pragma once
// Collision queries between instances, points, lines and rectangles. The "any instance of a
// selector" forms include derived types and return the first match in creation order.

#include "runtime/objects/instance.h"

namespace rt {

bool Collision_PointIn(const Instance& inst, double x, double y);
bool Collision_Overlap(const Instance& a, const Instance& b);
bool Collision_LineTouches(const Instance& inst, double x1, double y1, double x2, double y2);

Instance* Collision_Point(double x, double y, int selector, const Instance* except = nullptr);
Instance* Collision_Line(double x1, double y1, double x2, double y2, int selector,
                         const Instance* except = nullptr);
Instance* Collision_Rectangle(double x1, double y1, double x2, double y2, int selector,
                              const Instance* except = nullptr);
// Whether `inst`, moved to (x, y), would overlap an instance of the selector (never itself).
Instance* Collision_Meeting(const Instance& inst, double x, double y, int selector);

}  // namespace rt
