#pragma once
// Debug output: one line per message, to stderr and to a capture that tests read.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

void Debug_Log(std::string_view line);

// Lines written since the last clear, oldest first.
const std::vector<std::string>& Debug_Captured();
void Debug_ClearCaptured();
// True when some captured line contains `needle`.
bool Debug_CapturedContains(std::string_view needle);

// Whether lines are echoed to stderr (on by default; tests may quiet it). The echo writes
// control bytes (a NUL and line ends among them) and bytes that are not UTF-8 as \xNN, so a
// line that quotes a junk file stays one whole, harmless line; the capture keeps the bytes.
void Debug_SetEcho(bool echo);
// The line as the echo writes it.
std::string Debug_Printable(std::string_view line);

// A blocking message to the user. Without a display it becomes a debug line; the window
// backend installs a real dialog.
void Debug_MessageBox(std::string_view title, std::string_view text);
void Debug_SetMessageBoxHandler(std::function<void(std::string_view, std::string_view)> handler);

}  // namespace rt
