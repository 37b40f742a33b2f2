/*
 * Shows the result of a FIGHT as a hopping number or miss sign with an HP bar. Creation only hides
 * the object and arms an alarm; that alarm records the starting point, starts the bar's tween and
 * the hop, and arms a second alarm for removal. The end step catches the fall at the starting
 * height, and drawing reads the state these leave behind.
 */
#include "battle/battle_damage.h"

#include <algorithm>
#include <string>

#include "battle/battle_internal.h"
#include "core/anim.h"
#include "core/globals.h"
#include "core/named_sprite.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/sprite.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

const NamedSprite g_digits("spr_battle_damage_digits");
const NamedSprite g_miss("spr_battle_damage_miss");
const NamedSprite g_miss_vanilla("spr_battle_damage_miss_1");

constexpr double kDepth = -300;
constexpr int kShowAlarm = 0;
constexpr int kRemoveAlarm = 1;
constexpr double kHopSpeed = -8.0 / 3;
constexpr double kHopGravity = 0.25;
constexpr double kBarOffsetY = 18;
constexpr double kBarHeight = 13;
constexpr int kBarBack = rt::Color_Make(64, 64, 64);
constexpr int kBarFront = rt::Color_Make(0, 255, 0);
constexpr double kMissAlpha = 0.7;

void Rect(double x, double y, double w, double h, int color) {
  if (w <= 0) return;
  rt::Draw_SetColor(color);
  // The far corner is inclusive, hence the -1: a width of 100 at x 50 covers 50 to 149.
  rt::Draw_Rectangle(x, y, x + w - 1, y + h - 1);
}

}  // namespace

void BattleDamage_DrawBar(double x, double y, double width, double height, int back, int front,
                          double hp, double hp_max) {
  Rect(x, y, width, height, back);
  // With width 100, hp 20 and hp_max 50 the front is 40 wide. A negative hp is clamped to 0, which
  // Rect skips.
  if (hp_max > 0) Rect(x, y, std::clamp(width / hp_max * hp, 0.0, width), height, front);
}

// Positions are digit centres. For width 30 and x 320, three digits start at 289 and put the
// middle one on 320; two start at 305 and 336, either side of it.
double BattleDamage_FirstDigitX(double x, int digits, double digit_width) {
  const double step = digit_width + 1;
  if (digits % 2 == 1) return x - (digits - 1) * step / 2;
  return x - digit_width / 2 - (digits / 2 - 1) * step;
}

void battle_damage::DeclareFields(rt::FieldList<battle_damage>& fields) {
  RT_FIELDS(fields, damage, color, display_time, bar_visible, bar_width, bar_hp_max,
            bar_hp_original, bar_hp_target, bar_duration, _bar_hp);
}

void battle_damage::OnCreate() {
  depth = kDepth;
  visible = false;
  alarm[kShowAlarm] = 1;
}

void battle_damage::OnAlarm(int index) {
  if (index == kRemoveAlarm) {
    rt::Instance_Destroy(this);
    return;
  }
  if (index != kShowAlarm) return;
  // Taken here and not in OnCreate, so a move made by the creator in between still counts.
  start_x_ = x;
  start_y_ = y;
  visible = true;
  _bar_hp = bar_hp_original;
  // The tween takes a start and a change, not an end: from 80 HP to 50 it gets 80 and -30. It
  // names the field by string, so renaming _bar_hp means changing this text and DeclareFields too.
  Anim_Create(id(), "_bar_hp", TWEEN_LINEAR, EASE_IN, bar_hp_original,
              bar_hp_target - bar_hp_original, bar_duration);
  SetVspeed(kHopSpeed);
  gravity = kHopGravity;
  gravity_direction = 270;
  // The minimum of 1 keeps a zero or negative display_time from leaving the alarm unset and the
  // number on screen.
  alarm[kRemoveAlarm] = std::max(1, display_time + 1);
}

// After the frame's motion, so the number is never drawn below the line it lands on.
void battle_damage::OnEndStep() {
  // y grows downward, so a larger y means it has fallen past the start. Gravity must be cleared
  // with the speed, or it would start falling again.
  if (!visible || y <= start_y_) return;
  y = start_y_;
  gravity = 0;
  SetSpeed(0);
}

void battle_damage::OnDraw() {
  const int old_color = rt::Draw_GetColor();
  const double old_alpha = rt::Draw_GetAlpha();
  rt::Draw_SetAlpha(1);
  if (bar_visible && damage > 0) {
    BattleDamage_DrawBar(start_x_ - bar_width / 2, start_y_ + kBarOffsetY, bar_width, kBarHeight,
                         kBarBack, kBarFront, _bar_hp, bar_hp_max);
  }
  // Restored before the miss branch and the missing-sprite check, so both early returns leave the
  // draw state as it was found.
  rt::Draw_SetColor(old_color);
  rt::Draw_SetAlpha(old_alpha);
  if (damage <= 0) {
    const int miss = global::vanilla ? g_miss_vanilla.id() : g_miss.id();
    rt::Draw_SpriteExt(miss, 0, start_x_, y, 1, 1, 0, rt::kColorWhite, kMissAlpha);
    return;
  }
  const rt::Sprite* digits = rt::Sprite_Get(g_digits.id());
  if (!digits) return;
  const std::string text = std::to_string(Battle_ToInt(damage));
  const double step = digits->width + 1;
  double dx = BattleDamage_FirstDigitX(x, static_cast<int>(text.size()), digits->width);
  for (char digit : text) {
    // The sprite's frames are indexed by digit value, so '7' selects frame 7. The digits hop with
    // y while the bar stays at start_y_.
    rt::Draw_SpriteExt(g_digits.id(), digit - '0', dx, y, 1, 1, 0, color, 1);
    dx += step;
  }
}

}  // namespace hm
