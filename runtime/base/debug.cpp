#include "runtime/base/debug.h"

#include <cstdio>
#include <string>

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

// The length of the valid UTF-8 sequence of two to four bytes at the start of `text`; 0 when
// there is none (overlong forms and surrogates count as invalid).
size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  unsigned low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// The line as the terminal should see it: a line may quote bytes of a junk file, so control
// bytes (a NUL or a line end included) and bytes that are not UTF-8 are written as \xNN.
std::string Printable(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size();) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
    } else if (const size_t n = c >= 0x80 ? Utf8SequenceLength(line.substr(i)) : 0; n > 0) {
      out.append(line.substr(i, n));
      i += n;
    } else {
      static const char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
      ++i;
    }
  }
  return out;
}

}  // namespace

void Debug_Log(std::string_view line) {
  DebugState& s = State();
  if (s.echo) {
    std::string printable = Debug_Printable(line);
    printable += '\n';
    std::fwrite(printable.data(), 1, printable.size(), stderr);
  }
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

std::string Debug_Printable(std::string_view line) { return Printable(line); }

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
