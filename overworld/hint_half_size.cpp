/*
 * Doubles both scales of the first camera on alarm 0; without a camera, nothing happens.
 */
#include "overworld/hint_half_size.h"

#include "core/camera.h"
#include "core/object_ids.h"
#include "runtime/objects/instances.h"

namespace hm {

void hint_half_size::OnAlarm(int index) {
  if (index != 0) return;
  if (auto* cam = static_cast<camera*>(rt::Instance_First(OBJ_CAMERA))) {
    cam->scale_x = 2;
    cam->scale_y = 2;
  }
}

}  // namespace hm
