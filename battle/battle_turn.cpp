/*
 * Removes a turn object when the turn's end event reaches it.
 */
#include "battle/battle_turn.h"

#include "battle/battle_events.h"
#include "runtime/objects/instances.h"

namespace hm {

void battle_turn::OnUserEvent(int index) {
  if (index == TURN_EVENT_END) rt::Instance_Destroy(this);
}

}  // namespace hm
