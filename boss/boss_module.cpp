/*
 * Runs the three registration parts of the boss layer in order.
 */
#include "boss/boss_module.h"

namespace hm {

void Boss_Register() {
  BossEnemy_Register();
  BossAttacks_Register();
  BossPieces_Register();
}

}  // namespace hm
