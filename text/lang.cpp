/*
 * Reads the list of language packs and their string files into one shared state, and answers
 * lookups from it. A load turns an index or name into a listed pack, expands that pack's list file
 * into checked paths, reads each through the comment filter and merges the strings. Lang_LoadList
 * has to run before any of this, because a pack that is not in the list resolves to nothing.
 * Failures come back as an empty optional, false or the caller's default, mostly with a debug
 * line.
 */
#include "text/lang.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/base/debug.h"
#include "runtime/data/data_folder.h"
#include "runtime/data/ini.h"
#include "runtime/data/json.h"
#include "runtime/data/text_file.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/sprite.h"
#include "text/lang_state.h"

namespace hm {
namespace {

// Splits at "\n"; a final line end adds no empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  // "a\n\nb\n" gives "a", "" and "b": empty lines in the middle are kept, only the one after the
  // final line end is not.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // Without a final line end the last line runs to the end of the text; start then becomes size
    // + 1, which ends the loop.
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The string members of a JSON object's text in file order, repeated keys included: the
// parsed object alone keeps only the last value of a key, and a pack keeps the first string.
std::vector<std::pair<std::string, std::string>> StringMembers(const std::string& text) {
  using Event = nlohmann::json::parse_event_t;
  std::vector<std::pair<std::string, std::string>> members;
  std::string key;
  const nlohmann::json::parser_callback_t collect = [&](int depth, Event event,
                                                        nlohmann::json& parsed) {
    // Nested members arrive at depth 2 or more, so they neither get collected nor overwrite `key`,
    // which must still hold the name when its value event follows.
    if (depth != 1) return true;  // depth 1: the top-level object's own members
    if (event == Event::key) {
      key = parsed.get<std::string>();
    } else if (event == Event::value && parsed.is_string()) {
      // For {"a":"1","a":"2"} this stores both pairs, "1" first. Members that are numbers, arrays
      // or objects are passed over.
      members.emplace_back(key, parsed.get<std::string>());
    }
    return true;
  };
  // A syntax error discards the whole result, including members collected before the error.
  if (nlohmann::json::parse(text, collect, /*allow_exceptions=*/false).is_discarded()) return {};
  return members;
}

template <typename Pack>
bool LoadString(const Pack& pack) {
  const auto name = Lang_ResolvePack(pack);
  if (!name) return false;
  const auto files = Lang_PackFiles(*name, "string.txt");
  if (!files) return false;
  for (const std::string& path : *files) {
    // A file that cannot be read is passed over and the rest still load, so the result is true
    // even if no string was added.
    if (const auto text = Lang_ReadFile(path)) Lang_AddStrings(*text, path);
  }
  return true;
}

template <typename Pack>
std::string GetInfo(const Pack& pack, std::string_view key, std::string_view def) {
  const auto name = Lang_ResolvePack(pack);
  // A pack with a refused folder name is still in the list, so resolving it is not enough; the
  // folder check must come before a path is built from the name.
  if (!name || !Lang_PackFolderIsInside(*name)) return std::string(def);
  const std::string path = Lang_PackFolder(*name) + "info.ini";
  if (!rt::File_Exists(path)) return std::string(def);
  const rt::Ini ini = rt::Ini_Parse(Lang_LoadFileToString(path), path);
  return rt::Ini_GetString(ini, "info", key, def);
}

}  // namespace

LangState& Lang_State() {
  // Created on the first call and never deleted, so the tables stay usable while other static
  // objects are destroyed at exit.
  static LangState* state = new LangState();
  return *state;
}

std::optional<std::string> Lang_ResolvePack(int pack) {
  const auto& list = Lang_State().list;
  // The negative test must come before the cast to size_t, which would turn -1 into a huge index.
  if (pack < 0 || pack >= static_cast<int>(list.size())) return std::nullopt;
  return list[static_cast<size_t>(pack)];
}

std::optional<std::string> Lang_ResolvePack(std::string_view pack) {
  if (Lang_GetID(pack) < 0) return std::nullopt;
  return std::string(pack);
}

void Lang_AddStrings(const std::string& text, const std::string& source) {
  // The text is parsed twice: here to report errors with the file's name and to check its shape,
  // then in StringMembers to see repeated keys in file order.
  const auto json = rt::Json_Parse(text, source);
  if (!json) return;  // the parser has said what is wrong with it
  if (!json->is_object()) {
    rt::Debug_Log("Language strings in " + source + " are not a JSON object; file skipped.");
    return;
  }
  auto& strings = Lang_State().strings;
  // try_emplace leaves an existing key alone, so the first definition wins. To replace one pack's
  // strings with another's, call Lang_ClearString before loading.
  for (auto& [key, value] : StringMembers(text)) strings.try_emplace(key, std::move(value));
}

std::string Lang_PackFolder(const std::string& pack) {
  return rt::DataFolder_Path("locale/") + pack + "/";
}

bool Lang_PackFolderIsInside(const std::string& pack, std::string* fault) {
  std::string ignored;
  return rt::DataFolder_Inside(rt::DataFolder_Path("locale/"), pack, fault ? fault : &ignored)
      .has_value();
}

std::optional<std::vector<std::string>> Lang_PackFiles(const std::string& pack,
                                                       std::string_view list_file) {
  // A pack whose name leads out of "locale/" was reported when the list was read.
  if (!Lang_PackFolderIsInside(pack)) return std::nullopt;
  const std::string folder = Lang_PackFolder(pack);
  const std::string list_path = folder + std::string(list_file);
  if (!rt::File_Exists(list_path)) {
    // A pack without a folder was reported when the list was read.
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) {
      rt::Debug_Log("Language pack \"" + pack + "\" has no " + list_path +
                    "; nothing of it loaded.");
    }
    return std::nullopt;
  }
  const auto list = Lang_ReadFile(list_path);
  if (!list) return std::nullopt;  // Lang_ReadFile has said why
  std::vector<std::string> files;
  for (const std::string& line : SplitLines(*list)) {
    std::string fault;
    const std::optional<std::string> inside = rt::DataFolder_Inside(folder, line, &fault);
    const std::string path = folder + line;
    if (!inside) {
      rt::Debug_Log("Language file name \"" + line + "\" in " + list_path +
                    " is refused: " + fault + "; skipped.");
    } else if (rt::File_Exists(path)) {
      // Paths keep the order of the list file, which decides which file's definition of a repeated
      // string key is kept.
      files.push_back(path);
    } else {
      rt::Debug_Log("Language file " + path + ", listed in " + list_path +
                    ", does not exist; skipped.");
    }
  }
  return files;
}

