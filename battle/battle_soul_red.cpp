#include "battle/battle_events.h"
#include "battle/battle_platform.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_motion.h"
#include "battle/battle_state.h"
#include "battle/block.h"
#include "core/input.h"
#include "core/named_sprite.h"
#include "player/player.h"

namespace hm {
namespace {

NamedSprite g_red("spr_battle_soul_red");

// A block or a platform stops the red soul's own movement.
bool IsWallAt(double x, double y) { return Block_IsAt(x, y) || Battle_IsPlatformAt(x, y); }

}  // namespace

void battle_soul_red::DeclareFields(rt::FieldList<battle_soul_red>& fields) {
  RT_FIELDS(fields, dir, move, moveable, impact);
}

void battle_soul_red::OnCreate() {
  Parent::OnCreate();
  sprite_index = g_red.id();
}

void battle_soul_red::OnStep() {
  Parent::OnStep();
  const double w = Soul_Width(*this), h = Soul_Height(*this);

  if (Battle_GetState() == BATTLE_STATE_TURN && moveable) {
    double speed = Player_GetSpdTotal();
    if (Input_IsHeld(INPUT_CANCEL)) speed /= 2;
    const bool up = Input_IsHeld(INPUT_UP), down = Input_IsHeld(INPUT_DOWN);
    const bool left = Input_IsHeld(INPUT_LEFT), right = Input_IsHeld(INPUT_RIGHT);
    for (int i = Soul_SubSteps(speed); i > 0; --i) {
      if (up && !IsWallAt(x, y - h / 2)) y -= kSoulSubStep;
      if (down && !IsWallAt(x, y + h / 2)) y += kSoulSubStep;
      if (left && !IsWallAt(x - w / 2, y)) x -= kSoulSubStep;
      if (right && !IsWallAt(x + w / 2, y)) x += kSoulSubStep;
    }
  }

  // In any state: a platform that moved into the soul from below lifts it on top; the soul is
  // not carried sideways.
  if (Soul_IsPlatformAt(Soul_PointToward(*this, dir, h / 2 + kSoulSubStep)) && move >= 0) {
    Soul_LiftOutOfPlatforms(*this, dir);
    if (Soul_IsStandableAt(Soul_PointToward(*this, dir, h / 2 + kSoulSubStep))) {
      move = 0;
      if (impact) Soul_Impact(impact, sound_impact_);
    }
  }
}

}  // namespace hm
