// Every picture, sound and music name that the game's code spells out in a string literal is
// one the manifest provides, so no lookup by name silently falls back to nothing. Names the
// code makes itself (a sprite or sound created from pixels or samples in place) need no file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/data/json.h"

namespace {

std::set<std::string> ManifestNames() {
  std::set<std::string> names;
  auto json = rt::Json_Load("assets/manifest.json");
  if (!json) return names;
  for (const auto& e : (*json)["assets"]) names.insert(e["name"].get<std::string>());
  return names;
}

TEST(AssetNames, EveryNameInTheCodeIsInTheManifest) {
  const std::set<std::string> shipped = ManifestNames();
  ASSERT_FALSE(shipped.empty());
  const std::regex literal("\"((spr|snd|bg|bgm)_[A-Za-z0-9_]*)\"");
  const std::regex made_in_code(
      "(Sprite_CreateFromPixels|Sprite_Add|Sound_Create)\\(\\s*\"((spr|snd|bg|bgm)_[A-Za-z0-9_]*)"
      "\"");
  std::vector<std::pair<std::string, std::string>> uses;  // file, name
  std::set<std::string> made;
  for (const char* folder : {"runtime", "core", "text", "player", "battle", "boss", "frontend",
                             "overworld", "demo", "touch"}) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it) {
        uses.emplace_back(entry.path().string(), (*it)[1]);
      }
      for (std::sregex_iterator it(source.begin(), source.end(), made_in_code), end; it != end;
           ++it) {
        made.insert((*it)[2]);
      }
    }
  }
  EXPECT_FALSE(uses.empty());  // the runtime names its stand-by sprite, at least
  for (const auto& [file, name] : uses) {
    if (made.count(name)) continue;
    SCOPED_TRACE(file + ": " + name);
    if (name.back() == '_') {
      // A prefix that code completes (a pose or variant suffix): some asset must start so.
      auto next = shipped.lower_bound(name);
      EXPECT_TRUE(next != shipped.end() && next->rfind(name, 0) == 0)
          << "no asset starts with " << name;
    } else {
      EXPECT_TRUE(shipped.count(name)) << name << " is not in assets/manifest.json";
    }
  }
}

}  // namespace
