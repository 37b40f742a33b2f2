#pragma once
// `battle_menu_fight_knife`: the new game's weapon and the reference aim game. One cursor
// crosses the board; one press of confirm stops it, and the closer to the centre, the harder
// the hit (within 12 pixels the full multiplier). A cursor that reaches the end of its travel
// unpressed is a miss. A hit slashes the target (`battle_menu_fight_anim_knife`).

#include "battle/battle_menu_fight.h"
#include "battle/battle_menu_fight_aim.h"
#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_menu_fight_knife : public battle_menu_fight {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_knife, battle_menu_fight, OBJ_BATTLE_MENU_FIGHT_KNIFE);

  int _dir = 0;
  bool _input_acceptable = true;
  double _aim_x = 0;
  int _aim_image = 0;

  static constexpr double kCloseLimit = 12;
  static constexpr int kAnimTime = 50;

  static void DeclareFields(rt::FieldList<battle_menu_fight_knife>& fields);
  void OnCreate() override;
  void OnStep() override;
  void OnAlarm(int index) override;
  void OnUserEvent(int index) override;
  void OnDraw() override;

 private:
  AimPath path_;
};

}  // namespace hm