std::string Lang_FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // The slash is kept so a file name can be appended directly: "locale/x/a.txt" gives "locale/x/".
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string Lang_UniqueAssetName(std::string_view kind, std::string_view key) {
  // One counter runs across all kinds and keys, so loading the same key twice still gives two
  // different names, such as ones ending in "#0" and "#1".
  static long serial = 0;
  return "lang." + std::string(kind) + "." + std::string(key) + "#" + std::to_string(serial++);
}

void Lang_Init() { Lang_Uninit(); }

void Lang_Uninit() {
  // Fonts go before sprites because a font may be built from a pack sprite.
  Lang_ClearFont();
  Lang_ClearSprite();
  Lang_ClearString();
  Lang_ClearList();
}

bool Lang_LoadList() {
  auto& list = Lang_State().list;
  // Emptied before any check, so a failed load leaves no packs listed rather than the earlier
  // ones.
  list.clear();
  const std::string path = rt::DataFolder_Path("locale/list.txt");
  if (!rt::File_Exists(path)) {
    rt::Debug_Log("Language list " + path + " does not exist; no pack is listed.");
    return false;
  }
  const auto text = Lang_ReadFile(path);
  if (!text) return false;  // Lang_ReadFile has said why
  // Also reached when the file holds nothing but "//" lines, since the filter has removed them.
  if (text->empty()) {
    rt::Debug_Log("Language list " + path + " names no pack.");
    return false;
  }
  for (std::string& line : SplitLines(*text)) {
    // Repeats take no number: lines a, b, a, c give a 0, b 1 and c 2.
    if (std::find(list.begin(), list.end(), line) != list.end()) continue;
    // Listed all the same, so that the packs after it keep their numbers.
    std::string fault;
    std::error_code ec;
    if (!Lang_PackFolderIsInside(line, &fault)) {
      rt::Debug_Log("Language pack \"" + line + "\" in " + path + " is refused: " + fault +
                    "; it loads nothing.");
    } else if (!std::filesystem::is_directory(Lang_PackFolder(line), ec)) {
      rt::Debug_Log("Language pack \"" + line + "\" in " + path + " has no folder " +
                    Lang_PackFolder(line) + "; it loads nothing.");
    }
    list.push_back(std::move(line));
  }
  return true;
}

bool Lang_LoadString(int pack) { return LoadString(pack); }
bool Lang_LoadString(std::string_view pack) { return LoadString(pack); }

