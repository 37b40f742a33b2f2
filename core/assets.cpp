#include "core/assets.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "runtime/audio/sound.h"
#include "runtime/base/debug.h"
#include "runtime/data/data_folder.h"
#include "runtime/data/json.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/sprite.h"

namespace {

struct MusicLoop {
  double start = -1;
  double end = -1;
};

std::map<std::string, MusicLoop, std::less<>>& MusicLoops() {
  static std::map<std::string, MusicLoop, std::less<>> loops;
  return loops;
}

// Sprite numbers are summed by the drawing and collision code; these bounds (far beyond any
// picture) keep those sums within an int.
constexpr int kMaxFrames = 4096;
constexpr int kMaxCoordinate = 100000;

// `value` as a whole number from low to high; false for anything else.
bool IntIn(const nlohmann::json& value, int low, int high, int* out) {
  if (!value.is_number_integer()) return false;
  // Compared as the 64-bit number the parser holds, before any narrowing.
  const bool fits = value.is_number_unsigned()
                        ? value.get<uint64_t>() <= static_cast<uint64_t>(high)
                        : value.get<int64_t>() >= low && value.get<int64_t>() <= high;
  if (fits) *out = static_cast<int>(value.get<int64_t>());
  return fits;
}

// The whole number under `key`, or `fallback` when there is none; false when it is no whole
// number from low to high.
bool IntOf(const nlohmann::json& entry, const char* key, int fallback, int low, int high,
           int* out) {
  auto it = entry.find(key);
  if (it == entry.end()) {
    *out = fallback;
    return true;
  }
  return IntIn(*it, low, high, out);
}

bool CoordinateOf(const nlohmann::json& entry, const char* key, int* out) {
  return IntOf(entry, key, 0, -kMaxCoordinate, kMaxCoordinate, out);
}

double NumberOf(const nlohmann::json& entry, const char* key, double fallback) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_number() ? it->get<double>() : fallback;
}

// Registers one entry; "" when it worked, else what was wrong with it.
std::string LoadEntry(const nlohmann::json& entry, const std::string& root) {
  if (!entry.is_object()) return "an entry that is not an object";
  auto text = [&](const char* key) -> std::string {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : "";
  };
  const std::string name = text("name"), kind = text("kind"), file = text("file");
  if (name.empty() || kind.empty() || file.empty()) return "an entry without name, kind or file";
  std::string fault;
  if (!rt::DataFolder_Inside(root, file, &fault)) {
    return "a file name \"" + file + "\" that is refused (" + fault + ") in " + name;
  }
  const std::string path = root + "/" + file;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return "missing file " + path;

  const bool sprite = kind == "sprite";
  if (sprite || kind == "font") {
    rt::SpriteLoadOptions options;
    if (!IntOf(entry, "frames", 1, 1, kMaxFrames, &options.frames)) {
      return "a frame count outside 1 to " + std::to_string(kMaxFrames) + " in " + name;
    }
    if (!sprite) {
      const int glyphs = rt::Sprite_Load(name, path, options);
      // The manifest's pen advances are what the proportional measure finds in the glyphs.
      if (rt::Font_AddSpriteMap(name, glyphs, text("chars"), true, 1) < 0) {
        return "a font that could not be built: " + name;
      }
      return "";
    }
    if (!CoordinateOf(entry, "xorigin", &options.xorigin) ||
        !CoordinateOf(entry, "yorigin", &options.yorigin)) {
      return "a bad origin in " + name;
    }
    auto box = entry.find("bbox");
    if (box != entry.end() && box->is_array() && box->size() == 4) {
      options.bbox_mode = rt::BboxMode::kManual;
      int* sides[4] = {&options.bbox_left, &options.bbox_top, &options.bbox_right,
                       &options.bbox_bottom};
      for (size_t k = 0; k < 4; ++k) {
        if (!IntIn((*box)[k], -kMaxCoordinate, kMaxCoordinate, sides[k])) {
          return "a bad collision box in " + name;
        }
      }
    }
    // Decoded when first drawn: a game shows few of its pictures at once.
    options.deferred = true;
    rt::Sprite_Load(name, path, options);
    return "";
  }
  if (kind == "sound" || kind == "music") {
    const int sound = rt::Sound_Load(name, path);
    if (kind == "music") {
      // The music volume of the settings applies to it.
      rt::Sound_SetGroup(sound, rt::SoundGroup::kMusic);
      MusicLoops()[name] = {NumberOf(entry, "loop_start", -1), NumberOf(entry, "loop_end", -1)};
    }
    return "";
  }
  return "an unknown kind '" + kind + "' for " + name;
}

}  // namespace

bool Assets_LoadAll(const std::string& root) {
  const std::string manifest = root + "/manifest.json";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(manifest, ec)) {
    rt::Debug_Log("Assets: no manifest at " + manifest + "; nothing loaded.");
    return false;
  }
  // Json_Load reports a parse fault itself, which is this fault's one line.
  const auto json = rt::Json_Load(manifest, kAssetsManifestMaxBytes);
  if (!json) return false;
  auto list = json->find("assets");
  if (!json->is_object() || list == json->end() || !list->is_array()) {
    rt::Debug_Log("Assets: " + manifest + " has no list of assets; nothing loaded.");
    return false;
  }
  int broken = 0;
  std::string first_fault;
  for (const auto& entry : *list) {
    const std::string fault = LoadEntry(entry, root);
    if (fault.empty()) continue;
    if (broken++ == 0) first_fault = fault;
  }
  if (broken > 0) {
    rt::Debug_Log("Assets: " + std::to_string(broken) + " entries of " + manifest +
                  " not loaded, the first: " + first_fault + ".");
    return false;
  }
  return true;
}

bool Assets_LoadAll() { return Assets_LoadAll(rt::DataFolder_Path("assets")); }

bool Assets_GetMusicLoop(std::string_view name, double* loop_start, double* loop_end) {
  auto it = MusicLoops().find(name);
  if (it == MusicLoops().end()) return false;
  if (loop_start) *loop_start = it->second.start;
  if (loop_end) *loop_end = it->second.end;
  return true;
}
