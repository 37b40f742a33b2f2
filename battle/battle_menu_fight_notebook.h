#pragma once
// `battle_menu_fight_notebook`: two cursors cross the board one behind the other (the second
// 5 to 15 frames later); each press stops the next one (battle_menu_fight_cursors.h). A hit
// spins a book over the target, tinted yellow with the perfect-hit sound when both cursors
// were perfect. The bar itself is drawn by `_thing`, a plain aim object; the notebook sits
// just above the board's frame so its cursors are drawn over it.

#include <array>

#include "battle/battle_menu_fight.h"
#include "battle/battle_menu_fight_cursors.h"
#include "battle/object_ids.h"
#include "runtime/graphics/color.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_menu_fight_notebook : public battle_menu_fight {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_notebook, battle_menu_fight, OBJ_BATTLE_MENU_FIGHT_NOTEBOOK);

  int _dir = 0;
  bool _input_acceptable = true;
  double _aim_x = 0, _aim_x2 = 0;
  int _delay = 0;
  double _aim_alpha = 0, _aim_alpha2 = 0;
  double _aim_scale = 1, _aim_scale2 = 1;
  int _aim_color = rt::kColorWhite, _aim_color2 = rt::kColorWhite;
  int _ac = 0, _ac2 = 0;
  int _currenthit = 0;
  // Cursor 1 and cursor 2 passed the miss line unpressed / were hit within 9 pixels.
  bool _missed = false, _missed1 = false;
  bool _perfect = false, _perfect2 = false;
  rt::InstanceRef<battle_menu_fight> _thing;

  static void DeclareFields(rt::FieldList<battle_menu_fight_notebook>& fields);
  void OnCreate() override;
  void OnStep() override;
  void OnAlarm(int index) override;
  void OnUserEvent(int index) override;
  void OnDraw() override;
  void OnCleanUp() override;

 private:
  std::array<AimCursorRef, 2> Cursors();
  CursorAimView View();
  CursorAimState state_;
  std::array<AimCursorRef, 2> cursors_{};
};

}  // namespace hm
