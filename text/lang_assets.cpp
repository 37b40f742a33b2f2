// Pack sprites and fonts: descriptions in INI files, images and font files beside them.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "runtime/base/debug.h"
#include "runtime/data/data_folder.h"
#include "runtime/data/ini.h"
#include "runtime/data/text_file.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/sprite.h"
#include "text/lang.h"
#include "text/lang_state.h"

namespace hm {
namespace {

// nullopt when the file cannot be read (Lang_ReadFile has said why).
std::optional<rt::Ini> ReadDescription(const std::string& path) {
  const auto text = Lang_ReadFile(path);
  if (!text) return std::nullopt;
  return rt::Ini_Parse(*text, path);
}

bool FitsAssetLimit(const std::string& file) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  return !ec && size <= kLangAssetMaxBytes;
}

bool GetBool(const rt::Ini& ini, std::string_view section, std::string_view key) {
  std::string value = rt::Ini_GetString(ini, section, key, "false");
  std::transform(value.begin(), value.end(), value.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return value == "true" || value == "1" || value == "yes" || value == "on";
}

// The ranges a description's numbers must lie in (lang.h lists them): far beyond any real
// pack, and small enough that the runtime's sums of them cannot overflow.
struct Range {
  int low, high;
};
constexpr Range kFrames{1, 4096};
constexpr Range kOrigin{-100000, 100000};
constexpr Range kCode{0, 0x10FFFF};
constexpr Range kSeparation{-1000, 1000};
constexpr Range kSize{1, 1000};
constexpr int kDefaultFirst = 32, kDefaultLast = 128;

int GetInt(const rt::Ini& ini, std::string_view section, std::string_view key, int fallback,
           Range range) {
  return rt::Ini_GetInt(ini, section, key, fallback, range.low, range.high);
}

// Registers `id` under `key`, freeing what the key held before.
template <typename Delete>
void Replace(std::map<std::string, int, std::less<>>& table, const std::string& key, int id,
             Delete free_old) {
  const auto found = table.find(key);
  if (found != table.end()) {
    free_old(found->second);
    found->second = id;
  } else {
    table.emplace(key, id);
  }
}

void LogSkipped(const std::string& path, const std::string& fault) {
  rt::Debug_Log("Language description " + path + " " + fault + "; skipped.");
}

// The description's `source` as a path beside it; false, with the description's one debug
// line, when it is no file name inside the description's folder.
bool SourceInside(const rt::Ini& ini, std::string_view section, const std::string& path,
                  std::string* file) {
  const std::string source = rt::Ini_GetString(ini, section, "source");
  std::string fault;
  if (!rt::DataFolder_Inside(Lang_FolderOf(path), source, &fault)) {
    LogSkipped(path, "names a source \"" + source + "\" that is refused: " + fault);
    return false;
  }
  *file = Lang_FolderOf(path) + source;
  return true;
}

// The sprite described by `path`, or -1. A broken image makes the runtime hand out the
// stand-by picture (with its own debug line); that counts as a failed load, so an earlier good
// sprite stays.
int LoadSprite(const std::string& path, std::string* key) {
  const std::optional<rt::Ini> read = ReadDescription(path);
  if (!read) return -1;
  const rt::Ini& ini = *read;
  *key = rt::Ini_GetString(ini, "sprite", "key");
  if (key->empty()) return LogSkipped(path, "has no key"), -1;
  std::string image;
  if (!SourceInside(ini, "sprite", path, &image)) return -1;
  if (!rt::File_Exists(image)) return LogSkipped(path, "names a missing image " + image), -1;
  if (!FitsAssetLimit(image)) return LogSkipped(path, "names an image too large: " + image), -1;
  rt::SpriteLoadOptions options;
  options.frames = GetInt(ini, "sprite", "image_number", 1, kFrames);
  options.remove_back = GetBool(ini, "sprite", "remove_background");
  options.smooth = GetBool(ini, "sprite", "is_smooth");
  options.xorigin = GetInt(ini, "sprite", "origin_x", 0, kOrigin);
  options.yorigin = GetInt(ini, "sprite", "origin_y", 0, kOrigin);
  const int id = rt::Sprite_Load(Lang_UniqueAssetName("sprite", *key), image, options);
  const rt::Sprite* loaded = rt::Sprite_Get(id);
  const rt::Sprite* standby = rt::Sprite_Get(rt::Sprite_GetDefault());
  if (!loaded || (standby && loaded->pixels == standby->pixels)) {
    rt::Sprite_Delete(id);
    return -1;
  }
  return id;
}

// A file font's codes: both defaults when they are the wrong way round.
void ReadCodeRange(const rt::Ini& ini, const std::string& path, int* first, int* last) {
  *first = GetInt(ini, "font", "first", kDefaultFirst, kCode);
  *last = GetInt(ini, "font", "last", kDefaultLast, kCode);
  if (*first <= *last) return;
  rt::Debug_Log("Language description " + path + " has first " + std::to_string(*first) +
                " above last " + std::to_string(*last) + "; using " +
                std::to_string(kDefaultFirst) + " to " + std::to_string(kDefaultLast) + ".");
  *first = kDefaultFirst;
  *last = kDefaultLast;
}

// The font described by `path`, or -1.
int LoadFont(const std::string& path, std::string* key) {
  const std::optional<rt::Ini> read = ReadDescription(path);
  if (!read) return -1;
  const rt::Ini& ini = *read;
  *key = rt::Ini_GetString(ini, "font", "key");
  if (key->empty()) return LogSkipped(path, "has no key"), -1;
  const std::string source = rt::Ini_GetString(ini, "font", "source");
  const std::string name = Lang_UniqueAssetName("font", *key);
  if (!GetBool(ini, "font", "is_sprite")) {
    std::string file;
    if (!SourceInside(ini, "font", path, &file)) return -1;
    if (!rt::File_Exists(file)) return LogSkipped(path, "names a missing font file " + file), -1;
    if (!FitsAssetLimit(file)) return LogSkipped(path, "names a font file too large: " + file), -1;
    int first = 0, last = 0;
    ReadCodeRange(ini, path, &first, &last);
    return rt::Font_LoadTtf(name, file, GetInt(ini, "font", "size", 12, kSize),
                            GetBool(ini, "font", "bold"), GetBool(ini, "font", "italic"), first,
                            last);
  }
  const int sprite = Lang_GetSprite(source);
  if (sprite < 0) return LogSkipped(path, "names no pack sprite (\"" + source + "\")"), -1;
  const std::string map = rt::Ini_GetString(ini, "font", "string_map");
  const bool proportional = GetBool(ini, "font", "is_proportional");
  const int separation = GetInt(ini, "font", "separation", 0, kSeparation);
  if (!map.empty()) return rt::Font_AddSpriteMap(name, sprite, map, proportional, separation);
  return rt::Font_AddSprite(name, sprite, GetInt(ini, "font", "first", kDefaultFirst, kCode),
                            proportional, separation);
}

// Loads every description that the pack's list file names; each one loaded replaces, and
// frees, what its key held before.
template <typename Pack>
bool LoadDescriptions(const Pack& pack, std::string_view list_file,
                      int (*load)(const std::string& path, std::string* key),
                      std::map<std::string, int, std::less<>>& table, void (*release)(int)) {
  const auto name = Lang_ResolvePack(pack);
  if (!name) return false;
  const auto files = Lang_PackFiles(*name, list_file);
  if (!files) return false;
  for (const std::string& path : *files) {
    std::string key;
    const int id = load(path, &key);
    if (id >= 0) Replace(table, key, id, release);
  }
  return true;
}

template <typename Pack>
bool LoadSprites(const Pack& pack) {
  return LoadDescriptions(pack, "sprite.txt", LoadSprite, Lang_State().sprites, rt::Sprite_Delete);
}

template <typename Pack>
bool LoadFonts(const Pack& pack) {
  return LoadDescriptions(pack, "font.txt", LoadFont, Lang_State().fonts, rt::Font_Delete);
}

}  // namespace

bool Lang_LoadSprite(int pack) { return LoadSprites(pack); }
bool Lang_LoadSprite(std::string_view pack) { return LoadSprites(pack); }
bool Lang_LoadFont(int pack) { return LoadFonts(pack); }
bool Lang_LoadFont(std::string_view pack) { return LoadFonts(pack); }

}  // namespace hm
