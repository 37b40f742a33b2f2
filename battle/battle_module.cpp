/*
 * Runs the registration parts one after another, then hands the world the encounter module's pair
 * of start-up and shutdown functions.
 */
#include "battle/battle_module.h"

#include "battle/encounter.h"
#include "core/world_modules.h"

namespace hm {

void Battle_Register() {
  BattleController_Register();
  BattleArena_Register();
  BattleEnemies_Register();
  BattleFight_Register();
  BattleResults_Register();
  BattleItems_Register();
  World_SetModule(WorldModule::kEncounter, Encounter_Init, Encounter_Uninit);
}

}  // namespace hm
