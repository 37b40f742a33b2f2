/*
 * Holds one pair of enemy types, shared by the whole run, and picks one of the two by the variant
 * asked for.
 */
#include "frontend/boss_type_port.h"

#include "battle/object_ids.h"

namespace hm {
namespace {

struct BossTypes {
  int normal = OBJ_BATTLE_ENEMY_PRACTICE;
  int vanilla = OBJ_BATTLE_ENEMY_PRACTICE;
};
BossTypes g_boss_types;

}  // namespace

void Logo_SetBossTypes(int normal, int vanilla) { g_boss_types = {normal, vanilla}; }

int Logo_GetBossType(bool vanilla) { return vanilla ? g_boss_types.vanilla : g_boss_types.normal; }

}  // namespace hm
