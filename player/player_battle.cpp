/*
 * Tells the player module whether a battle is running and what bonus it gives, looking the
 * controller up afresh on each call and keeping nothing in between.
 */
#include "player/player_battle.h"

#include "core/battle_lookup.h"
#include "player/player.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

const char* BonusField(PlayerBattleBonus stat) {
  switch (stat) {
    case PlayerBattleBonus::kAtk:
      return "_player_temp_atk";
    case PlayerBattleBonus::kDef:
      return "_player_temp_def";
    case PlayerBattleBonus::kSpd:
      return "_player_temp_spd";
    case PlayerBattleBonus::kInv:
      return "_player_temp_inv";
  }
  return "";
}

}  // namespace

double Player_GetBattleBonus(PlayerBattleBonus stat) {
  const rt::Instance* battle = Battle_GetController();
  double bonus = 0;
  // The field is read by name; a failed read puts the bonus back to 0.
  if (battle && !rt::Instance_GetField(*battle, BonusField(stat), &bonus)) bonus = 0;
  return bonus;
}

bool Player_IsInBattle() { return Battle_GetController() != nullptr; }

}  // namespace hm
