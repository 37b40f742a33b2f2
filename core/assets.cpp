#include "core/assets.h"

#include <filesystem>
#include <map>
#include <string>

#include "runtime/audio/sound.h"
#include "runtime/base/debug.h"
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

int IntOf(const nlohmann::json& entry, const char* key, int fallback) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_number_integer() ? it->get<int>() : fallback;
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
  const std::string path = root + "/" + file;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return "missing file " + path;

  if (kind == "sprite") {
    rt::SpriteLoadOptions options;
    options.frames = IntOf(entry, "frames", 1);
    options.xorigin = IntOf(entry, "xorigin", 0);
    options.yorigin = IntOf(entry, "yorigin", 0);
    auto box = entry.find("bbox");
    if (box != entry.end() && box->is_array() && box->size() == 4) {
      options.bbox_mode = rt::BboxMode::kManual;
      int* fields[4] = {&options.bbox_left, &options.bbox_top, &options.bbox_right,
                        &options.bbox_bottom};
      for (size_t k = 0; k < 4; ++k) {
        if (!(*box)[k].is_number_integer()) return "a bad collision box in " + name;
        *fields[k] = (*box)[k].get<int>();
      }
    }
    if (options.frames < 1) return "a frame count below 1 in " + name;
    rt::Sprite_Load(name, path, options);
    return "";
  }
  if (kind == "font") {
    rt::SpriteLoadOptions options;
    options.frames = IntOf(entry, "frames", 1);
    const int glyphs = rt::Sprite_Load(name, path, options);
    // The manifest's pen advances are what the proportional measure finds in the glyphs.
    if (rt::Font_AddSpriteMap(name, glyphs, text("chars"), true, 1) < 0) {
      return "a font that could not be built: " + name;
    }
    return "";
  }
  if (kind == "sound" || kind == "music") {
    rt::Sound_Load(name, path);
    if (kind == "music") {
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
  const auto json = rt::Json_Load(manifest);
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

bool Assets_GetMusicLoop(std::string_view name, double* loop_start, double* loop_end) {
  auto it = MusicLoops().find(name);
  if (it == MusicLoops().end()) return false;
  if (loop_start) *loop_start = it->second.start;
  if (loop_end) *loop_end = it->second.end;
  return true;
}
