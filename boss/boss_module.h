#pragma once
// The boss layer's registration: declares its object types (after the battle layer's, whose
// bases they derive from) and fills the ports the layers below read. Safe to call again.

namespace hm {

void Boss_Register();

// The parts of the registration, in the order Boss_Register runs them.
void BossEnemy_Register();    // the boss in its two variants, its speeches and ports
void BossAttacks_Register();  // the turn object that runs the boss's attacks
void BossPieces_Register();   // bones, bone stabs, beam skulls, platforms, blocks, warnings

}  // namespace hm
