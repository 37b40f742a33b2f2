/*
 * Checks the box number, then leaves the work to the StoredList functions, which get the place or
 * type as given.
 */
#include "player/box.h"

#include "core/flag.h"
#include "player/item.h"
#include "player/stored_list.h"

namespace hm {
namespace {

// Boxes lie one after another, ten slots apart: place 3 of box 1 is STATIC_BOX_0 + 13. The box
// number must be checked before this call, because the formula accepts any number.
StoredList Box(int box) {
  return {STATIC_BOX_0 + (STATIC_BOX_1 - STATIC_BOX_0) * box, kBoxSlotCount, &Item_IsValid};
}

}  // namespace

bool Box_IsBoxSlotValid(int box) { return box >= 0 && box < kBoxCount; }

bool Box_IsSlotValid(int place) { return place >= 0 && place < kBoxSlotCount; }

int Box_Get(int box, int place) {
  return Box_IsBoxSlotValid(box) ? StoredList_Get(Box(box), place) : -1;
}

int Box_GetNumber(int box) { return Box_IsBoxSlotValid(box) ? StoredList_Count(Box(box)) : 0; }

bool Box_Set(int box, int place, int type) {
  return Box_IsBoxSlotValid(box) && StoredList_Set(Box(box), place, type);
}

bool Box_Add(int box, int type) {
  return Box_IsBoxSlotValid(box) && StoredList_Add(Box(box), type);
}

bool Box_Remove(int box, int place) {
  return Box_IsBoxSlotValid(box) && StoredList_Remove(Box(box), place);
}

bool Box_Update() {
  for (int box = 0; box < kBoxCount; ++box) StoredList_Compact(Box(box));
  return true;
}

}  // namespace hm
