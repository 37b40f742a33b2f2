#pragma once
// The beam-skull test fixture: `battle_enemy_kalvo` gives the player 99 HP at the start of
// every turn preparation and runs `battle_turn_kalvo`, which narrows the board to 400 pixels
// for 480 frames and sends in a beam skull every 4 frames from a point that circles the board
// clockwise, 600 pixels out, each one stopping 200 pixels from the centre and firing across
// it. The game defines no encounter for it (room_kalvo asks for encounter 2 and only gets
// the missing-encounter line); a test or a developer puts the enemy into one.

#include "battle/battle_enemy.h"
#include "battle/battle_turn.h"
#include "boss/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_enemy_kalvo : public battle_enemy {
 public:
  RT_OBJECT_TYPE(battle_enemy_kalvo, battle_enemy, OBJ_BATTLE_ENEMY_KALVO);
  void OnUserEvent(int index) override;
};

class battle_turn_kalvo : public battle_turn {
 public:
  RT_OBJECT_TYPE(battle_turn_kalvo, battle_turn, OBJ_BATTLE_TURN_KALVO);
  double dir = 90;  // where the next skull comes from, degrees about the board centre

  static void DeclareFields(rt::FieldList<battle_turn_kalvo>& fields);
  void OnUserEvent(int index) override;
  void OnAlarm(int index) override;  // the next skull
};

}  // namespace hm
