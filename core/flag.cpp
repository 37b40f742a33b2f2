#include "core/flag.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "core/world_modules.h"
#include "runtime/base/debug.h"
#include "runtime/data/save_folder.h"
#include "runtime/data/text_file.h"
#include "runtime/data/value_map.h"

namespace hm {
namespace {

// `_flag`: flag type -> table. A table exists from its first write or serialisation.
std::map<int, rt::ValueMap>& Tables() {
  static std::map<int, rt::ValueMap> flag;
  return flag;
}

rt::ValueMap* FindTable(int type) {
  auto found = Tables().find(type);
  return found == Tables().end() ? nullptr : &found->second;
}

// Booleans become numbers so that a table holds only the two kinds a save file keeps apart.
rt::Value Stored(const rt::Value& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b ? 1.0 : 0.0;
  return value;
}

// Whole numbers without a fraction ("3", "-1"); anything else in the shortest usual form.
std::string NumberText(double number) {
  char text[32];
  if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15) {
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(number));
  } else {
    std::snprintf(text, sizeof text, "%g", number);
  }
  return text;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// A loaded file may hold a string that is not valid UTF-8; the dump must still print, so such
// bytes are replaced there (the table keeps them exactly).
nlohmann::json DumpText(const std::string& text) {
  using nlohmann::json;
  return json::parse(json(text).dump(-1, ' ', false, json::error_handler_t::replace));
}

// The folder name ends in a full stop: "hollowmere_engine" is followed directly by "./flag/".
// It lies in the save folder the program chose, by default the working directory.
std::string SaveFolder() {
  const std::string folder = "hollowmere_engine./flag/";
  if (!rt::SaveFolder_Get().empty()) return rt::SaveFolder_File(folder);
  std::error_code error;
  std::filesystem::path cwd = std::filesystem::current_path(error);
  return error ? folder : (cwd / folder).string();
}

}  // namespace

void Flag_Init() {
  Tables().clear();
  Flag_Custom();
}

bool Flag_Uninit() {
  Tables().clear();
  return true;
}

void Flag_Custom() {
  Flag_Set(FLAG_STATIC, STATIC_NAME, "BRISO");
  Flag_Set(FLAG_STATIC, STATIC_LV, 12);
  Flag_Set(FLAG_STATIC, STATIC_HP_MAX, 64);
  Flag_Set(FLAG_STATIC, STATIC_HP, 64);
  for (int i = 0; i < STATIC_ITEM_COUNT; ++i) Flag_Set(FLAG_STATIC, STATIC_ITEM_0 + i, -1);
  Flag_Set(FLAG_STATIC, STATIC_WEAPON, -1);
  Flag_Set(FLAG_STATIC, STATIC_ARMOR, -1);
  Flag_Set(FLAG_STATIC, STATIC_ATK, 22);
  Flag_Set(FLAG_STATIC, STATIC_DEF, 2);
  Flag_Set(FLAG_STATIC, STATIC_SPD, 2);
  Flag_Set(FLAG_STATIC, STATIC_INV, 40);
  // The knife aim object belongs to the battle layer, above this one, which hands its type
  // over when it registers; -1 (no object) until then.
  Flag_Set(FLAG_STATIC, STATIC_FIGHT_OBJECT, World_GetStartingFightObject());
  Flag_Set(FLAG_TEMP, TEMP_RETURN_ROOM, -1);
  Flag_Set(FLAG_TEMP, TEMP_WARP_LANDMARK, -4);
  Flag_Set(FLAG_TEMP, TEMP_WARP_DIR, -1);
  // The eight starting items are added by the items layer (item_pie, item_donut, item_donut,
  // item_quiche, item_cbun, item_glove, item_toy_knife, item_notebook, in that order); until
  // it hands its function over, the eight places stay -1.
  World_AddStartingInventory();
}

rt::Value Flag_Get(int type, int slot, const rt::Value& def) {
  const rt::ValueMap* table = FindTable(type);
  if (!table) return def;
  auto found = table->find(static_cast<double>(slot));
  return found == table->end() ? def : found->second;
}

double Flag_GetNumber(int type, int slot, double def) {
  return rt::Value_ToNumber(Flag_Get(type, slot, def));
}

int Flag_GetInt(int type, int slot, int def) {
  const rt::Value value = Flag_Get(type, slot, def);
  const double* number = std::get_if<double>(&value);
  // Compared before the conversion, which is undefined for a number outside the int range.
  if (!number || !(*number > INT_MIN - 1.0 && *number < INT_MAX + 1.0)) return def;
  return static_cast<int>(*number);
}

