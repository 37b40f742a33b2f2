#include "battle/battle_menu_fight_weapon.h"

#include <array>

#include "battle/object_ids.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

struct WeaponType {
  FightWeapon weapon;
  int type;
};
// The order in which a weapon is looked for when several aim objects exist at once.
constexpr std::array<WeaponType, 4> kWeapons{{
    {FightWeapon::kKnife, OBJ_BATTLE_MENU_FIGHT_KNIFE},
    {FightWeapon::kShoes, OBJ_BATTLE_MENU_FIGHT_SHOES},
    {FightWeapon::kGlove, OBJ_BATTLE_MENU_FIGHT_TOUGHGLOVE},
    {FightWeapon::kNotebook, OBJ_BATTLE_MENU_FIGHT_NOTEBOOK},
}};

}  // namespace

FightWeapon Battle_GetMenuFightWeapon() {
  for (const WeaponType& w : kWeapons) {
    if (rt::Instance_Exists(w.type)) return w.weapon;
  }
  return FightWeapon::kNone;
}

}  // namespace hm
