/*
 * Keeps packed lists of object types in FLAG_STATIC slots, with no copy of its own. Every change
 * goes through StoredList_Set, which checks place and type, writes, then compacts. Adding relies
 * on that packing to find the free place.
 */
#include "player/stored_list.h"

#include <cmath>
#include <limits>

#include "core/flag.h"

namespace hm {
namespace {

int ToType(double value) {
  // The range test must come before the cast, since converting a double that no int can hold is
  // undefined.
  if (!std::isfinite(value) || value != std::floor(value) ||
      value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return 0;
  }
  return static_cast<int>(value);
}

void WritePlace(const StoredList& list, int place, int type) {
  Flag_Set(FLAG_STATIC, list.first_slot + place, type);
}

}  // namespace

int StoredList_ReadType(int slot) { return ToType(Flag_GetNumber(FLAG_STATIC, slot, -1)); }

bool StoredList_IsPlaceValid(const StoredList& list, int place) {
  return place >= 0 && place < list.size;
}

int StoredList_Get(const StoredList& list, int place) {
  return StoredList_IsPlaceValid(list, place) ? StoredList_ReadType(list.first_slot + place) : -1;
}

int StoredList_Count(const StoredList& list) {
  int count = 0;
  for (int place = 0; place < list.size; ++place) {
    // The bool counts as 0 or 1.
    count += list.is_valid(StoredList_Get(list, place));
  }
  return count;
}

bool StoredList_Set(const StoredList& list, int place, int type) {
  if (!StoredList_IsPlaceValid(list, place) || !(type == -1 || list.is_valid(type))) return false;
  WritePlace(list, place, type);
  return StoredList_Compact(list);
}

bool StoredList_Add(const StoredList& list, int type) {
  const int held = StoredList_Count(list);
  // In a packed list the count is also the first free place: with 3 held, places 0 to 2 are taken
  // and 3 is next.
  return held < list.size && list.is_valid(type) && StoredList_Set(list, held, type);
}

bool StoredList_Remove(const StoredList& list, int place) {
  return StoredList_IsPlaceValid(list, place) && list.is_valid(StoredList_Get(list, place)) &&
         StoredList_Set(list, place, -1);
}

bool StoredList_Compact(const StoredList& list) {
  int write = 0;
  for (int place = 0; place < list.size; ++place) {
    const int type = StoredList_Get(list, place);
    if (!list.is_valid(type)) continue;
    // Clear before writing: when place equals write, the reverse order would erase the type just
    // stored. For A, -1, B, the last pass clears place 2 and writes B to place 1.
    WritePlace(list, place, -1);
    WritePlace(list, write++, type);
  }
  return true;
}

}  // namespace hm
