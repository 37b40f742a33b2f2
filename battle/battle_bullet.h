#pragma once
// Bullets: the harmful objects of an enemy turn. The base `battle_bullet` tells the soul when
// its shape overlaps the soul's, draws itself into the board's surface (so it shows clipped
// to the board) and destroys itself when the turn ends. A hit is a two-way exchange: the
// bullet reports the contact (Battle_CallSoulEventBulletCollision), the soul, unless it is
// invincible, calls back the bullet's event 0, and the bullet decides what the hit does: by
// default the standard hurt (Battle_CallSoulEventHurt).

#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr double kBulletDepth = -500;
constexpr double kBulletOutsideDepth = -800;

class battle_bullet : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_bullet, rt::Instance, OBJ_BATTLE_BULLET);

  void OnCreate() override;
  void OnStep() override;  // reports contact with the soul
  void OnDraw() override;  // into the board's surface
  // BULLET_EVENT_SOUL_COLLISION: the standard hurt; BULLET_EVENT_TURN_END: destroys itself.
  void OnUserEvent(int index) override;
};

// The example bullets of the simple turn: the inside one costs extra damage and vanishes on
// contact; the outside one shows over the board and outside it, and stays after a hit.
class battle_bullet_simple_inside : public battle_bullet {
 public:
  RT_OBJECT_TYPE(battle_bullet_simple_inside, battle_bullet, OBJ_BATTLE_BULLET_SIMPLE_INSIDE);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class battle_bullet_simple_outside : public battle_bullet {
 public:
  RT_OBJECT_TYPE(battle_bullet_simple_outside, battle_bullet, OBJ_BATTLE_BULLET_SIMPLE_OUTSIDE);
  void OnCreate() override;
  void OnDraw() override { DrawSelf(); }  // straight to the screen
};

// Whether the object type, or the type of the instance with that id, is a bullet type.
bool Battle_IsBulletValid(int type_or_instance);
// Called by a bullet on itself: runs soul event 0 on every soul with `caller` as its partner.
// False, doing nothing, when the caller is not a bullet.
bool Battle_CallSoulEventBulletCollision(rt::Instance* caller);
// Called by a soul in its event 0 with the bullet it was handed: runs that bullet's event 0
// with the soul as its partner. False when the caller is no soul or the bullet no bullet.
bool Battle_CallBulletEventSoulCollision(rt::Instance* caller, rt::Instance* bullet);
// The standard hurt, by the boss's story step: before the karma phase (step below 19) soul
// event 1 then the boss's attack as damage; from step 19 a karma hit, the base invincibility
// set to 0 for good, then soul event 1. True.
bool Battle_CallSoulEventHurt();

}  // namespace hm
