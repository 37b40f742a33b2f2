#pragma once
// The packed lists of FLAG_STATIC: the inventory, the two storage boxes and the phone book.
// Each is a run of slots holding object types, where -1 (which an unset slot reads as) is an
// empty place, and after every change the valid types stand at the front in their order.
// A place holding neither a valid type nor -1 (a hand-edited save) is left as it is until a
// valid type is moved over it.
//
// A stored value is read as a whole number; a fraction, a string or a number no int holds
// reads as 0, which no object type has.

namespace hm {

struct StoredList {
  int first_slot;              // FLAG_STATIC slot of place 0
  int size;                    // number of places
  bool (*is_valid)(int type);  // what the list may hold
};

bool StoredList_IsPlaceValid(const StoredList& list, int place);
// The type in that place (-1 for an empty one), or -1 for an invalid place.
int StoredList_Get(const StoredList& list, int place);
// How many places hold a valid type.
int StoredList_Count(const StoredList& list);
// Writes a valid type or -1 into a valid place, then compacts; false otherwise.
bool StoredList_Set(const StoredList& list, int place, int type);
// Puts a valid type in the first free place; false when the list is full.
bool StoredList_Add(const StoredList& list, int type);
// Empties a place that holds a valid type, then compacts; false otherwise.
bool StoredList_Remove(const StoredList& list, int place);
// Moves the valid types to the front in their order; true.
bool StoredList_Compact(const StoredList& list);

// A FLAG_STATIC slot read as an object type by the rule above.
int StoredList_ReadType(int slot);

}  // namespace hm
