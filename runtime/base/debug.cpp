/*
 * Sends each debug line to stderr while echo is on, and to an in-memory list that can be read back
 * and searched. The list, the echo flag and the message-box handler live in one state object,
 * built on first use. A user message goes to the handler if one is set, else it becomes a debug
 * line.
 */
#include "runtime/base/debug.h"

#include <cstdio>

namespace rt {
namespace {

// Bounded so a chatty run cannot grow memory without end; tests clear it between cases.
constexpr size_t kCaptureLimit = 100000;

struct DebugState {
  std::vector<std::string> captured;
  bool echo = true;
  std::function<void(std::string_view, std::string_view)> message_box;
};

DebugState& State() {
  static DebugState state;
  return state;
}

}  // namespace

void Debug_Log(std::string_view line) {
  DebugState& s = State();
  if (s.echo) {
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
  // At the limit the oldest line makes room, so order is kept.
  if (s.captured.size() >= kCaptureLimit) s.captured.erase(s.captured.begin());
  s.captured.emplace_back(line);
}

const std::vector<std::string>& Debug_Captured() { return State().captured; }

void Debug_ClearCaptured() { State().captured.clear(); }

bool Debug_CapturedContains(std::string_view needle) {
  for (const std::string& line : State().captured) {
    if (line.find(needle) != std::string::npos) return true;
  }
  return false;
}

void Debug_SetEcho(bool echo) { State().echo = echo; }

void Debug_MessageBox(std::string_view title, std::string_view text) {
  DebugState& s = State();
  if (s.message_box) {
    s.message_box(title, text);
    return;
  }
  std::string line(title);
  line += ": ";
  line += text;
  Debug_Log(line);
}

void Debug_SetMessageBoxHandler(std::function<void(std::string_view, std::string_view)> handler) {
  State().message_box = std::move(handler);
}

}  // namespace rt
