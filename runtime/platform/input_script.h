#pragma once
// Scripted input, one event a line, "FRAME WHAT ...". Blank lines and lines starting with '#'
// are skipped; events of one frame keep their order.
//   FRAME down|up|tap KEY       a key (Z, X, C, ENTER, SHIFT, UP, F1 ... or a virtual-key
//                               number); a tap is down in FRAME and up in the frame after
//   FRAME touch X Y             the finger down (or moved) at screen-space (640 x 480) X, Y
//   FRAME move X Y              the finger moved there (put down when it is up)
//   FRAME release               the finger lifted
//   FRAME window-touch X Y      the finger down or moved at window pixel X, Y: it reaches the
//   FRAME window-release        game through the window's mapping, as a real finger does
//   FRAME pad attach|detach     a gamepad plugged in or pulled out
//   FRAME pad down|up|tap BUTTON   a pad button (A, B, X, Y, START, UP, ... or a number)
//   FRAME pad axis AXIS VALUE   a pad axis (LEFTX, LEFTY, ...) at VALUE, -1 to 1
// Headless runs queue the events into the input snapshot; the window program plays pads and
// window fingers through SDL's own queues (a virtual game controller, finger events), so they
// take the path real devices take.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rt {

enum class ScriptDevice {
  kKey,           // `key` a key code
  kFinger,        // x, y in screen space; `down` false lifts it
  kWindowFinger,  // x, y in window pixels; `down` false lifts it
  kPadButton,     // `key` a pad button
  kPadAxis,       // `key` a pad axis, x its value
  kPadPlug,       // `down` plugged in, or pulled out
};

struct InputScriptEvent {
  int64_t frame = 0;
  int key = 0;
  bool down = true;
  double x = 0, y = 0;
  ScriptDevice device = ScriptDevice::kKey;
};

struct InputScript {
  std::vector<InputScriptEvent> events;  // sorted by frame, stable
  // The events of `frame`, in their order.
  std::span<const InputScriptEvent> EventsOf(int64_t frame) const;
  // Queues every event of `frame` into the input snapshot (call before that frame runs).
  void Inject(int64_t frame) const;
};

// Scripts larger than this are refused; a real one is a few hundred bytes.
inline constexpr size_t kInputScriptMaxBytes = size_t{4} << 20;

// The script, or nullopt with `error` naming the first bad line (or the size, for a script
// larger than kInputScriptMaxBytes).
std::optional<InputScript> InputScript_Parse(const std::string& text, std::string* error);
// The script in the file at `path`, or nullopt with `error` saying why it cannot be read or
// naming its first bad line.
std::optional<InputScript> InputScript_Load(const std::string& path, std::string* error);
// Queues one event into the input snapshot.
void InputScript_InjectEvent(const InputScriptEvent& event);
// One event as a script line that reads back as the same event (with its newline).
std::string InputScript_Line(const InputScriptEvent& event);

// The pad number scripted pad events use.
inline constexpr int kScriptPad = 0;

}  // namespace rt
