#pragma once
// Raising the running battle's bonuses to the player's statistics (some foods sharpen the
// attack for the rest of a battle). The bonuses belong to the battle controller, above the
// items, so the battle layer fills this port when it registers; core/battle_port.h reads them.
//
//   BattleBonusPort_Set({&RaiseBonus});   // in the battle layer's registration

#include "core/battle_port.h"

namespace hm {

struct BattleBonusPort {
  // Adds `amount` to the running battle's bonus; false when no battle runs.
  bool (*raise)(BattleBonus stat, double amount) = nullptr;
};

// Replaces the port; an empty port (the default) raises nothing.
void BattleBonusPort_Set(const BattleBonusPort& port);
// Raises the running battle's bonus; false without a battle or without the battle layer.
bool BattleBonus_Raise(BattleBonus stat, double amount);

}  // namespace hm
