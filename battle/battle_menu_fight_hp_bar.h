#pragma once
// `battle_menu_fight_hp_bar`: a target's HP beside its name in the FIGHT target list, for
// content that wants to show it. The creator sets `enemy_slot`, `hp_max` (above 0) and `hp`;
// the bar draws on the slot's row to the right of the list while the list's text box exists,
// and removes itself once the target list is no longer open.

#include "battle/object_ids.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_menu_fight_hp_bar : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_hp_bar, rt::Instance, OBJ_BATTLE_MENU_FIGHT_HP_BAR);

  int enemy_slot = -1;
  double width = 101;
  double hp_max = 0;
  double hp = 0;

  static void DeclareFields(rt::FieldList<battle_menu_fight_hp_bar>& fields);
  void OnCreate() override;
  void OnStep() override;
  void OnDraw() override;
};

// Where the bar of `slot` is drawn with the list's box as it stands; false when there is no
// box or the slot holds no enemy.
bool BattleMenuFightHpBar_Position(int slot, double* x, double* y);

}  // namespace hm
