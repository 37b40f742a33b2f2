/*
 * Throws one heart piece in a random direction and lets gravity pull it out of the room.
 */
#include "battle/gameover_shard.h"

#include "core/named_sprite.h"
#include "runtime/data/random.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

NamedSprite g_shard("spr_gameover_shard");

constexpr double kTumbleSpeed = 0.25;
constexpr double kGravity = 0.1;
constexpr double kDown = 270;
constexpr double kSpeed = 3.5;

}  // namespace

void gameover_shard::OnCreate() {
  sprite_index = g_shard.id();
  image_speed = kTumbleSpeed;
  // At 0.1 per step, a shard thrown straight up at 3.5 stops rising after about 35 steps.
  gravity = kGravity;
  gravity_direction = kDown;
  SetSpeed(kSpeed);
  SetDirection(rt::Random_Real(360));
}

void gameover_shard::OnOutsideRoom() { rt::Instance_Destroy(this); }

}  // namespace hm
