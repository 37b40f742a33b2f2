/*
 * Turns a text script into key and finger events and feeds them to the input service frame by
 * frame. InputScript_Parse checks each line and gives up on the whole script at the first invalid
 * one, then sorts the events by frame. Inject relies on that order to find a frame's events by
 * binary search, and keeps no position, so frames can be asked for in any order.
 */
#include "runtime/platform/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <system_error>

#include "runtime/input/input.h"
#include "runtime/input/keys.h"

namespace rt {
namespace {

// Parsed keys are never negative, so -1 cannot be mistaken for one.
constexpr int kFingerEvent = -1;
constexpr long long kScriptFinger = 0;

// A finite decimal number filling the whole word.
bool ParseCoordinate(const std::string& word, double* out) {
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), *out);
  // Rejects "12px", where parsing stops at the p, and "inf", which parses but is not finite.
  return !word.empty() && ec == std::errc() && end == word.data() + word.size() &&
         std::isfinite(*out);
}

// The rest of a "touch", "move" or "release" line; false when it is not valid.
bool ParseFinger(const std::string& action, std::istringstream& words, InputScriptEvent* event) {
  std::string x, y, extra;
  event->key = kFingerEvent;
  event->down = action != "release";
  if (event->down) {
    words >> x >> y;
    if (!ParseCoordinate(x, &event->x) || !ParseCoordinate(y, &event->y)) return false;
  }
  // Leftover words fail the line, so "release 10 20" is refused because a release takes no
  // position.
  return !(words >> extra);
}

}  // namespace

void InputScript::Inject(int64_t frame) const {
  auto first = std::lower_bound(events.begin(), events.end(), frame,
                                [](const InputScriptEvent& e, int64_t f) { return e.frame < f; });
  for (auto it = first; it != events.end() && it->frame == frame; ++it) {
    if (it->key == kFingerEvent) {
      Input_InjectTouch(kScriptFinger, it->x, it->y, it->down);
    } else {
      Input_InjectKey(it->key, it->down);
    }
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
    ++number;
    std::istringstream words(line);
    std::string frame_text, action, key_name, extra;
    if (!(words >> frame_text) || frame_text[0] == '#') continue;
    int64_t frame = -1;
    const char* end = frame_text.data() + frame_text.size();
    // "12a" stops before its end and gives -1. A number too large for int64_t is read to its end
    // but leaves frame at its initial -1, so it fails the same check.
    if (std::from_chars(frame_text.data(), end, frame).ptr != end) frame = -1;
    words >> action;
    if (action == "touch" || action == "move" || action == "release") {
      InputScriptEvent event;
      event.frame = frame;
      if (frame < 0 || !ParseFinger(action, words, &event)) {
        if (error) *error = "input line " + std::to_string(number) + " is not valid: " + line;
        return std::nullopt;
      }
      script.events.push_back(event);
      continue;
    }
    words >> key_name;
    const int key = Key_FromName(key_name);
    const bool action_ok = action == "down" || action == "up" || action == "tap";
    // A tap releases in the next frame, which the last frame a number can name does not have.
    const bool room_for_release = action != "tap" || frame < INT64_MAX;
    if (frame < 0 || !action_ok || !room_for_release || key < 0 || (words >> extra)) {
      if (error) *error = "input line " + std::to_string(number) + " is not valid: " + line;
      return std::nullopt;
    }
    if (action == "tap") {
      script.events.push_back({frame, key, true});
      script.events.push_back({frame + 1, key, false});
    } else {
      script.events.push_back({frame, key, action == "down"});
    }
  }
  // Stable, so events of one frame keep script order: after a tap of a key at frame 10, a later
  // line pressing it at 11 still follows the tap's release at 11.
  std::stable_sort(
      script.events.begin(), script.events.end(),
      [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

}  // namespace rt
