#pragma once
// `battle_turn`: the base of every enemy attack. A turn object is created by an enemy (in its
// turn-preparation event), receives the turn events of battle_events.h across one enemy turn
// (Battle_CallTurnEvent reaches it and every derived type), and is destroyed by the end event
// unless its type replaces that event. Several turns may run at once.

#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_turn : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_turn, rt::Instance, OBJ_BATTLE_TURN);

  // Turn event 3 destroys the turn; derived types pass the events they do not handle here.
  void OnUserEvent(int index) override;
};

}  // namespace hm
