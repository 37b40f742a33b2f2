/*
 * Forwards bonus raises to an installed callback; with none set, the answer is false.
 */
#include "player/battle_bonus_port.h"

namespace hm {
namespace {

BattleBonusPort g_port;

}  // namespace

void BattleBonusPort_Set(const BattleBonusPort& port) { g_port = port; }

bool BattleBonus_Raise(BattleBonus stat, double amount) {
  return g_port.raise && g_port.raise(stat, amount);
}

}  // namespace hm
