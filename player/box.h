#pragma once
// The storage boxes: two boxes of ten places each in FLAG_STATIC (place p of box b is slot
// STATIC_BOX_0 + 10 b + p), saved with the game, each kept packed to the front like the
// inventory. The box screen moves items between the inventory and a box; the game's one
// storage box in the field is box 0.
//
// Every operation refuses an invalid box, place or item type quietly: false, -1 or 0.

#include "core/flag_slots.h"

namespace hm {

constexpr int kBoxCount = 2;
constexpr int kBoxSlotCount = STATIC_BOX_SIZE;

bool Box_IsBoxSlotValid(int box);  // 0 <= box < 2
bool Box_IsSlotValid(int place);   // 0 <= place < 10

// The item type in that place (-1 for an empty one), or -1 for an invalid box or place.
int Box_Get(int box, int place);
// How many of the box's places hold a valid item; 0 for an invalid box.
int Box_GetNumber(int box);
// Writes a valid item or -1 (empty) into the place, then compacts that box; false otherwise.
bool Box_Set(int box, int place, int type);
// Puts a valid item in the box's first free place; false when it holds ten.
bool Box_Add(int box, int type);
// Empties a place holding a valid item, then compacts; false otherwise.
bool Box_Remove(int box, int place);
// Compacts both boxes, each on its own; true.
bool Box_Update();

}  // namespace hm
