// The input script of hollowmere-sim. A script that reads is sorted by frame with no frame
// below 0, and written back event by event (a tap as its press and release) it reads as the
// same events, of every device; injecting them never goes wrong.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_check.h"
#include "runtime/input/input.h"
#include "runtime/platform/input_script.h"

namespace {

bool Same(const rt::InputScriptEvent& a, const rt::InputScriptEvent& b) {
  return a.frame == b.frame && a.device == b.device && a.key == b.key && a.down == b.down &&
         std::bit_cast<uint64_t>(a.x) == std::bit_cast<uint64_t>(b.x) &&
         std::bit_cast<uint64_t>(a.y) == std::bit_cast<uint64_t>(b.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<rt::InputScript> script = rt::InputScript_Parse(text, &error);
  if (!script) {
    fuzz::Check(error.find("line ") != std::string::npos || size > rt::kInputScriptMaxBytes,
                "a refused script names the line");
    return 0;
  }
  std::string again;
  for (size_t i = 0; i < script->events.size(); ++i) {
    const rt::InputScriptEvent& e = script->events[i];
    fuzz::Check(e.frame >= 0, "no event before frame 0");
    fuzz::Check(i == 0 || script->events[i - 1].frame <= e.frame, "events are sorted by frame");
    again += rt::InputScript_Line(e);
  }
  const std::optional<rt::InputScript> back = rt::InputScript_Parse(again, &error);
  fuzz::Check(back && back->events.size() == script->events.size(), "written events read back");
  for (size_t i = 0; i < back->events.size(); ++i) {
    fuzz::Check(Same(back->events[i], script->events[i]), "written events read back the same");
  }
  rt::Input_Reset();
  for (size_t i = 0; i < script->events.size() && i < 64; ++i) {
    script->Inject(script->events[i].frame);
  }
  rt::Input_Reset();
  return 0;
}
