#pragma once
// The battle layer's registration: declares its object types (parents first), fills the
// battle rooms, hands the encounter module to the world and fills the ports of the layers
// below. Safe to call again.

namespace hm {

void Battle_Register();

// The parts of the registration, in the order Battle_Register runs them.
void BattleController_Register();  // controller, buttons, status line, fader, room_battle
void BattleArena_Register();       // block, board, souls, bullets, platforms
void BattleEnemies_Register();     // enemies, turns, bubbles, encounters, the practice enemy
void BattleFight_Register();       // FIGHT: the aim objects, the weapons, damage display
void BattleResults_Register();     // the death effect, the game-over screen, room_gameover
void BattleItems_Register();       // the ITEM menu's objects, the items' battle bonuses

}  // namespace hm
