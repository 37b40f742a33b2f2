#pragma once
// Scripted input for headless runs: lines "FRAME down|up|tap KEY", where KEY is a key name
// (Z, X, C, ENTER, SHIFT, UP, F1 ...) or a virtual-key number. Blank lines and lines starting
// with '#' are skipped. A tap is down in FRAME and up in the frame after.
// One finger: "FRAME touch X Y" puts it down at screen-space (640 x 480) coordinates,
// "FRAME move X Y" moves it there (putting it down when it is up) and "FRAME release" lifts it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct InputScriptEvent {
  int64_t frame = 0;
  int key = 0;  // -1 for the finger
  bool down = true;
  double x = 0, y = 0;  // where the finger goes
};

struct InputScript {
  std::vector<InputScriptEvent> events;  // sorted by frame, stable
  // Queues every event of `frame` into the input snapshot (call before that frame runs).
  void Inject(int64_t frame) const;
};

// Scripts larger than this are refused; a real one is a few hundred bytes.
inline constexpr size_t kInputScriptMaxBytes = size_t{4} << 20;

// The script, or nullopt with `error` naming the first bad line (or the size, for a script
// larger than kInputScriptMaxBytes).
std::optional<InputScript> InputScript_Parse(const std::string& text, std::string* error);

}  // namespace rt
