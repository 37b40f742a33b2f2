#pragma once
// `battle_menu_fight_shoes`: the notebook's game with a third cursor, which starts 20 to 30
// frames after the first (battle_menu_fight_cursors.h). A hit kicks the target, tinted yellow
// with the perfect-hit sound when all three cursors were perfect. As with the notebook, the
// bar is `_thing`'s and the shoes sit just above the board's frame.

#include <array>

#include "battle/battle_menu_fight.h"
#include "battle/battle_menu_fight_cursors.h"
#include "battle/object_ids.h"
#include "runtime/graphics/color.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_menu_fight_shoes : public battle_menu_fight {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_shoes, battle_menu_fight, OBJ_BATTLE_MENU_FIGHT_SHOES);

  int _dir = 0;
  bool _input_acceptable = true;
  double _aim_x = 0, _aim_x2 = 0, _aim_x3 = 0;
  int _delay = 0, _delay2 = 0;
  double _aim_alpha = 0, _aim_alpha2 = 0, _aim_alpha3 = 0;
  double _aim_scale = 1, _aim_scale2 = 1, _aim_scale3 = 1;
  int _aim_color = rt::kColorWhite, _aim_color2 = rt::kColorWhite, _aim_color3 = rt::kColorWhite;
  int _ac = 0, _ac2 = 0, _ac3 = 0;
  int _currenthit = 0;
  // Cursors 1, 2 and 3 passed the miss line unpressed / were hit within 9 pixels.
  bool _missed = false, _missed1 = false, _missed2 = false;
  bool _perfect = false, _perfect2 = false, _perfect3 = false;
  rt::InstanceRef<battle_menu_fight> _thing;

  static void DeclareFields(rt::FieldList<battle_menu_fight_shoes>& fields);
  void OnCreate() override;
  void OnStep() override;
  void OnAlarm(int index) override;
  void OnUserEvent(int index) override;
  void OnDraw() override;
  void OnCleanUp() override;

 private:
  std::array<AimCursorRef, 3> Cursors();
  CursorAimView View();
  CursorAimState state_;
  std::array<AimCursorRef, 3> cursors_{};
};

}  // namespace hm