std::string Lang_LoadFileToString(const std::string& path) {
  // A failed read and an empty file look the same here; Lang_ReadFile tells them apart.
  return Lang_ReadFile(path).value_or("");
}

std::optional<std::string> Lang_ReadFile(const std::string& path) {
  rt::FileFault fault = rt::FileFault::kNone;
  const auto text = rt::File_ReadText(path, kLangFileMaxBytes, &fault);
  if (!text) {
    // A missing file is not logged here; callers that expect the file test for it first and write
    // their own message.
    if (fault != rt::FileFault::kMissing) {
      rt::Debug_Log("Language file " + path +
                    " was not read: " + rt::File_FaultText(fault, kLangFileMaxBytes) + ".");
    }
    return std::nullopt;
  }
  return Lang_FilterComments(*text);
}

std::string Lang_FilterComments(std::string_view text) {
  std::string kept;
  for (const std::string& line : rt::File_SplitLines(text)) {
    // Only a "//" at the very start of a line counts. An indented one, or one inside a value,
    // stays in the text.
    if (line.starts_with("//")) continue;
    kept += line;
    // Every kept line gets a line end, even a last line that had none.
    kept += '\n';
  }
  return kept;
}

std::string Lang_GetString(std::string_view key, std::string_view def) {
  LangState& state = Lang_State();
  const auto found = state.strings.find(key);
  if (found != state.strings.end()) return found->second;
  // emplace reports true only for a key not yet in the set, which limits the message to one per
  // key however often it is looked up.
  if (state.missing_strings.emplace(key).second) {
    rt::Debug_Log("Language string " + std::string(key) + " is missing; its default is used.");
  }
  return std::string(def);
}

int Lang_GetSprite(std::string_view key, int def) {
  const auto& sprites = Lang_State().sprites;
  const auto found = sprites.find(key);
  // The stored number is checked again because the sprite may have been deleted since it was
  // loaded; the default goes through the same check.
  if (found != sprites.end() && rt::Sprite_Exists(found->second)) return found->second;
  return rt::Sprite_Exists(def) ? def : -1;
}

int Lang_GetFont(std::string_view key, int def) {
  const auto& fonts = Lang_State().fonts;
  const auto found = fonts.find(key);
  if (found != fonts.end() && rt::Font_Exists(found->second)) return found->second;
  return rt::Font_Exists(def) ? def : -1;
}

bool Lang_IsStringExists(std::string_view key) { return Lang_State().strings.contains(key); }
// With the default of -1, a result of 0 or more can only come from the pack's own table.
bool Lang_IsSpriteExists(std::string_view key) { return Lang_GetSprite(key) >= 0; }
bool Lang_IsFontExists(std::string_view key) { return Lang_GetFont(key) >= 0; }

int Lang_GetNumber() { return static_cast<int>(Lang_State().list.size()); }
int Lang_GetStringNumber() { return static_cast<int>(Lang_State().strings.size()); }

int Lang_GetID(std::string_view name) {
  const auto& list = Lang_State().list;
  const auto found = std::find(list.begin(), list.end(), name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::string Lang_GetName(int index, std::string_view def) {
  return Lang_ResolvePack(index).value_or(std::string(def));
}

bool Lang_IsExists(int pack) { return Lang_ResolvePack(pack).has_value(); }
bool Lang_IsExists(std::string_view pack) { return Lang_ResolvePack(pack).has_value(); }

std::string Lang_GetInfo(int pack, std::string_view key, std::string_view def) {
  return GetInfo(pack, key, def);
}
std::string Lang_GetInfo(std::string_view pack, std::string_view key, std::string_view def) {
  return GetInfo(pack, key, def);
}

void Lang_ClearList() { Lang_State().list.clear(); }
void Lang_ClearString() {
  Lang_State().strings.clear();
  // Forgetting the reported keys lets a key missing from the next loaded pack be logged again.
  Lang_State().missing_strings.clear();
}

void Lang_ClearSprite() {
  auto& sprites = Lang_State().sprites;
  // The table holds only numbers, so each sprite must be deleted before clear() drops the last
  // record of it here.
  for (const auto& [key, sprite] : sprites) rt::Sprite_Delete(sprite);
  sprites.clear();
}

void Lang_ClearFont() {
  auto& fonts = Lang_State().fonts;
  for (const auto& [key, font] : fonts) rt::Font_Delete(font);
  fonts.clear();
}

void Lang_Custom() {}

}  // namespace hm
