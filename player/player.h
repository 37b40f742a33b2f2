#pragma once
// The player's statistics: named functions over the flag slots that hold them, and the rules
// that are more than storage (levels, hurting and healing with their bounds, the damage of an
// enemy attack, karma hits, saving a game). Nothing here keeps state of its own.

#include <cstddef>
#include <string>

namespace hm {

// Accessors. Setters store the value unchanged, without bounds, and return true.
std::string Player_GetName();
bool Player_SetName(const std::string& name);
double Player_GetLv();
bool Player_SetLv(double lv);
double Player_GetHpMax();
bool Player_SetHpMax(double hp_max);
double Player_GetHp();
bool Player_SetHp(double hp);
double Player_GetAtk();
bool Player_SetAtk(double atk);
double Player_GetAtkItem();
bool Player_SetAtkItem(double atk);
double Player_GetDef();
bool Player_SetDef(double def);
double Player_GetDefItem();
bool Player_SetDefItem(double def);
double Player_GetSpd();
bool Player_SetSpd(double spd);
double Player_GetSpdItem();
bool Player_SetSpdItem(double spd);
double Player_GetInv();
bool Player_SetInv(double inv);
double Player_GetInvItem();
bool Player_SetInvItem(double inv);
double Player_GetExp();
bool Player_SetExp(double exp);
double Player_GetGold();
bool Player_SetGold(double gold);
double Player_GetKills();
bool Player_SetKills(double kills);
double Player_GetPlot();
bool Player_SetPlot(double plot);
// Karma: the part of the HP figure still to drain away, and the frames to the next drain
// (-1 when none is scheduled).
double Player_GetKr();
void Player_SetKr(double kr);
double Player_GetKrTimer();
void Player_SetKrTimer(double timer);
double Player_GetTextTyperChoice();

// Base + equipment + the running battle's bonus (0 outside a battle). SPD is the soul's speed
// in pixels per frame, INV its invulnerable frames after a hit.
double Player_GetAtkTotal();
double Player_GetDefTotal();
double Player_GetSpdTotal();
double Player_GetInvTotal();

// HP - damage, not below 0; a negative damage heals. True.
bool Player_Hurt(double damage);
// HP + heal, not above HP_MAX - KR (so a heal never lets HP + KR pass HP_MAX, and lowers an
// HP already above that cap); a negative heal hurts. True.
bool Player_Heal(double heal);
// One karma hit: a point of HP turns into karma (up to 20 karma); at HP 1 karma pays for the
// hit, and with no karma left the player dies. Reschedules the drain. True.
bool Player_HurtKr();
// One frame of the karma drain (the boss runs it every frame of its battle): a due drain takes
// a point of karma, never below 0, and a drain that is not scheduled is scheduled by the karma
// left: 2 frames at 40, 4 at 30 to 39, 10 at 20 to 29, 30 at 10 to 19, 60 at 1 to 9, none
// otherwise. One point thus goes every schedule + 2 frames.
void Player_DrainKr();
// An enemy attack's damage after the player's HP (more HP, more damage) and DEF total: a whole
// number, at least 1.
double Player_CalculateDamage(double damage);

// The experience needed to reach `lv`: -1 outside 2..20.
double Player_GetLvExp(double lv);
// The statistics a level-up to `lv` sets.
double Player_GetLvHpMax(double lv);
double Player_GetLvAtk(double lv);
double Player_GetLvDef(double lv);
// Sets the level and its HP_MAX, ATK and DEF; HP is left alone. True.
bool Player_LvUp(double lv);
// Every level-up that the experience allows; true when at least one happened.
bool Player_UpdateLv();

// True while the battle layer's controller exists (core/battle_port.h).
bool Player_IsInBattle();
// The name shown for a saved room: "--" for -1 (no room), "" for any other.
std::string Player_GetRoomName(double room);

// The longest name a save holds: the naming grid's six letters. A longer name read from a
// save file is cut to its first six characters, with one debug line.
inline constexpr size_t kPlayerNameMaxLength = 6;

// Makes `slot` the save slot, writes the player state and, once that is on the disk, its
// summary (level, play time, room and name). Both carry the save's generation number, one
// above any the files held. False when a file could not be written: the old files then stay
// whole, and a failed state is never followed by a summary.
bool Player_Save(double slot);
// Makes `slot` the save slot and loads the player state, the dynamic flags and the summary;
// a missing file is reported by the flag store and leaves its table as it was. A summary that
// does not match the loaded state is rebuilt from it (one debug line). True; `problem`, when
// given, is "" when the state loaded and otherwise one sentence naming the file and the fault.
bool Player_Load(double slot, std::string* problem = nullptr);
// The summary of the slot's save in FLAG_INFO, for the title menu and the save screen: the
// summary file, or, when that is missing or does not match the state file, the state's own
// (one debug line). False, and FLAG_INFO empty, when the slot has no state file: there is no
// save to describe. A damaged state file still counts as a save.
bool Player_LoadSummary(double slot);

}  // namespace hm
