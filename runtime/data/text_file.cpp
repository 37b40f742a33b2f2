/*
 * Reads whole files into memory and cuts text into lines, handing faults back as values.
 * File_ReadLines is File_ReadText followed by File_SplitLines, and the first fault found ends a
 * read. The filesystem queries take an error_code, so a failing query gives a result to test
 * instead of throwing.
 */
#include "runtime/data/text_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace rt {
namespace fs = std::filesystem;

std::optional<std::string> File_ReadText(const std::string& path, size_t max_bytes,
                                         FileFault* fault) {
  FileFault ignored = FileFault::kNone;
  // A null `fault` is redirected to a local, so the code below can record faults without testing
  // the pointer.
  FileFault& out = fault ? *fault : ignored;
  out = FileFault::kNone;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) {
    out = FileFault::kMissing;
    return std::nullopt;
  }
  // Opening a pipe would wait for a writer, and a device may never end.
  if (!fs::is_regular_file(status)) {
    out = FileFault::kNotAFile;
    return std::nullopt;
  }
  // A failed size query is no fault: it skips this check and the reserve, leaving the loop to
  // enforce the limit.
  const uintmax_t size = fs::file_size(path, ec);
  if (!ec && size > max_bytes) {
    out = FileFault::kTooLarge;
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    out = FileFault::kUnreadable;
    return std::nullopt;
  }
  std::string text;
  if (!ec) text.reserve(static_cast<size_t>(size));
  // In pieces, so that a file that grew since its size was taken still stops at the limit.
  char piece[1 << 16];
  // A short last read fails but still delivers bytes, hence gcount: 70000 bytes arrive as 65536,
  // then 4464, then 0.
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    text.append(piece, static_cast<size_t>(in.gcount()));
    if (text.size() > max_bytes) {
      out = FileFault::kTooLarge;
      return std::nullopt;
    }
  }
  if (in.bad()) {
    out = FileFault::kUnreadable;
    return std::nullopt;
  }
  return text;
}

std::string File_FaultText(FileFault fault, size_t max_bytes) {
  switch (fault) {
    case FileFault::kNone:
      return "it was read";
    case FileFault::kMissing:
      return "it does not exist";
    case FileFault::kNotAFile:
      return "it is not a regular file (a folder, a pipe or a device)";
    case FileFault::kTooLarge:
      return "it is larger than " + std::to_string(max_bytes) + " bytes";
    case FileFault::kUnreadable:
      break;
  }
  return "it cannot be read";
}

std::optional<std::vector<std::string>> File_ReadLines(const std::string& path, size_t max_bytes,
                                                       FileFault* fault) {
  std::optional<std::string> text = File_ReadText(path, max_bytes, fault);
  if (!text) return std::nullopt;
  return File_SplitLines(*text);
}

std::vector<std::string> File_SplitLines(std::string_view text) {
  std::string_view rest = text;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  std::vector<std::string> lines;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    // With no line end left, npos + 1 would wrap to 0 and the loop would repeat this line forever.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

bool File_Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool Directory_Create(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories also returns false for a folder that already existed, so the path itself is
  // checked.
  return fs::is_directory(path, ec);
}

}  // namespace rt
