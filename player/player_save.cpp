// Saving and loading a game, its summary, and the room name a save shows.
//
// A save is two files written one after the other: the state, then the summary the title menu
// and the save screen show. The summary is written only once the state is on the disk, and
// both carry the save's generation number, so a crash between the two writes leaves a summary
// whose number differs from the state's; it is then rebuilt from the state when read.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/flag.h"
#include "player/player.h"
#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"
#include "runtime/data/value_map.h"

namespace hm {
namespace {

// The summary's slots and the state's slots they copy, in the order a save copies them.
struct SummarySlot {
  int info, state;
};
constexpr SummarySlot kSummary[] = {{INFO_LV, STATIC_LV},
                                    {INFO_TIME, STATIC_TIME},
                                    {INFO_ROOM, STATIC_ROOM},
                                    {INFO_NAME, STATIC_NAME},
                                    {INFO_SAVE_GENERATION, STATIC_SAVE_GENERATION}};

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// A save file's table read without touching the flag tables (the save screen reads the state
// file while a game runs); nullopt with the fault in words.
std::optional<rt::ValueMap> ReadSaveFile(int type, std::string* fault) {
  rt::FileFault file_fault = rt::FileFault::kNone;
  const auto lines = rt::File_ReadLines(Flag_GetSavePath(type), kFlagFileMaxBytes, &file_fault);
  if (!lines) {
    *fault = rt::File_FaultText(file_fault, kFlagFileMaxBytes);
    return std::nullopt;
  }
  std::string error;
  auto table = rt::Map_Deserialize(lines->empty() ? "" : lines->front(), &error);
  if (!table) *fault = "it is damaged (" + error + ")";
  return table;
}

rt::Value Slot(const rt::ValueMap& table, int slot) {
  const auto found = table.find(static_cast<double>(slot));
  return found == table.end() ? rt::Value(0.0) : found->second;
}

// A hand-edited file may hold anything; a number that is not finite counts as none.
double Generation(const rt::Value& value) {
  const double* number = std::get_if<double>(&value);
  return number && std::isfinite(*number) ? *number : 0;
}

// The byte length of the first `count` characters of UTF-8 text: a character starts at every
// byte that is no continuation byte, so a cut never splits one.
size_t CharactersLength(const std::string& text, size_t count) {
  size_t at = 0;
  for (size_t seen = 0; at < text.size(); ++at) {
    const bool starts_character = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    if (starts_character && seen++ == count) break;
  }
  return at;
}

// A saved name longer than the naming grid allows (hand-edited, or written by a broken copy)
// would cost every label that shows it a letter per character; it is cut to the grid's six.
void CutName(int type, int slot, const std::string& file) {
  const rt::Value name = Flag_Get(type, slot, rt::Value(std::string()));
  const std::string* text = std::get_if<std::string>(&name);
  if (!text) return;
  const size_t length = CharactersLength(*text, kPlayerNameMaxLength);
  if (length == text->size()) return;
  rt::Debug_Log("The name saved in " + Quoted(file) + " is longer than " +
                std::to_string(kPlayerNameMaxLength) + " characters; it is cut to " +
                std::to_string(kPlayerNameMaxLength) + ".");
  Flag_Set(type, slot, rt::Value(text->substr(0, length)));
}

// Puts the summary of `state` into FLAG_INFO in place of one that does not belong to it:
// missing, damaged, or from another save than the state (a crash came between the two writes).
void MendSummary(const rt::ValueMap& state, bool summary_loaded) {
  const double generation = Generation(Slot(state, STATIC_SAVE_GENERATION));
  if (summary_loaded && generation == Generation(Flag_Get(FLAG_INFO, INFO_SAVE_GENERATION))) return;
  rt::Debug_Log("The save summary " + Quoted(Flag_GetSavePath(FLAG_INFO)) +
                " does not match the saved game " + Quoted(Flag_GetSavePath(FLAG_STATIC)) +
                "; it is rebuilt from the saved game.");
  Flag_Clear(FLAG_INFO);
  for (const SummarySlot& s : kSummary) Flag_Set(FLAG_INFO, s.info, Slot(state, s.state));
}

// Loads the summary file, when there is one (its absence is the mender's to report).
bool LoadSummaryFile() {
  return rt::File_Exists(Flag_GetSavePath(FLAG_INFO)) && Flag_Load(FLAG_INFO);
}

}  // namespace

std::string Player_GetRoomName(double room) { return room == -1 ? "--" : ""; }

bool Player_Save(double slot) {
  Flag_SetSaveSlot(slot);
  // One more than any number the files hold, so the summary of an earlier save never matches
  // the state this one writes, whatever game was started since.
  std::string ignored;
  double generation = Generation(Flag_Get(FLAG_STATIC, STATIC_SAVE_GENERATION));
  if (const auto state = ReadSaveFile(FLAG_STATIC, &ignored)) {
    generation = std::max(generation, Generation(Slot(*state, STATIC_SAVE_GENERATION)));
  }
  if (const auto summary = ReadSaveFile(FLAG_INFO, &ignored)) {
    generation = std::max(generation, Generation(Slot(*summary, INFO_SAVE_GENERATION)));
  }
  Flag_Set(FLAG_STATIC, STATIC_SAVE_GENERATION, generation + 1);
  // A summary written after a failed state would describe a save that does not exist.
  if (!Flag_Save(FLAG_STATIC)) return false;
  for (const SummarySlot& s : kSummary) Flag_Set(FLAG_INFO, s.info, Flag_Get(FLAG_STATIC, s.state));
  return Flag_Save(FLAG_INFO);
}

bool Player_Load(double slot, std::string* problem) {
  Flag_SetSaveSlot(slot);
  std::string fault;
  const std::optional<rt::ValueMap> state = ReadSaveFile(FLAG_STATIC, &fault);
  const bool state_loaded = Flag_Load(FLAG_STATIC);
  Flag_Load(FLAG_DYNAMIC);
  const bool summary_loaded = Flag_Load(FLAG_INFO);
  if (state_loaded && state) MendSummary(*state, summary_loaded);
  if (state_loaded) CutName(FLAG_STATIC, STATIC_NAME, Flag_GetSavePath(FLAG_STATIC));
  if (state_loaded || summary_loaded) CutName(FLAG_INFO, INFO_NAME, Flag_GetSavePath(FLAG_INFO));
  if (problem) {
    problem->clear();
    if (!state_loaded) {
      *problem = "The saved game " + Quoted(Flag_GetSavePath(FLAG_STATIC)) +
                 " could not be loaded: " + (state ? "it changed while it was read" : fault) + ".";
    }
  }
  return true;
}

bool Player_LoadSummary(double slot) {
  Flag_SetSaveSlot(slot);
  std::string fault;
  const std::optional<rt::ValueMap> state = ReadSaveFile(FLAG_STATIC, &fault);
  Flag_Clear(FLAG_INFO);
  // No state, no save: a summary left without one describes nothing the player can continue.
  if (!state && !rt::File_Exists(Flag_GetSavePath(FLAG_STATIC))) return false;
  const bool summary_loaded = LoadSummaryFile();
  // A damaged state cannot be compared: its summary is shown, and Continue says what is wrong.
  if (state) MendSummary(*state, summary_loaded);
  CutName(FLAG_INFO, INFO_NAME, Flag_GetSavePath(FLAG_INFO));
  return true;
}

}  // namespace hm
