// The asset manifest, read from a folder holding one small file of each kind. The loader
// answers true exactly when it wrote no line of its own, and then every entry is registered
// under its name; false comes with exactly one line of its own.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "core/assets.h"
#include "fuzz/fuzz_check.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/base/debug.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/sprite.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Root() {
  static const fs::path root =
      fs::temp_directory_path() / ("hm_manifest_fuzz_" + std::to_string(::getpid()));
  return root;
}

// Runs from the repository root (fuzz/run.sh), which holds the files copied here.
void Setup() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  rt::Debug_SetEcho(false);
  rt::GraphicsConfig config;
  config.headless = true;
  rt::Graphics_Init(config);
  rt::Audio_Init(rt::AudioBackend::Null);
  fs::remove_all(Root());
  for (const char* file :
       {"sprites/spr_pixel.png", "sounds/snd_nothing.wav", "fonts/font_crypt_of_tomorrow.png"}) {
    fs::create_directories((Root() / file).parent_path());
    fs::copy_file(fs::path("assets") / file, Root() / file);
  }
  std::atexit([] {
    // Graphics own the game frame's canvas; quit them so the leak check sees it freed.
    rt::Audio_Shutdown();
    rt::Graphics_Quit();
    std::error_code ignored;
    fs::remove_all(Root(), ignored);
  });
}

int OwnLines() {
  int count = 0;
  for (const std::string& line : rt::Debug_Captured()) {
    count += line.starts_with("Assets:") || line.starts_with("Could not read JSON");
  }
  return count;
}

bool Registered(const nlohmann::json& entry) {
  const std::string name = entry["name"], kind = entry["kind"];
  if (kind == "sprite") return rt::Sprite_Find(name) >= 0;
  if (kind == "font") return rt::Font_Find(name) >= 0 && rt::Sprite_Find(name) >= 0;
  return rt::Sound_Find(name) >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (Setup(), true);
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzz::WriteFile((Root() / "manifest.json").string(), text);
  rt::Debug_ClearCaptured();
  const bool loaded = Assets_LoadAll(Root().string());
  fuzz::Check(OwnLines() == (loaded ? 0 : 1), "one line of its own exactly when it fails");
  if (loaded) {
    const nlohmann::json manifest = nlohmann::json::parse(text);
    for (const nlohmann::json& entry : manifest["assets"]) {
      fuzz::Check(Registered(entry), "a loaded manifest registers every entry");
    }
  }
  rt::Debug_ClearCaptured();
  return 0;
}
