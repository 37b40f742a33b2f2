#pragma once
// `battle_turn_simple`: a complete minimal turn. It narrows the board to 240 pixels for 480
// frames and swings three bullets up and down across it: one clipped to the board, one drawn
// over it, and a second one over it that joins after 120 frames. The turn ends itself once
// the first two bullets are both gone.

#include "battle/battle_bullet.h"
#include "battle/battle_turn.h"
#include "battle/object_ids.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_turn_simple : public battle_turn {
 public:
  RT_OBJECT_TYPE(battle_turn_simple, battle_turn, OBJ_BATTLE_TURN_SIMPLE);
  // Degrees of the swing; grows by 2 each step.
  double angle = 0;
  rt::InstanceRef<battle_bullet> _bullet_inside;
  rt::InstanceRef<battle_bullet> _bullet_outside;
  rt::InstanceRef<battle_bullet> _bullet_outside_late;

  static void DeclareFields(rt::FieldList<battle_turn_simple>& fields);
  void OnUserEvent(int index) override;
  void OnAlarm(int index) override;
  void OnStep() override;

 private:
  // Puts the live bullets at their places on the swing.
  void PlaceBullets();
};

}  // namespace hm
