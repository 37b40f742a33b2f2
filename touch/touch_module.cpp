/*
 * Declares the controls' object type, then gives the world its number as the touch controls
 * service.
 */
#include "touch/touch_module.h"

#include "core/world_modules.h"
#include "runtime/objects/object_type.h"
#include "touch/mobile_controls.h"

namespace hm {

void Touch_Register() {
  rt::ObjectType_DeclareOnce<mobile_controls>();
  World_SetService(WorldService::kTouchControls, OBJ_MOBILE_CONTROLS);
}

}  // namespace hm
