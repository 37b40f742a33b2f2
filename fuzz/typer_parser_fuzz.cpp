// Feeds arbitrary bytes to a typer as its string and runs a few frames of it headless, with
// confirm and cancel pressed now and then, so that the command reader, every command and the
// typing step see broken input. Run from the repository root so that the English pack's fonts
// load (without them the typer measures in the fallback font, which works as well).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/input.h"
#include "runtime/audio/audio.h"
#include "runtime/base/debug.h"
#include "runtime/graphics/graphics.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/game.h"
#include "runtime/rooms/room.h"
#include "text/lang.h"
#include "text/text_typer.h"

namespace {

constexpr int kFuzzRoom = 1;
constexpr size_t kMaxInput = 4096;
constexpr int kFrames = 12;

void Setup() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  rt::Debug_SetEcho(false);
  rt::GraphicsConfig config;
  config.headless = true;
  rt::Graphics_Init(config);
  rt::Audio_Init(rt::AudioBackend::Null);
  hm::Input_Init();
  hm::Lang_Init();
  if (hm::Lang_LoadList()) {
    hm::Lang_LoadString(0);
    hm::Lang_LoadSprite(0);
    hm::Lang_LoadFont(0);
  }
  hm::Typer_Register();
  rt::Room_Register({kFuzzRoom, "room_fuzz", 640, 480, false, {}, nullptr});
  rt::Game_Launch(kFuzzRoom);
  // Graphics own the game frame's canvas; quit them at exit so the leak check sees it freed.
  std::atexit([] {
    rt::Game_Shutdown();
    rt::Audio_Shutdown();
    rt::Graphics_Quit();
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (Setup(), true);
  (void)ready;
  if (size > kMaxInput) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  hm::text_typer* typer = hm::Typer_Create(0, 0, 0, text);
  if (!typer) return 0;
  const int id = typer->id();
  hm::Typer_TypeNow(typer);
  for (int frame = 0; frame < kFrames && rt::Instance_Exists(id); ++frame) {
    // Confirm on every third frame, cancel on every fifth, both on some.
    hm::Input_SetStateOverride(hm::INPUT_CONFIRM,
                               frame % 3 == 2 ? hm::INPUT_STATE_PRESSED : hm::INPUT_STATE_NONE);
    hm::Input_SetStateOverride(hm::INPUT_CANCEL,
                               frame % 5 == 4 ? hm::INPUT_STATE_PRESSED : hm::INPUT_STATE_NONE);
    hm::Input_SetStateOverride(hm::INPUT_RIGHT,
                               frame % 2 ? hm::INPUT_STATE_PRESSED : hm::INPUT_STATE_NONE);
    rt::Game_Frame();
  }
  rt::Instance_Destroy(rt::Instance_Find(id));
  rt::Debug_ClearCaptured();
  rt::Game_Frame();  // frees the typer and its letters
  return 0;
}
