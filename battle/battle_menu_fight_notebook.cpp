/*
 * Binds two cursors' named fields to the shared cursor aim, which does the stepping, the drawing
 * and the event work through the view built here. Creation fills the cursor table, rolls the
 * second cursor's delay, makes the bar object and then starts the travel. The removal alarm
 * destroys the notebook, and its clean-up destroys the bar.
 */
#include "battle/battle_menu_fight_notebook.h"

#include "battle/battle_menu_fight_anim_book.h"
#include "runtime/data/random.h"

namespace hm {
void battle_menu_fight_notebook::DeclareFields(rt::FieldList<battle_menu_fight_notebook>& f) {
  RT_FIELDS(f, _dir, _input_acceptable, _aim_x, _aim_x2, _delay, _aim_alpha, _aim_alpha2,
            _aim_scale, _aim_scale2, _aim_color, _aim_color2, _ac, _ac2, _currenthit, _missed,
            _missed1, _perfect, _perfect2);
}

// Array order is the order of the cursors. The second cursor pairs `_missed1` with `_perfect2`, so
// the suffixes do not line up.
std::array<AimCursorRef, 2> battle_menu_fight_notebook::Cursors() {
  return {{{&_aim_x, &_aim_alpha, &_aim_scale, &_aim_color, &_ac, &_missed, &_perfect, "_aim_x",
            "_aim_alpha", "_aim_scale"},
           {&_aim_x2, &_aim_alpha2, &_aim_scale2, &_aim_color2, &_ac2, &_missed1, &_perfect2,
            "_aim_x2", "_aim_alpha2", "_aim_scale2"}}};
}

// The view holds references and a span into this object, so what the shared code changes through
// it lands in the fields here.
CursorAimView battle_menu_fight_notebook::View() {
  return {*this, cursors_, _currenthit, _input_acceptable, state_};
}

void battle_menu_fight_notebook::OnCreate() {
  battle_menu_fight::OnCreate();
  depth = kCursorAimDepth;
  // Drawn after the board, the notebook could not show a picture in the board's surface; the
  // bar is `_thing`'s.
  sprite_index = -1;
  // Must come before the first View(): until then the table holds only null pointers.
  cursors_ = Cursors();
  _delay = rt::Random_RangeInt(kCursorAimDelayMin, kCursorAimDelayMax);
  _thing = rt::Instance_Create<battle_menu_fight>(0, 0);
  _dir = MenuFight_ChooseDirection();
  const std::array<int, 2> delays{0, _delay};
  CursorAim_Start(View(), _dir, delays);
}

void battle_menu_fight_notebook::OnStep() { CursorAim_Step(View()); }

void battle_menu_fight_notebook::OnAlarm(int index) {
  if (index == kCursorAimRemoveAlarm) rt::Instance_Destroy(this);
}

void battle_menu_fight_notebook::OnUserEvent(int index) {
  CursorAim_UserEvent(
      View(), index, _thing.get(),
      MenuFight_Variant(battle_menu_fight_anim_book::kType, battle_menu_fight_anim_book_1::kType));
}

void battle_menu_fight_notebook::OnDraw() { CursorAim_Draw(View()); }

// The bar goes with the notebook, however the notebook ends.
void battle_menu_fight_notebook::OnCleanUp() { rt::Instance_Destroy(_thing.get()); }

}  // namespace hm
