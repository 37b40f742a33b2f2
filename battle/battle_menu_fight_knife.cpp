/*
 * Runs a one-press aim: creation picks a direction, builds the path from it and starts a tween on
 * `_aim_x`, and the step waits for the path's end or a confirm press. Either one clears
 * `_input_acceptable`, so an attack gets a single result. The user events then show the slash and
 * fade the object out.
 */
#include "battle/battle_menu_fight_knife.h"

#include <cmath>

#include "battle/battle_events.h"
#include "battle/battle_menu_fight_anim_knife.h"
#include "core/anim.h"
#include "core/input.h"
#include "runtime/objects/instances.h"

namespace hm {
void battle_menu_fight_knife::DeclareFields(rt::FieldList<battle_menu_fight_knife>& fields) {
  RT_FIELDS(fields, _dir, _input_acceptable, _aim_x, _aim_image);
}

void battle_menu_fight_knife::OnCreate() {
  battle_menu_fight::OnCreate();
  _dir = MenuFight_ChooseDirection();
  path_ = MenuFight_Path(*this, _dir);
  MenuFight_StartTravel(*this, "_aim_x", &_aim_x, path_);
}

void battle_menu_fight_knife::OnStep() {
  if (!_input_acceptable) return;
  // The end of the travel is tested before the press, so a press on that frame is too late.
  if (path_.ReachedEnd(_aim_x)) {
    _input_acceptable = false;
    MenuFight_Miss();
    return;
  }
  if (!Input_IsPressed(INPUT_CONFIRM)) return;
  _input_acceptable = false;
  // The tween must go first: it would carry `_aim_x` on past the point that the distance below is
  // measured from.
  Anim_Destroy(id(), "_aim_x");
  MenuFight_StartFlicker(*this);
  MenuFight_Hit(MenuFight_RollDamage(std::abs(_aim_x - x), kCloseLimit), kAnimTime);
}

void battle_menu_fight_knife::OnAlarm(int index) {
  MenuFight_OneCursorAlarm(*this, index, &_aim_image);
}

void battle_menu_fight_knife::OnUserEvent(int index) {
  // Negative damage gets no slash, while a hit for 0 still does.
  if (index == FIGHT_EVENT_ANIM_START && Battle_GetMenuFightDamage() >= 0) {
    rt::Instance_Create<battle_menu_fight_anim_knife>(MenuFight_TargetX(), MenuFight_TargetY());
  } else if (index == FIGHT_EVENT_MENU_END) {
    MenuFight_FadeAndRemove(*this);
  }
}

void battle_menu_fight_knife::OnDraw() { MenuFight_DrawWithCursor(*this, _aim_x, _aim_image); }

}  // namespace hm
