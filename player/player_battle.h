#pragma once
// Where the player module meets the battle controller. The battle layer is built on top of
// this one, so the controller is found by core/battle_lookup.h and its bonus fields are read
// by name: nothing here needs the battle code.

namespace hm {

// The controller's battle-only bonus fields (each 0 in a new battle).
enum class PlayerBattleBonus { kAtk, kDef, kSpd, kInv };

// The running battle's bonus for that statistic; 0 when no battle controller exists (or it
// lacks the field).
double Player_GetBattleBonus(PlayerBattleBonus stat);

}  // namespace hm
