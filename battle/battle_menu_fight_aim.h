#pragma once
// What the four weapons' aim games share: the cursor's path across the board, the damage
// formula, ending the aim with a hit or a miss, the chosen target, and the fade-out after the
// FIGHT choice ended. Only the aim types include this.
//
// A cursor's travel is the straight run from one side of the board to the other, chosen at
// creation as direction 0 (left to right) or 180: from x - left - A/2 to x + right + A/2 or
// the reverse, a linear tween of its x over 90 frames, where A is the cursor picture's width.
// The distance of a cursor is |cursor x - x|, measured from the aim object's x (the board
// centre).

#include <string_view>

#include "runtime/objects/instance.h"

namespace hm {

constexpr int kAimTravelFrames = 90;
// Frames of the fade after the FIGHT choice ended; the aim object is removed at its end.
constexpr int kAimFadeFrames = 30;

struct AimPath {
  int dir = 0;
  double from = 0, to = 0;
  // 100 pixels before the end, where the trailing cursors of the notebook and the shoes count
  // as missed.
  double miss_line = 0;

  bool ReachedEnd(double cursor_x) const { return dir == 0 ? cursor_x >= to : cursor_x <= to; }
  bool ReachedMissLine(double cursor_x) const {
    return dir == 0 ? cursor_x >= miss_line : cursor_x <= miss_line;
  }
};

// 0 or 180 with equal chance.
int MenuFight_ChooseDirection();
// The path across the board as it stands now, for an aim object at the board centre.
AimPath MenuFight_Path(const rt::Instance& aim, int dir);
// Sets the cursor field to the start of the path and tweens it to the end over 90 frames,
// after `delay` frames.
void MenuFight_StartTravel(rt::Instance& aim, std::string_view field, double* cursor_x,
                           const AimPath& path, double delay = 0);

// A, the cursor picture's width, and W, half the bar picture's width.
double MenuFight_CursorWidth();
double MenuFight_BarHalfWidth();
int MenuFight_CursorSprite();

// The damage for a cursor distance D: (ATK - DEF + r) x m x factor + bonus, rounded, where m
// is 2.2 when D is within the close limit and (1 - D / W) x 2 otherwise; 0 or less gives 1.
int MenuFight_Damage(double atk, double def, double r, double distance, double close_limit,
                     double half_width, double factor = 1, double bonus = 0);
// The same with the player's attack total, the chosen enemy's defence, r uniform in [0, 2)
// and W from the bar picture.
int MenuFight_RollDamage(double distance, double close_limit, double factor = 1, double bonus = 0);

// Ends the aim with a hit: the damage, the animation time, the damage time of every weapon,
// then Battle_EndMenuFightAim.
void MenuFight_Hit(int damage, int anim_time);
// Ends the aim with a miss (damage -1); the times stay 0.
void MenuFight_Miss();

// The chosen enemy's FIGHT animation point (its registered centre).
double MenuFight_TargetX();
double MenuFight_TargetY();

// Draws the aim object's own picture and then, while it is fully opaque, its cursor at
// (cursor_x, y) with that frame, both into the board's surface.
void MenuFight_DrawWithCursor(rt::Instance& aim, double cursor_x, double frame);

// Shrinks the instance's width from 1 to 0 and fades it from 1 to 0 over 30 frames.
void MenuFight_StartFade(rt::Instance& inst);

// The one-cursor weapons (knife and glove): after the press the cursor's frame toggles every
// 5 frames, and after the FIGHT choice ended the aim object fades and is removed. Their alarm
// handler hands its alarms to MenuFight_OneCursorAlarm.
constexpr int kAimFlickerFrames = 5;
void MenuFight_StartFlicker(rt::Instance& aim);
void MenuFight_FadeAndRemove(rt::Instance& aim);
void MenuFight_OneCursorAlarm(rt::Instance& aim, int index, int* cursor_image);

// The vanilla or the new variant's type, by the global `vanilla`.
int MenuFight_Variant(int vanilla_type, int new_type);

}  // namespace hm
