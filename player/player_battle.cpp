#include "player/player_battle.h"

#include "player/player.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"

namespace hm {
namespace {

rt::Instance* BattleController() {
  const int type = rt::ObjectType_Find(kPlayerBattleType);
  return type == rt::kNoType ? nullptr : rt::Instance_First(type);
}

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
  const rt::Instance* battle = BattleController();
  double bonus = 0;
  if (battle && !rt::Instance_GetField(*battle, BonusField(stat), &bonus)) bonus = 0;
  return bonus;
}

bool Player_IsInBattle() { return BattleController() != nullptr; }

}  // namespace hm
