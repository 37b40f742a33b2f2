// The eight inventory places and the equipment, over their flag slots.

#include <cmath>
#include <limits>

#include "core/flag.h"
#include "player/item.h"

namespace hm {
namespace {

// A stored type as a whole number; anything else (a fraction, a string, out of range) reads as
// 0, which no type has.
int ToType(double value) {
  if (!std::isfinite(value) || value != std::floor(value) ||
      value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return 0;
  }
  return static_cast<int>(value);
}

int ReadStatic(int slot) { return ToType(Flag_GetNumber(FLAG_STATIC, slot, -1)); }
void WritePlace(int place, int type) { Flag_Set(FLAG_STATIC, STATIC_ITEM_0 + place, type); }

}  // namespace

bool Item_IsSlotValid(int slot) { return slot >= 0 && slot < kItemSlotCount; }

int Item_Get(int slot) { return Item_IsSlotValid(slot) ? ReadStatic(STATIC_ITEM_0 + slot) : -1; }

int Item_GetNumber() {
  int count = 0;
  for (int place = 0; place < kItemSlotCount; ++place) count += Item_IsValid(Item_Get(place));
  return count;
}

bool Item_Set(int slot, int type) {
  if (!Item_IsSlotValid(slot) || !(type == -1 || Item_IsValid(type))) return false;
  WritePlace(slot, type);
  return Item_Update();
}

bool Item_Add(int type) {
  const int held = Item_GetNumber();
  return held < kItemSlotCount && Item_Set(held, type);
}

bool Item_Remove(int slot) {
  return Item_IsSlotValid(slot) && Item_IsValid(Item_Get(slot)) && Item_Set(slot, -1);
}

bool Item_Update() {
  int write = 0;
  for (int place = 0; place < kItemSlotCount; ++place) {
    const int type = Item_Get(place);
    if (!Item_IsValid(type)) continue;
    WritePlace(place, -1);
    WritePlace(write++, type);
  }
  return true;
}

int Item_GetWeapon() { return ReadStatic(STATIC_WEAPON); }
int Item_GetArmor() { return ReadStatic(STATIC_ARMOR); }

bool Item_SetWeapon(int type) {
  return Item_IsValid(type) && Flag_Set(FLAG_STATIC, STATIC_WEAPON, type);
}

bool Item_SetArmor(int type) {
  return Item_IsValid(type) && Flag_Set(FLAG_STATIC, STATIC_ARMOR, type);
}

}  // namespace hm
