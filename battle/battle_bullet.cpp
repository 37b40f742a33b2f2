/*
 * Carries out a bullet's life from overlap test to hit effect. A step that finds the bullet's
 * shape over the soul's reports it through Battle_CallSoulEventBulletCollision, and the hit itself
 * arrives back later as a user event on the bullet. The base answers it with the standard hurt,
 * while the derived types change the damage, depth or image. The free functions check the type of
 * both parties before they pass an event on.
 */
#include "battle/battle_bullet.h"

#include "battle/battle_board.h"
#include "battle/battle_events.h"
#include "battle/battle_kind.h"
#include "battle/battle_soul.h"
#include "battle/boss_port.h"
#include "core/named_sprite.h"
#include "player/player.h"
#include "runtime/collision/collision.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

NamedSprite g_inside("spr_battle_bullet_simple_inside");
NamedSprite g_outside("spr_battle_bullet_simple_outside");

// The boss's story step from which hits cost karma.
constexpr int kKarmaTurn = 19;
// The simple inside bullet's own damage, before the player's HP and defence adjust it.
constexpr double kSimpleInsideDamage = 4;

}  // namespace

void battle_bullet::OnCreate() { depth = kBulletDepth; }

void battle_bullet::OnStep() {
  const battle_soul* soul = Battle_GetSoul();
  // The overlap is tested anew each step, so a bullet resting on the soul reports again and again;
  // nothing here remembers an earlier hit.
  if (soul && rt::Collision_Overlap(*this, *soul)) Battle_CallSoulEventBulletCollision(this);
}

void battle_bullet::OnDraw() { Battle_DrawSelfInBoard(*this); }

void battle_bullet::OnUserEvent(int index) {
  if (index == BULLET_EVENT_SOUL_COLLISION) {
    Battle_CallSoulEventHurt();
  } else if (index == BULLET_EVENT_TURN_END) {
    rt::Instance_Destroy(this);
  }
}

void battle_bullet_simple_inside::OnCreate() {
  Parent::OnCreate();
  sprite_index = g_inside.id();
}

void battle_bullet_simple_inside::OnUserEvent(int index) {
  // Other events still go to the parent, otherwise the turn's end would no longer remove this
  // bullet.
  if (index != BULLET_EVENT_SOUL_COLLISION) {
    Parent::OnUserEvent(index);
    return;
  }
  Player_Hurt(Player_CalculateDamage(kSimpleInsideDamage));
  Battle_CallSoulEventHurt();
  rt::Instance_Destroy(this);
}

void battle_bullet_simple_outside::OnCreate() {
  Parent::OnCreate();
  // Must follow the parent's OnCreate, which sets -500. At -800 the bullet is drawn after the
  // board at -600, hence over it.
  depth = kBulletOutsideDepth;
  sprite_index = g_outside.id();
}

bool Battle_IsBulletValid(int type_or_instance) {
  return Battle_IsKindOf(type_or_instance, battle_bullet::kType);
}

bool Battle_CallSoulEventBulletCollision(rt::Instance* caller) {
  if (!rt::Instance_Cast<battle_bullet>(caller)) return false;
  for (rt::Instance* soul : rt::Instances(battle_soul::kType)) {
    rt::Instance_UserEvent(soul, SOUL_EVENT_BULLET_COLLISION, caller);
  }
  return true;
}

bool Battle_CallBulletEventSoulCollision(rt::Instance* caller, rt::Instance* bullet) {
  if (!rt::Instance_Cast<battle_soul>(caller) || !rt::Instance_Cast<battle_bullet>(bullet)) {
    return false;
  }
  rt::Instance_UserEvent(bullet, BULLET_EVENT_SOUL_COLLISION, caller);
  return true;
}

bool Battle_CallSoulEventHurt() {
  const bool karma = Boss_GetTurn() >= kKarmaTurn;
  // Damage is dealt inside the loop, once per soul, so without a soul nobody is hurt and the
  // result is still true. At step 18 the boss's attack is applied; at 19 Player_HurtKr takes its
  // place.
  for (rt::Instance* soul : rt::Instances(battle_soul::kType)) {
    if (karma) {
      Player_HurtKr();
      Player_SetInv(0);
      rt::Instance_UserEvent(soul, SOUL_EVENT_HURT);
    } else {
      rt::Instance_UserEvent(soul, SOUL_EVENT_HURT);
      Player_Hurt(Boss_GetAtk());
    }
  }
  return true;
}

}  // namespace hm
