#pragma once
// `battle_result_flee`: the soul running off to the left after a successful flee. Once it is
// outside the room the screen and the battle music fade out, and 20 frames later it removes
// the result text, which lets the end state leave the battle.

#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_result_flee : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_result_flee, rt::Instance, OBJ_BATTLE_RESULT_FLEE);
  bool _ended = false;

  static void DeclareFields(rt::FieldList<battle_result_flee>& fields);
  void OnCreate() override;
  void OnStep() override;
  void OnOutsideRoom() override;
  void OnAlarm(int index) override;
};

}  // namespace hm
