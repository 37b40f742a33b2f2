#pragma once
// `gameover_shard`: one piece of the broken heart. It flies off at 3.5 pixels per step in a
// random direction, falls under a light gravity while it tumbles, and destroys itself once it
// has left the room.

#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

class gameover_shard : public rt::Instance {
 public:
  RT_OBJECT_TYPE(gameover_shard, rt::Instance, OBJ_GAMEOVER_SHARD);

  void OnCreate() override;
  void OnOutsideRoom() override;
};

}  // namespace hm
