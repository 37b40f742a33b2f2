// Accessors over the flag slots of the player's statistics.

#include "core/battle_port.h"
#include "core/flag.h"
#include "player/player.h"

namespace hm {
namespace {

// Every accessor built on this pair lives in FLAG_STATIC, the group that Player_Save writes and
// Player_Load reads back.
double GetStatic(int slot) { return Flag_GetNumber(FLAG_STATIC, slot); }
// Stores the value unchecked; keeping it in range is the caller's job.
bool SetStatic(int slot, double value) { return Flag_Set(FLAG_STATIC, slot, value); }

}  // namespace

std::string Player_GetName() {
  // The default is an empty string, so a name that was never set still converts to text.
  return rt::Value_ToString(Flag_Get(FLAG_STATIC, STATIC_NAME, rt::Value(std::string())));
}
bool Player_SetName(const std::string& name) {
  return Flag_Set(FLAG_STATIC, STATIC_NAME, rt::Value(name));
}

double Player_GetLv() { return GetStatic(STATIC_LV); }
// Changes the level number alone. Player_LvUp is the call that also sets the maximum HP, attack
// and defence belonging to that level.
bool Player_SetLv(double lv) { return SetStatic(STATIC_LV, lv); }
double Player_GetHpMax() { return GetStatic(STATIC_HP_MAX); }
bool Player_SetHpMax(double hp_max) { return SetStatic(STATIC_HP_MAX, hp_max); }
double Player_GetHp() { return GetStatic(STATIC_HP); }
// No limits apply here: Player_Hurt stops at 0 and Player_Heal at the maximum HP less KR before
// they call this.
bool Player_SetHp(double hp) { return SetStatic(STATIC_HP, hp); }
double Player_GetAtk() { return GetStatic(STATIC_ATK); }
bool Player_SetAtk(double atk) { return SetStatic(STATIC_ATK, atk); }
double Player_GetAtkItem() { return GetStatic(STATIC_ATK_ITEM); }
// Kept apart from the base attack because Player_LvUp overwrites the base, and the item's share
// must survive that.
bool Player_SetAtkItem(double atk) { return SetStatic(STATIC_ATK_ITEM, atk); }
double Player_GetDef() { return GetStatic(STATIC_DEF); }
bool Player_SetDef(double def) { return SetStatic(STATIC_DEF, def); }
double Player_GetDefItem() { return GetStatic(STATIC_DEF_ITEM); }
bool Player_SetDefItem(double def) { return SetStatic(STATIC_DEF_ITEM, def); }
double Player_GetSpd() { return GetStatic(STATIC_SPD); }
bool Player_SetSpd(double spd) { return SetStatic(STATIC_SPD, spd); }
double Player_GetSpdItem() { return GetStatic(STATIC_SPD_ITEM); }
bool Player_SetSpdItem(double spd) { return SetStatic(STATIC_SPD_ITEM, spd); }
double Player_GetInv() { return GetStatic(STATIC_INV); }
bool Player_SetInv(double inv) { return SetStatic(STATIC_INV, inv); }
double Player_GetInvItem() { return GetStatic(STATIC_INV_ITEM); }
bool Player_SetInvItem(double inv) { return SetStatic(STATIC_INV_ITEM, inv); }
double Player_GetExp() { return GetStatic(STATIC_EXP); }
bool Player_SetExp(double exp) { return SetStatic(STATIC_EXP, exp); }
double Player_GetGold() { return GetStatic(STATIC_GOLD); }
bool Player_SetGold(double gold) { return SetStatic(STATIC_GOLD, gold); }
double Player_GetKills() { return GetStatic(STATIC_KILLS); }
bool Player_SetKills(double kills) { return SetStatic(STATIC_KILLS, kills); }
double Player_GetPlot() { return GetStatic(STATIC_PLOT); }
bool Player_SetPlot(double plot) { return SetStatic(STATIC_PLOT, plot); }

// KR and its timer sit in FLAG_TEMP, which Player_Save does not write.
double Player_GetKr() { return Flag_GetNumber(FLAG_TEMP, TEMP_KR); }
void Player_SetKr(double kr) { Flag_Set(FLAG_TEMP, TEMP_KR, kr); }
// An unset timer reads as -1, which Player_DrainKr takes as nothing scheduled yet; 0 would mean
// that a drain is due now.
double Player_GetKrTimer() { return Flag_GetNumber(FLAG_TEMP, TEMP_KR_TIMER, -1); }
void Player_SetKrTimer(double timer) { Flag_Set(FLAG_TEMP, TEMP_KR_TIMER, timer); }
double Player_GetTextTyperChoice() { return Flag_GetNumber(FLAG_TEMP, TEMP_TYPER_CHOICE); }

double Player_GetAtkTotal() {
  return Player_GetAtk() + Player_GetAtkItem() + Battle_GetBonus(BattleBonus::kAtk);
}
// Player_CalculateDamage takes a fifth of this off each hit: base 10, item 5 and no battle bonus
// make 15, which lowers the damage by 3.
double Player_GetDefTotal() {
  return Player_GetDef() + Player_GetDefItem() + Battle_GetBonus(BattleBonus::kDef);
}
double Player_GetSpdTotal() {
  return Player_GetSpd() + Player_GetSpdItem() + Battle_GetBonus(BattleBonus::kSpd);
}
double Player_GetInvTotal() {
  return Player_GetInv() + Player_GetInvItem() + Battle_GetBonus(BattleBonus::kInv);
}

bool Player_IsInBattle() { return Battle_GetController() != nullptr; }

}  // namespace hm
