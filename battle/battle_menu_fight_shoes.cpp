/*
 * Binds three cursors' named fields to the shared cursor aim and forwards the step, draw and user
 * events to it. Creation has to fill the cursor table and roll both delays before it starts the
 * travel, since the start reads them. The bar is a separate object that is handed over for the
 * fade and destroyed in the clean-up.
 */
#include "battle/battle_menu_fight_shoes.h"

#include "battle/battle_menu_fight_anim_shoes.h"
#include "runtime/data/random.h"

namespace hm {
void battle_menu_fight_shoes::DeclareFields(rt::FieldList<battle_menu_fight_shoes>& f) {
  RT_FIELDS(f, _dir, _input_acceptable, _aim_x, _aim_x2, _aim_x3, _delay, _delay2, _aim_alpha,
            _aim_alpha2, _aim_alpha3, _aim_scale, _aim_scale2, _aim_scale3, _aim_color, _aim_color2,
            _aim_color3, _ac, _ac2, _ac3, _currenthit, _missed, _missed1, _missed2, _perfect,
            _perfect2, _perfect3);
}

// Each entry points into this object's own fields, and the tween names must match the fields they
// stand beside. The miss flags run `_missed`, `_missed1`, `_missed2`, but the perfect flags
// `_perfect`, `_perfect2`, `_perfect3`.
std::array<AimCursorRef, 3> battle_menu_fight_shoes::Cursors() {
  return {{{&_aim_x, &_aim_alpha, &_aim_scale, &_aim_color, &_ac, &_missed, &_perfect, "_aim_x",
            "_aim_alpha", "_aim_scale"},
           {&_aim_x2, &_aim_alpha2, &_aim_scale2, &_aim_color2, &_ac2, &_missed1, &_perfect2,
            "_aim_x2", "_aim_alpha2", "_aim_scale2"},
           {&_aim_x3, &_aim_alpha3, &_aim_scale3, &_aim_color3, &_ac3, &_missed2, &_perfect3,
            "_aim_x3", "_aim_alpha3", "_aim_scale3"}}};
}

CursorAimView battle_menu_fight_shoes::View() {
  return {*this, cursors_, _currenthit, _input_acceptable, state_};
}

void battle_menu_fight_shoes::OnCreate() {
  battle_menu_fight::OnCreate();
  depth = kCursorAimDepth;
  // Drawn after the board, the shoes could not show a picture in the board's surface; the bar
  // is `_thing`'s.
  sprite_index = -1;
  cursors_ = Cursors();
  _delay = rt::Random_RangeInt(kCursorAimDelayMin, kCursorAimDelayMax);
  // Counted from the first cursor's start, not the second's. The two ranges do not overlap, so the
  // third cursor starts at least 20 - 15 = 5 frames after the second and the order holds.
  _delay2 = rt::Random_RangeInt(kCursorAimDelay2Min, kCursorAimDelay2Max);
  _thing = rt::Instance_Create<battle_menu_fight>(0, 0);
  _dir = MenuFight_ChooseDirection();
  const std::array<int, 3> delays{0, _delay, _delay2};
  CursorAim_Start(View(), _dir, delays);
}

void battle_menu_fight_shoes::OnStep() { CursorAim_Step(View()); }

void battle_menu_fight_shoes::OnAlarm(int index) {
  // Only this alarm ends the shoes here; other indices are ignored.
  if (index == kCursorAimRemoveAlarm) rt::Instance_Destroy(this);
}

void battle_menu_fight_shoes::OnUserEvent(int index) {
  CursorAim_UserEvent(View(), index, _thing.get(),
                      MenuFight_Variant(battle_menu_fight_anim_shoes::kType,
                                        battle_menu_fight_anim_shoes_1::kType));
}

void battle_menu_fight_shoes::OnDraw() { CursorAim_Draw(View()); }

// The bar goes with the shoes, however they end.
void battle_menu_fight_shoes::OnCleanUp() { rt::Instance_Destroy(_thing.get()); }

}  // namespace hm
