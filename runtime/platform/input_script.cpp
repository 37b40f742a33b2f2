/*
 * Turns script text into events sorted by frame, queues one frame's events into the input
 * snapshot, and writes an event back as text. Loading hands the file's text to the parser, which
 * takes the frame number off each line and lets the line's first word choose a helper for the
 * rest. A helper appends events only once its whole line has passed, and one bad line discards the
 * whole script. The sort that ends parsing is what lets the lookup by frame use a binary search.
 */
#include "runtime/platform/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <system_error>

#include "runtime/data/text_file.h"
#include "runtime/graphics/graphics.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/input/pad.h"

namespace rt {
namespace {

// Both kinds of finger share this id, so a window-release lifts a finger that a plain touch put
// down.
constexpr long long kScriptFinger = 0;

// A finite decimal number filling the whole word.
bool ParseNumber(const std::string& word, double* out) {
  // from_chars stops at the first character it can't use, so "12px" fails the end test. It does
  // accept "inf" and "nan", which only the isfinite test turns away.
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), *out);
  return !word.empty() && ec == std::errc() && end == word.data() + word.size() &&
         std::isfinite(*out);
}

// Takes a word off the stream, so it has to come after all other reads. It is also true when an
// earlier read already failed; a missing word must therefore be caught by the check on that word,
// as ParseNumber does by refusing an empty one.
bool AtEnd(std::istringstream& words) {
  std::string extra;
  return !(words >> extra);
}

// The rest of a finger line ("touch", "move", "release" and their window forms).
bool ParseFinger(const std::string& action, std::istringstream& words, InputScriptEvent* e) {
  e->device = action.starts_with("window-") ? ScriptDevice::kWindowFinger : ScriptDevice::kFinger;
  e->key = -1;
  // "touch" and "move" give the same event. A release reads no coordinates, so "release 3 4" is
  // refused by AtEnd and x and y stay 0.
  e->down = !action.ends_with("release");
  if (e->down) {
    std::string x, y;
    words >> x >> y;
    if (!ParseNumber(x, &e->x) || !ParseNumber(y, &e->y)) return false;
  }
  return AtEnd(words);
}

// A press or release ("down", "up", "tap") of `key` (-1: unknown), as one or two events.
bool AddPress(const std::string& action, int key, InputScriptEvent e,
              std::vector<InputScriptEvent>* out) {
  const bool action_ok = action == "down" || action == "up" || action == "tap";
  // A tap releases in the next frame, which the last frame a number can name does not have.
  if (!action_ok || key < 0 || (action == "tap" && e.frame == INT64_MAX)) return false;
  e.key = key;
  e.down = action != "up";
  out->push_back(e);
  // "5 tap Z" becomes a press in frame 5 and a release in frame 6, so the list can be out of frame
  // order until InputScript_Parse sorts it.
  if (action == "tap") {
    e.frame += 1;
    e.down = false;
    out->push_back(e);
  }
  return true;
}

// The rest of a "pad" line.
bool ParsePad(std::istringstream& words, InputScriptEvent e, std::vector<InputScriptEvent>* out) {
  std::string what, name, value;
  words >> what;
  if (what == "attach" || what == "detach") {
    e.device = ScriptDevice::kPadPlug;
    e.down = what == "attach";
    if (!AtEnd(words)) return false;
    out->push_back(e);
    return true;
  }
  words >> name;
  if (what == "axis") {
    e.device = ScriptDevice::kPadAxis;
    e.key = PadAxis_FromName(name);
    words >> value;
    if (e.key < 0 || !ParseNumber(value, &e.x) || e.x < -1 || e.x > 1 || !AtEnd(words))
      return false;
    out->push_back(e);
    return true;
  }
  e.device = ScriptDevice::kPadButton;
  // AtEnd goes first so that a line with a surplus word appends nothing. An unknown word in `what`
  // is caught by AddPress.
  return AtEnd(words) && AddPress(what, PadButton_FromName(name), e, out);
}

bool ParseLine(int64_t frame, std::istringstream& words, std::vector<InputScriptEvent>* out) {
  std::string action;
  words >> action;
  InputScriptEvent e;
  e.frame = frame;
  // InputScript_Parse passes -1 for a frame it could not read, so this refuses those along with
  // negative numbers.
  if (frame < 0) return false;
  if (action == "touch" || action == "move" || action == "release" || action == "window-touch" ||
      action == "window-release") {
    if (!ParseFinger(action, words, &e)) return false;
    out->push_back(e);
    return true;
  }
  if (action == "pad") return ParsePad(words, e, out);
  std::string key_name;
  words >> key_name;
  return AtEnd(words) && AddPress(action, Key_FromName(key_name), e, out);
}

}  // namespace

