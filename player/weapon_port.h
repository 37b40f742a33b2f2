#pragma once
// The aim object FIGHT creates with each weapon item. Aim objects are battle types, above the
// items, so the battle layer fills this port when it registers:
//
//   WeaponPort_Set({.toy_knife = OBJ_BATTLE_MENU_FIGHT_KNIFE, ...});
//
// An entry left at -1 leaves the aim object of the weapon worn so far in place.

namespace hm {

struct WeaponPort {
  int toy_knife = -1;
  int notebook = -1;
  int shoes = -1;
  int glove = -1;
};

// Replaces the port.
void WeaponPort_Set(const WeaponPort& port);
// The aim object type of that entry, or -1.
int WeaponPort_GetAimObject(int WeaponPort::*weapon);

}  // namespace hm
