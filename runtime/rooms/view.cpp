/*
 * Holds the one room view and, after instances have moved, scrolls it just far enough to bring the
 * followed instance back within the borders.
 */
#include "runtime/rooms/view.h"

#include <algorithm>

#include "runtime/objects/instances.h"
#include "runtime/rooms/room.h"

namespace rt {

View& View_Get() {
  static View view;
  return view;
}

void View_Reset() { View_Get() = View(); }

void View_Update() {
  View& v = View_Get();
  const Instance* target = Instance_First(v.follow);
  if (!v.enabled || v.follow == kNoInstance || !target) return;
  // Capped at half the view so the two limits cannot cross: a border of 400 in a view 640 wide
  // acts as 320, which keeps the target centred.
  const double bx = std::min(v.border_x, v.width / 2);
  const double by = std::min(v.border_y, v.height / 2);
  if (target->x < v.x + bx) v.x = target->x - bx;
  if (target->x > v.x + v.width - bx) v.x = target->x - v.width + bx;
  if (target->y < v.y + by) v.y = target->y - by;
  if (target->y > v.y + v.height - by) v.y = target->y - v.height + by;
  // Inside the room where it is large enough; a small room stays anchored at 0.
  v.x = std::clamp(v.x, 0.0, std::max(0.0, Room_Width() - v.width));
  v.y = std::clamp(v.y, 0.0, std::max(0.0, Room_Height() - v.height));
}

}  // namespace rt