bool Flag_Set(int type, int slot, const rt::Value& value) {
  Tables()[type][static_cast<double>(slot)] = Stored(value);
  return true;
}

bool Flag_Clear(int type) {
  rt::ValueMap* table = FindTable(type);
  if (!table) return false;
  table->clear();
  return true;
}

std::string Flag_GetRaw(int type) { return rt::Map_Serialize(Tables()[type]); }

namespace {

// Replaces the table from its one-line form; on malformed text leaves it alone and returns
// false, reporting through `error` when given (else the runtime writes its own line).
bool SetRaw(int type, const std::string& raw, std::string* error) {
  std::optional<rt::ValueMap> parsed = rt::Map_Deserialize(raw, error);
  if (!parsed) return false;
  for (auto& [slot, value] : *parsed) value = Stored(value);
  Tables()[type] = std::move(*parsed);
  return true;
}

}  // namespace

bool Flag_SetRaw(int type, const std::string& raw) { return SetRaw(type, raw, nullptr); }

std::string Flag_GetSavePath(int type) {
  const std::string slot = NumberText(Flag_GetSaveSlot());
  switch (type) {
    case FLAG_STATIC:
      return SaveFolder() + slot + "/static";
    case FLAG_DYNAMIC:
      return SaveFolder() + slot + "/dynamic";
    case FLAG_INFO:
      return SaveFolder() + slot + "/info";
    case FLAG_SETTINGS:
      return SaveFolder() + "settings";
    case FLAG_DEMO:
      return SaveFolder() + "demo/" + slot;
    default:
      return "";
  }
}

double Flag_GetSaveSlot() { return Flag_GetNumber(FLAG_TEMP, TEMP_SAVE_SLOT); }

bool Flag_SetSaveSlot(double slot) { return Flag_Set(FLAG_TEMP, TEMP_SAVE_SLOT, slot); }

bool Flag_Load(int type, const std::string& path) {
  const std::string file = path.empty() ? Flag_GetSavePath(type) : path;
  const std::string type_text = NumberText(type);
  // A damaged file (cut short by a crash, edited by hand) counts as no save at all: the table
  // in memory is kept rather than replaced by part of the file.
  rt::FileFault fault = rt::FileFault::kNone;
  std::optional<std::vector<std::string>> lines =
      rt::File_ReadLines(file, kFlagFileMaxBytes, &fault);
  if (fault == rt::FileFault::kMissing) {
    rt::Debug_Log("Attempted to load flag type " + type_text + " from non-existing file " +
                  Quoted(file) + "!");
    return false;
  }
  if (fault == rt::FileFault::kTooLarge || fault == rt::FileFault::kNotAFile) {
    rt::Debug_Log("Flag type " + type_text + " was not loaded from file " + Quoted(file) + ": " +
                  rt::File_FaultText(fault, kFlagFileMaxBytes) + ".");
    return false;
  }
  const std::string first = lines && !lines->empty() ? lines->front() : "";
  std::string error = rt::File_FaultText(fault, kFlagFileMaxBytes);
  if (!lines || !SetRaw(type, first, &error)) {
    rt::Debug_Log("Flag type " + type_text + " was not loaded from damaged file " + Quoted(file) +
                  " (" + error + ").");
    return false;
  }
  rt::Debug_Log("Flag loaded from " + Quoted(file) + ".");
  return true;
}

bool Flag_Save(int type, const std::string& path) {
  const std::string file = path.empty() ? Flag_GetSavePath(type) : path;
  const std::string type_text = NumberText(type);
  if (file.empty()) {
    rt::Debug_Log("Flag type " + type_text + " has no save file and was not saved.");
    return false;
  }
  // The write goes to a temporary file renamed over the old one, so a crash mid-write leaves
  // the previous save intact.
  if (!rt::File_WriteText(file, Flag_GetRaw(type))) return false;
  rt::Debug_Log("Flag type " + type_text + " saved to " + Quoted(file) + ".");
  return true;
}

nlohmann::json Flag_DumpJson() {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [type, table] : Tables()) {
    nlohmann::json slots = nlohmann::json::object();
    for (const auto& [slot, value] : table) {
      const std::string key = std::holds_alternative<double>(slot)
                                  ? NumberText(std::get<double>(slot))
                                  : DumpText(std::get<std::string>(slot)).get<std::string>();
      if (rt::Value_IsString(value)) {
        slots[key] = {{"kind", "string"}, {"value", DumpText(rt::Value_ToString(value))}};
      } else {
        slots[key] = {{"kind", "number"}, {"value", rt::Value_ToNumber(value)}};
      }
    }
    out[NumberText(type)] = std::move(slots);
  }
  return out;
}

}  // namespace hm
