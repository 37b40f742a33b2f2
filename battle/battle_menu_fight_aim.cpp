/*
 * Works out a cursor's path across the board, moves it by a tween, turns its stopping distance
 * into damage and reports the outcome to the battle. The path comes from the board's extents and
 * the cursor's width, and its ends feed the travel tween. A landed press goes through
 * MenuFight_RollDamage to MenuFight_Hit, a lost one to MenuFight_Miss; both close the aim menu as
 * their last act.
 */
#include "battle/battle_menu_fight_aim.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_board.h"
#include "battle/battle_enemy.h"
#include "battle/battle_menu.h"
#include "battle/battle_menu_fight.h"
#include "core/anim.h"
#include "core/globals.h"
#include "core/named_sprite.h"
#include "player/player.h"
#include "runtime/data/random.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/sprite.h"
#include "runtime/graphics/surface.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

const NamedSprite g_cursor("spr_battle_menu_fight_aim");
const NamedSprite g_bar("spr_battle_menu_fight_bg");

constexpr double kCloseMultiplier = 2.2;
// r of the formula is uniform in [0, kRandomSpan).
constexpr double kRandomSpan = 2;
constexpr double kMissLineInset = 100;
constexpr int kFlickerAlarm = 0;
constexpr int kRemoveAlarm = 1;

double SpriteWidth(const NamedSprite& sprite) {
  const rt::Sprite* s = rt::Sprite_Get(sprite.id());
  return s ? s->width : 1;
}

int ChosenEnemySlot() {
  return Battle_ConvertMenuChoiceEnemyToEnemySlot(Battle_GetMenuChoiceEnemy());
}

}  // namespace

int MenuFight_ChooseDirection() { return rt::Random_Int(1) == 0 ? 0 : 180; }

// The board's left and right are distances from its centre, not positions. With x 320, both
// extents 283 and a 14 pixel cursor, direction 0 runs from 30 to 610 with the miss line at 510;
// the reverse runs from 610 to 30 with the line at 130.
AimPath MenuFight_Path(const rt::Instance& aim, int dir) {
  const battle_board* board = Battle_GetBoard();
  const double left = board ? board->left : kBoardDefaultLeft;
  const double right = board ? board->right : kBoardDefaultRight;
  const double half_cursor = MenuFight_CursorWidth() / 2;
  const double left_end = aim.x - left - half_cursor;
  const double right_end = aim.x + right + half_cursor;
  AimPath path;
  path.dir = dir;
  if (dir == 0) {
    path.from = left_end;
    path.to = right_end;
    path.miss_line = aim.x + right - kMissLineInset + half_cursor;
  } else {
    path.from = right_end;
    path.to = left_end;
    path.miss_line = aim.x - left + kMissLineInset - half_cursor;
  }
  return path;
}

void MenuFight_StartTravel(rt::Instance& aim, std::string_view field, double* cursor_x,
                           const AimPath& path, double delay) {
  *cursor_x = path.from;
  // The tween takes a change, not an end value: from 30 to 610 that is 580, and -580 the other
  // way. It reaches the cursor by name, so field has to name the variable behind cursor_x.
  Anim_Create(aim.id(), field, TWEEN_LINEAR, EASE_IN, path.from, path.to - path.from,
              kAimTravelFrames, delay);
}

double MenuFight_CursorWidth() { return SpriteWidth(g_cursor); }
double MenuFight_BarHalfWidth() { return SpriteWidth(g_bar) / 2; }
int MenuFight_CursorSprite() { return g_cursor.id(); }

int MenuFight_Damage(double atk, double def, double r, double distance, double close_limit,
                     double half_width, double factor, double bonus) {
  // With ATK 20, DEF 5 and r 1 the base is 16: a close press gives 35.2, rounded to 35; at half of
  // half_width the multiplier is 1 and the damage 16.
  const double base = atk - def + r;
  double multiplier = kCloseMultiplier;
  if (distance > close_limit) {
    // A bar without width gives no damage beyond the close limit (and so the minimum of 1).
    multiplier = half_width > 0 ? (1 - distance / half_width) * 2 : 0;
  }
  const double damage = std::round(base * multiplier * factor + bonus);
  // Past the bar's end the multiplier turns negative; every landed press still deals 1.
  if (!(damage > 0)) return 1;
  // The cap keeps the value inside the range of int, as casting a larger double would be
  // undefined.
  return static_cast<int>(std::min(damage, 1e9));
}

int MenuFight_RollDamage(double distance, double close_limit, double factor, double bonus) {
  const double r = rt::Random_Real(kRandomSpan);
  return MenuFight_Damage(Player_GetAtkTotal(), Battle_GetEnemyDEF(ChosenEnemySlot()), r, distance,
                          close_limit, MenuFight_BarHalfWidth(), factor, bonus);
}

void MenuFight_Hit(int damage, int anim_time) {
  // The damage goes first because ending the aim runs the aim event whose handler reads it to
  // decide on a hit animation.
  Battle_SetMenuFightDamage(damage);
  Battle_SetMenuFightAnimTime(anim_time);
  Battle_SetMenuFightDamageTime(kMenuFightDamageTime);
  Battle_EndMenuFightAim();
}

// With both times still 0, the animation and damage menus end at their first step.
void MenuFight_Miss() {
  Battle_SetMenuFightDamage(-1);
  Battle_EndMenuFightAim();
}

double MenuFight_TargetX() { return Battle_GetEnemyCenterPosX(ChosenEnemySlot()); }
double MenuFight_TargetY() { return Battle_GetEnemyCenterPosY(ChosenEnemySlot()); }

void MenuFight_DrawWithCursor(rt::Instance& aim, double cursor_x, double frame) {
  if (!rt::Surface_SetTarget(Battle_GetBoardSurface())) return;
  aim.DrawSelf();
  // The fade lowers image_alpha from 1, so the cursor vanishes as soon as the fade begins.
  if (aim.image_alpha == 1) rt::Draw_Sprite(g_cursor.id(), frame, cursor_x, aim.y);
  rt::Surface_ResetTarget();
}

void MenuFight_StartFade(rt::Instance& inst) {
  Anim_Create(inst.id(), "image_xscale", TWEEN_LINEAR, EASE_IN, 1, -1, kAimFadeFrames);
  Anim_Create(inst.id(), "image_alpha", TWEEN_LINEAR, EASE_IN, 1, -1, kAimFadeFrames);
}

void MenuFight_StartFlicker(rt::Instance& aim) { aim.alarm[kFlickerAlarm] = kAimFlickerFrames; }

void MenuFight_FadeAndRemove(rt::Instance& aim) {
  MenuFight_StartFade(aim);
  aim.alarm[kRemoveAlarm] = kAimFadeFrames;
}

void MenuFight_OneCursorAlarm(rt::Instance& aim, int index, int* cursor_image) {
  if (index == kFlickerAlarm) {
    *cursor_image = 1 - *cursor_image;
    // An alarm fires once, so each toggle has to set the next.
    aim.alarm[kFlickerAlarm] = kAimFlickerFrames;
  } else if (index == kRemoveAlarm) {
    rt::Instance_Destroy(&aim);
  }
}

int MenuFight_Variant(int vanilla_type, int new_type) {
  return global::vanilla ? vanilla_type : new_type;
}

}  // namespace hm
