/*
 * Runs an aim followed by a burst of presses, with `_pressed` as the state: -1 while the cursor
 * travels, 0 once it is stopped, then one more for each burst press. Press restarts `_timer`, and
 * the step ends the attack through Finish when the burst is full or has lapsed with a press made,
 * or as a miss otherwise. Both ends clear `_input_acceptable` and remove the prompt.
 */
#include "battle/battle_menu_fight_toughglove.h"

#include <cmath>

#include "battle/battle_events.h"
#include "battle/battle_menu_fight_anim_glove.h"
#include "core/anim.h"
#include "core/camera.h"
#include "core/input.h"
#include "runtime/data/random.h"

namespace hm {
namespace {

// The prompt hangs this far above the target; the small punches land within this much of it.
constexpr double kPromptRise = 75;
constexpr double kPunchSpread = 50;
// f = presses / kFullPresses.
constexpr double kFullPresses = 4;
constexpr double kShake = 4, kShakeSpeed = 1;

}  // namespace

void battle_menu_fight_toughglove::DeclareFields(
    rt::FieldList<battle_menu_fight_toughglove>& fields) {
  RT_FIELDS(fields, _dir, _input_acceptable, _aim_x, _aim_image, amount, _pressed, _timer,
            _override);
}

void battle_menu_fight_toughglove::OnCreate() {
  battle_menu_fight::OnCreate();
  _dir = MenuFight_ChooseDirection();
  path_ = MenuFight_Path(*this, _dir);
  MenuFight_StartTravel(*this, "_aim_x", &_aim_x, path_);
}

void battle_menu_fight_toughglove::OnStep() {
  if (!_input_acceptable) return;
  // A press sets 90, so the timer reaches 0 in the 90th step after it. At -1 it is idle and stays
  // there, which keeps the travel free of any time limit.
  if (_timer >= 0) --_timer;
  // The end of the travel and the lapse of the burst come before the press of this frame.
  if (path_.ReachedEnd(_aim_x) || (_timer == 0 && _pressed < 1)) {
    _input_acceptable = false;
    _timer = -1;
    RemovePrompt();
    MenuFight_Miss();
    return;
  }
  // There is no return here, so a press in the very step of the lapse still counts: with 2 presses
  // made it becomes 3, and Finish then uses 3 / 4.
  if (_timer == 0 && _pressed > 0) _override = true;
  bool full = false;
  if (Input_IsPressed(INPUT_CONFIRM) && _pressed < amount) {
    Press();
    full = _pressed == amount;
  }
  if (full || _override) Finish();
}

void battle_menu_fight_toughglove::Press() {
  _timer = kPressFrames;
  const double tx = MenuFight_TargetX(), ty = MenuFight_TargetY();
  // The aim press stops the cursor and only brings `_pressed` to 0, so it adds nothing to the
  // damage.
  if (_pressed == -1) {
    Anim_Destroy(id(), "_aim_x");
    MenuFight_StartFlicker(*this);
    _indicator = rt::Instance_Create(tx, ty - kPromptRise,
                                     MenuFight_Variant(battle_menu_fight_anim_glove_z::kType,
                                                       battle_menu_fight_anim_glove_z_1::kType));
  } else if (_pressed < amount - 1) {
    // With `amount` at 4, small punches come at `_pressed` 0, 1 and 2; the last press adds none,
    // as Finish follows in the same step. Each axis is rolled alone, so they fill a square around
    // the target.
    const double dx = rt::Random_RangeReal(-kPunchSpread, kPunchSpread);
    const double dy = rt::Random_RangeReal(-kPunchSpread, kPunchSpread);
    rt::Instance_Create(tx + dx, ty + dy,
                        MenuFight_Variant(battle_menu_fight_anim_glove_mini::kType,
                                          battle_menu_fight_anim_glove_mini_1::kType));
  }
  ++_pressed;
}

void battle_menu_fight_toughglove::Finish() {
  _input_acceptable = false;
  _timer = -1;
  _override = false;
  RemovePrompt();
  // `_aim_x` has stood still since the aim press, so later presses change only the factor: 2 of
  // them give 0.5. The divisor is fixed while `amount` is a field, so an `amount` of 2 would end a
  // full burst at 0.5.
  const int damage =
      MenuFight_RollDamage(std::abs(_aim_x - x), kCloseLimit, _pressed / kFullPresses);
  MenuFight_Hit(damage, kAnimTime);
}

// Also runs when no prompt was made, as on a miss during the travel, and again at clean-up; the
// reset drops the reference to a prompt already destroyed.
void battle_menu_fight_toughglove::RemovePrompt() {
  rt::Instance_Destroy(_indicator.get());
  _indicator.reset();
}

void battle_menu_fight_toughglove::OnAlarm(int index) {
  MenuFight_OneCursorAlarm(*this, index, &_aim_image);
}

void battle_menu_fight_toughglove::OnUserEvent(int index) {
  // On negative damage both the big punch and the shake are left out.
  if (index == FIGHT_EVENT_ANIM_START && Battle_GetMenuFightDamage() >= 0) {
    rt::Instance_Create(MenuFight_TargetX(), MenuFight_TargetY(),
                        MenuFight_Variant(battle_menu_fight_anim_glove::kType,
                                          battle_menu_fight_anim_glove_1::kType));
    Camera_Shake(kShake, kShake, kShakeSpeed, kShakeSpeed, true, true);
  } else if (index == FIGHT_EVENT_MENU_END) {
    MenuFight_FadeAndRemove(*this);
  }
}

void battle_menu_fight_toughglove::OnDraw() { MenuFight_DrawWithCursor(*this, _aim_x, _aim_image); }

// A glove removed in the middle of its burst takes its prompt with it.
void battle_menu_fight_toughglove::OnCleanUp() { RemovePrompt(); }

}  // namespace hm
