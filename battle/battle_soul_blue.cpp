#include "battle/battle_events.h"
#include "battle/battle_platform.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_motion.h"
#include "battle/battle_state.h"
#include "battle/block.h"
#include "core/input.h"
#include "core/named_sprite.h"
#include "player/player.h"
#include "runtime/collision/collision.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

NamedSprite g_blue("spr_battle_soul_blue");

// Below this a falling soul picks up speed gently before gravity takes over.
constexpr double kFallStartSpeed = 0.05;
constexpr double kFallStartGravity = 0.01;

// The heart points away from gravity: upright when falling down.
double ImageAngleFor(double dir) {
  if (dir == 270) return 0;
  if (dir == 90) return 180;
  if (dir == 180) return -90;
  if (dir == 0) return 90;
  return dir + 90;
}

// The button pointing against gravity.
int JumpButtonFor(double dir) {
  const SoulVector v = Soul_Toward(dir);
  if (Soul_IsVertical(dir)) return v.y > 0 ? INPUT_UP : INPUT_DOWN;
  return v.x < 0 ? INPUT_RIGHT : INPUT_LEFT;
}

}  // namespace

void battle_soul_blue::DeclareFields(rt::FieldList<battle_soul_blue>& fields) {
  RT_FIELDS(fields, dir, move, moveable, impact, _gravity_jump, _speed_jump, _gravity_fall,
            _gravity_fall_max);
}

void battle_soul_blue::OnCreate() {
  Parent::OnCreate();
  sprite_index = g_blue.id();
}

void battle_soul_blue::OnStep() {
  Parent::OnStep();
  image_angle = ImageAngleFor(dir);
  if (Battle_GetState() != BATTLE_STATE_TURN || !moveable) return;

  const double w = Soul_Width(*this), h = Soul_Height(*this);
  const bool vertical = Soul_IsVertical(dir);

  // Sideways, across gravity; only blocks stop it.
  double speed = Player_GetSpdTotal();
  if (Input_IsHeld(INPUT_CANCEL)) speed /= 2;
  if (vertical) {
    const bool left = Input_IsHeld(INPUT_LEFT), right = Input_IsHeld(INPUT_RIGHT);
    for (int i = Soul_SubSteps(speed); i > 0; --i) {
      if (left && !Block_IsAt(x - w / 2, y)) x -= kSoulSubStep;
      if (right && !Block_IsAt(x + w / 2, y)) x += kSoulSubStep;
    }
  } else {
    const bool up = Input_IsHeld(INPUT_UP), down = Input_IsHeld(INPUT_DOWN);
    for (int i = Soul_SubSteps(speed); i > 0; --i) {
      if (up && !Block_IsAt(x, y - h / 2)) y -= kSoulSubStep;
      if (down && !Block_IsAt(x, y + h / 2)) y += kSoulSubStep;
    }
  }

  const double probe = h / 2 + kSoulSubStep;
  const bool jump_held = Input_IsHeld(JumpButtonFor(dir));
  if (Soul_IsStandableAt(Soul_PointToward(*this, dir, probe)) && move >= 0) {
    Soul_LiftOutOfPlatforms(*this, dir);
    const SoulVector feet = Soul_PointToward(*this, dir, probe);
    if (Soul_IsStandableAt(feet)) {
      move = 0;
      if (impact) Soul_Impact(impact, sound_impact_);
      if (Soul_IsPlatformAt(feet)) {
        const SoulVector below = Soul_PointToward(*this, dir, h / 2 + 1);
        const auto* platform = rt::Instance_Cast<battle_platform>(
            rt::Collision_Point(below.x, below.y, battle_platform::kType));
        if (platform && platform->sticky) x += platform->hspeed();
      }
      if (jump_held) move = -_speed_jump;
    }
  } else if (move < 0) {
    move += _gravity_jump;
    // Letting go of the jump button ends the rise at once.
    if (!jump_held) move = 0;
    const SoulVector head = Soul_PointToward(*this, dir, -probe);
    if (move > 0) {
      move = 0;
    } else if (Block_IsAt(head.x, head.y)) {
      move = 0;
    }
  } else if (move < kFallStartSpeed) {
    move += kFallStartGravity;
  } else if (move < _gravity_fall_max) {
    move += _gravity_fall;
  }

  // Travel along the gravity axis, stopped by blocks at the leading edge. A falling soul
  // passes into a single platform for the rest of the frame; the next frame's lift puts it
  // back on top.
  const double sign = move > 0 ? 1 : -1;
  const double edge = (vertical ? h : w) / 2 * sign;
  const SoulVector step = Soul_Toward(dir);
  for (int i = Soul_SubSteps(move); i > 0; --i) {
    const SoulVector e = Soul_PointToward(*this, dir, edge);
    if (Block_IsAt(e.x, e.y)) break;
    if (move > 0 && Battle_IsPlatformAt(e.x, e.y) && Battle_IsPlatformFallenAt(e.x, e.y)) break;
    x += step.x * kSoulSubStep * sign;
    y += step.y * kSoulSubStep * sign;
  }
}

}  // namespace hm
