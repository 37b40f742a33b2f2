#pragma once
// The enemy the logo screen puts into encounter 0, in each variant of the fight. Until the
// boss exists both variants fight the practice enemy, so the logo screen always leads to a
// real battle; the boss layer sits below the front end, so once it exists Frontend_Register
// names its two types here and nothing else changes.

namespace hm {

// Replaces the enemy types of the normal and the vanilla variant.
void Logo_SetBossTypes(int normal, int vanilla);
// The type encounter 0 gets in that variant.
int Logo_GetBossType(bool vanilla);

}  // namespace hm
