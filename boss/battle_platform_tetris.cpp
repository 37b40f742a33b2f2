/*
 * Drops a block until `stop` is set, by OnStep at the floor height or by OnEndStep on overlap with
 * a fallen block; the following OnStep then swaps it for a fallen block.
 */
#include "boss/battle_platform_tetris.h"

#include "battle/battle_platform.h"
#include "core/camera.h"
#include "core/named_sprite.h"
#include "runtime/audio/audio.h"
#include "runtime/collision/collision.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

NamedSprite g_block("spr_battle_platform_tetris");

constexpr double kFallSpeed = 5;
// The block's top at which it stands on the floor of the default board after one more fall.
constexpr double kFloorStopY = 365;
constexpr double kLandPullBack = 2;

}  // namespace

void battle_platform_tetris::DeclareFields(rt::FieldList<battle_platform_tetris>& fields) {
  RT_FIELDS(fields, stop, _whar);
}

void battle_platform_tetris::OnCreate() {
  Parent::OnCreate();
  sprite_index = g_block.id();
  sound_land_ = rt::Sound_Find("snd_screenshake");
}

void battle_platform_tetris::OnStep() {
  Parent::OnStep();
  if (stop) {
    SetVspeed(0);
    if (_whar) {
      if (sound_land_ >= 0) rt::Audio_Play(sound_land_, 0, false);
      Camera_Shake(4, 4, 1, 1, true, true);
      rt::Instance_CreateDepth<battle_platform_tetris_fallen>(x, y, kPlatformFallenDepth);
      _whar = false;
      rt::Instance_Destroy(this);
      return;
    }
  } else {
    SetVspeed(kFallSpeed);
  }
  // An exact match, so the fall has to start a whole number of 5-pixel moves above 365: from y 0
  // it takes 73. The speed is still 5 here, so the block moves once more, to 370.
  if (y == kFloorStopY) stop = true;
}

void battle_platform_tetris::OnEndStep() {
  if (!rt::Collision_Meeting(*this, x, y, battle_platform_tetris_fallen::kType)) return;
  // The next OnStep creates the fallen block at this y, so the pull-back has to come before the
  // swap.
  y -= kLandPullBack;
  stop = true;
}

}  // namespace hm
