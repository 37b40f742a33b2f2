#pragma once
// The flag store: all game state that outlives an object, in typed tables from slot number
// to a number or a string, and the save files of the table types that have one. Types and
// slots are named in core/flag_slots.h.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "core/flag_slots.h"
#include "runtime/base/value.h"

namespace hm {

// Empties every table and writes the new-game defaults.
void Flag_Init();
// Destroys every table; true.
bool Flag_Uninit();
// Writes the new-game defaults over the current tables (it never clears a slot).
void Flag_Custom();

// The slot's value, or `def` when the type has no table or the table no such slot.
rt::Value Flag_Get(int type, int slot, const rt::Value& def);
inline rt::Value Flag_Get(int type, int slot, double def = 0) {
  return Flag_Get(type, slot, rt::Value(def));
}
// The slot read as a number (a string reads as 0).
double Flag_GetNumber(int type, int slot, double def = 0);
// The slot as a whole number (cut towards zero) when it is a number an int holds; `def` for a
// string, NaN or a number out of range, which a hand-edited save file may hold.
int Flag_GetInt(int type, int slot, int def = 0);

// Replaces the slot's value, creating the table if needed; true. Booleans are stored as
// numbers.
bool Flag_Set(int type, int slot, const rt::Value& value);
inline bool Flag_Set(int type, int slot, double value) {
  return Flag_Set(type, slot, rt::Value(value));
}

// Empties the type's table; false (and no table made) when the type has none.
bool Flag_Clear(int type);

// The type's table as one line of text (an empty table is made first when there is none).
std::string Flag_GetRaw(int type);
// Replaces the type's table with the one `raw` holds and returns true. Text that holds no
// table leaves the table as it was (or absent) and returns false.
bool Flag_SetRaw(int type, const std::string& raw);

// The save file of the type in the current save slot, under the working directory; "" for a
// type without a file.
std::string Flag_GetSavePath(int type);
double Flag_GetSaveSlot();
// Any number is accepted and becomes part of the paths; true.
bool Flag_SetSaveSlot(double slot);

// Save files larger than this are refused: a real one holds a few hundred bytes, and a
// recorded demo of all seven buttons takes about 2.3 MiB an hour of play.
inline constexpr size_t kFlagFileMaxBytes = size_t{16} << 20;

// Replaces the table with the file's content (`path` "" means the type's save file). False,
// with one debug line and the table as it was, when the file is missing, damaged or larger
// than kFlagFileMaxBytes.
bool Flag_Load(int type, const std::string& path = "");
// Writes the table to the file (`path` "" means the type's save file), replacing the old file
// only once the new one is complete. False, with a debug line, when there is no path or the
// file could not be written.
bool Flag_Save(int type, const std::string& path = "");

// Every table: {"<type>": {"<slot>": {"kind": "number"|"string", "value": ...}}}.
nlohmann::json Flag_DumpJson();

}  // namespace hm
