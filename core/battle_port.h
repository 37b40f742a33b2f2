#pragma once
// What the layers below the battle (text, player) learn of a running battle. The battle layer
// sits above them, so it fills this port when it registers; until then no battle runs and
// every bonus is 0.
//
//   Battle_SetPort({battle::kType, &ReadBonus});   // in the battle layer's registration

#include "runtime/objects/instance.h"

namespace hm {

// The controller's battle-only bonuses to the player's statistics (each 0 in a new battle).
enum class BattleBonus { kAtk, kDef, kSpd, kInv };

struct BattlePort {
  // The controller's object type; a battle runs while an instance of it exists.
  int controller_type = -1;
  // Reads one bonus of a running controller.
  double (*bonus)(const rt::Instance& controller, BattleBonus stat) = nullptr;
};

// Replaces the port; an empty port (the default) means the battle layer is absent.
void Battle_SetPort(const BattlePort& port);
// The running battle controller, or nullptr outside a battle.
rt::Instance* Battle_GetController();
// The running battle's bonus for `stat`; 0 outside a battle.
double Battle_GetBonus(BattleBonus stat);

}  // namespace hm
