#include "runtime/platform/input_script.h"

#include <algorithm>
#include <sstream>

#include "runtime/input/input.h"
#include "runtime/input/keys.h"

namespace rt {

void InputScript::Inject(int64_t frame) const {
  auto first = std::lower_bound(events.begin(), events.end(), frame,
                                [](const InputScriptEvent& e, int64_t f) { return e.frame < f; });
  for (auto it = first; it != events.end() && it->frame == frame; ++it) {
    Input_InjectKey(it->key, it->down);
  }
}

std::optional<InputScript> InputScript_Parse(const std::string& text, std::string* error) {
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
    try {
      size_t used = 0;
      frame = std::stoll(frame_text, &used);
      if (used != frame_text.size()) frame = -1;
    } catch (...) {
      frame = -1;
    }
    words >> action >> key_name;
    const int key = Key_FromName(key_name);
    const bool action_ok = action == "down" || action == "up" || action == "tap";
    if (frame < 0 || !action_ok || key < 0 || (words >> extra)) {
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
  std::stable_sort(
      script.events.begin(), script.events.end(),
      [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

}  // namespace rt
