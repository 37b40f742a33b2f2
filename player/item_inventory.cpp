// The eight inventory places and the equipment, over their flag slots.

#include "core/flag.h"
#include "player/item.h"
#include "player/stored_list.h"

namespace hm {
namespace {

// The first flag slot, the number of places and the validity test that the inventory functions
// below hand to the shared StoredList code, so a change here moves or resizes them all together.
constexpr StoredList kInventory = {STATIC_ITEM_0, kItemSlotCount, &Item_IsValid};

}  // namespace

bool Item_IsSlotValid(int slot) { return StoredList_IsPlaceValid(kInventory, slot); }

int Item_Get(int slot) { return StoredList_Get(kInventory, slot); }

int Item_GetNumber() { return StoredList_Count(kInventory); }

bool Item_Set(int slot, int type) { return StoredList_Set(kInventory, slot, type); }

bool Item_Add(int type) { return StoredList_Add(kInventory, type); }

bool Item_Remove(int slot) { return StoredList_Remove(kInventory, slot); }

bool Item_Update() { return StoredList_Compact(kInventory); }

int Item_GetWeapon() { return StoredList_ReadType(STATIC_WEAPON); }
int Item_GetArmor() { return StoredList_ReadType(STATIC_ARMOR); }

// An invalid type fails the first test, and the short circuit then leaves the slot with the weapon
// it held. The inventory is not touched: ItemAction_EquipWeapon has already swapped the old weapon
// into it.
bool Item_SetWeapon(int type) {
  return Item_IsValid(type) && Flag_Set(FLAG_STATIC, STATIC_WEAPON, type);
}

bool Item_SetArmor(int type) {
  return Item_IsValid(type) && Flag_Set(FLAG_STATIC, STATIC_ARMOR, type);
}

}  // namespace hm