std::span<const InputScriptEvent> InputScript::EventsOf(int64_t frame) const {
  // Needs `events` sorted by frame. With frames 3, 5, 5, 8, asking for 5 gives two events from
  // index 1, and asking for 6 gives an empty span. The span points into `events`, so changing that
  // vector can leave it dangling.
  const auto by_frame = [](const InputScriptEvent& e, int64_t f) { return e.frame < f; };
  const auto first = std::lower_bound(events.begin(), events.end(), frame, by_frame);
  auto last = first;
  while (last != events.end() && last->frame == frame) ++last;
  // From a pointer and a count: the browser build's older library has no span from iterators.
  return {events.data() + (first - events.begin()), static_cast<size_t>(last - first)};
}

void InputScript::Inject(int64_t frame) const {
  for (const InputScriptEvent& e : EventsOf(frame)) InputScript_InjectEvent(e);
}

void InputScript_InjectEvent(const InputScriptEvent& e) {
  switch (e.device) {
    case ScriptDevice::kKey:
      Input_InjectKey(e.key, e.down);
      break;
    case ScriptDevice::kFinger:
      Input_InjectTouch(kScriptFinger, e.x, e.y, e.down);
      break;
    case ScriptDevice::kWindowFinger: {
      // The window mapping is applied when the event is played, not when the script is parsed, so
      // it follows the window as it is in that frame.
      double gx = 0, gy = 0;
      Graphics_WindowToGui(e.x, e.y, &gx, &gy);
      Input_InjectTouch(kScriptFinger, gx, gy, e.down);
      break;
    }
    case ScriptDevice::kPadButton:
      Input_InjectGamepadButton(kScriptPad, e.key, e.down);
      break;
    case ScriptDevice::kPadAxis:
      Input_InjectGamepadAxis(kScriptPad, e.key, e.x);
      break;
    case ScriptDevice::kPadPlug:
      Input_InjectGamepadConnected(kScriptPad, e.down);
      break;
  }
}

std::optional<InputScript> InputScript_Parse(const std::string& text, std::string* error) {
  if (text.size() > kInputScriptMaxBytes) {
    if (error) {
      *error = "the input script is larger than " + std::to_string(kInputScriptMaxBytes) + " bytes";
    }
    return std::nullopt;
  }
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Blank and comment lines count too, so the number in an error message matches the line in the
    // text.
    ++number;
    std::istringstream words(line);
    std::string frame_text;
    if (!(words >> frame_text) || frame_text[0] == '#') continue;
    // The starting -1 matters: for a number too large for int64_t, from_chars still consumes every
    // digit but leaves `frame` untouched, so the line is refused. "12a" stops early and is set to
    // -1 below.
    int64_t frame = -1;
    const char* end = frame_text.data() + frame_text.size();
    if (std::from_chars(frame_text.data(), end, frame).ptr != end) frame = -1;
    if (!ParseLine(frame, words, &script.events)) {
      if (error) *error = "input line " + std::to_string(number) + " is not valid: " + line;
      return std::nullopt;
    }
  }
  // Lines may come in any frame order. Stability keeps events of one frame as written: "5 tap Z"
  // then "5 down X" ends as Z down, X down, then Z up in frame 6.
  std::stable_sort(
      script.events.begin(), script.events.end(),
      [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

std::optional<InputScript> InputScript_Load(const std::string& path, std::string* error) {
  FileFault fault = FileFault::kNone;
  const std::optional<std::string> text = File_ReadText(path, kInputScriptMaxBytes, &fault);
  if (!text) {
    if (error) {
      *error =
          "cannot read the input file " + path + ": " + File_FaultText(fault, kInputScriptMaxBytes);
    }
    return std::nullopt;
  }
  return InputScript_Parse(*text, error);
}

std::string InputScript_Line(const InputScriptEvent& e) {
  char line[160];
  const long long frame = static_cast<long long>(e.frame);
  const char* press = e.down ? "down" : "up";
  switch (e.device) {
    case ScriptDevice::kKey:
      // Two digits at least: a single digit names the digit key, not the key number.
      std::snprintf(line, sizeof line, "%lld %s %02d\n", frame, press, e.key);
      break;
    case ScriptDevice::kFinger:
    case ScriptDevice::kWindowFinger: {
      const char* prefix = e.device == ScriptDevice::kWindowFinger ? "window-" : "";
      if (e.down) {
        // 17 significant digits are enough for a double to read back exactly. A moved finger is
        // also written as a touch, since both parse to the same event.
        std::snprintf(line, sizeof line, "%lld %stouch %.17g %.17g\n", frame, prefix, e.x, e.y);
      } else {
        std::snprintf(line, sizeof line, "%lld %srelease\n", frame, prefix);
      }
      break;
    }
    case ScriptDevice::kPadButton:
      std::snprintf(line, sizeof line, "%lld pad %s %d\n", frame, press, e.key);
      break;
    case ScriptDevice::kPadAxis:
      std::snprintf(line, sizeof line, "%lld pad axis %s %.17g\n", frame,
                    PadAxis_Name(e.key).c_str(), e.x);
      break;
    case ScriptDevice::kPadPlug:
      std::snprintf(line, sizeof line, "%lld pad %s\n", frame, e.down ? "attach" : "detach");
      break;
  }
  return line;
}

}  // namespace rt
