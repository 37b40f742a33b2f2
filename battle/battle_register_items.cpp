#include "battle/battle_menu_item.h"
#include "battle/battle_module.h"
#include "battle/battle_state.h"
#include "player/battle_bonus_port.h"
#include "runtime/objects/object_type.h"

namespace hm {

namespace {

// The foods that sharpen the player for the rest of a battle add to the controller's
// temporary bonuses.
bool RaiseBonus(BattleBonus stat, double amount) {
  switch (stat) {
    case BattleBonus::kAtk:
      return Battle_SetPlayerTempAtk(Battle_GetPlayerTempAtk() + amount);
    case BattleBonus::kDef:
      return Battle_SetPlayerTempDef(Battle_GetPlayerTempDef() + amount);
    case BattleBonus::kSpd:
      return Battle_SetPlayerTempSpd(Battle_GetPlayerTempSpd() + amount);
    case BattleBonus::kInv:
      return Battle_SetPlayerTempInv(Battle_GetPlayerTempInv() + amount);
  }
  return false;
}

}  // namespace

void BattleItems_Register() {
  rt::ObjectType_DeclareOnce<battle_menu_item_scrollbar>();
  rt::ObjectType_DeclareOnce<battle_menu_item_ui>();
  BattleBonusPort_Set({&RaiseBonus});
}

}  // namespace hm
