#pragma once
// `hint_half_size`: one frame after it is created the camera shows the room at double size
// (half as much of it).

#include "overworld/object_ids.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

class hint_half_size : public rt::Instance {
 public:
  RT_OBJECT_TYPE(hint_half_size, rt::Instance, OBJ_HINT_HALF_SIZE);

  void OnCreate() override { alarm[0] = 1; }
  void OnAlarm(int index) override;
  void OnDraw() override {}
};

}  // namespace hm
