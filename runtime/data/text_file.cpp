#include "runtime/data/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "runtime/base/debug.h"

#if __has_include(<unistd.h>)
#include <unistd.h>
#define HM_HAVE_FSYNC 1
#endif

namespace rt {
namespace fs = std::filesystem;
namespace {

void LogWriteFailure(const std::string& path, const std::string& reason) {
  Debug_Log("Could not write file \"" + path + "\": " + reason + ".");
}

// Writes and flushes `text` to a new file at `path`, down to the disk where the platform
// allows, so that the rename that follows never exposes a file whose data is still in flight.
bool WriteFlushed(const fs::path& path, std::string_view text, std::string* reason) {
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  if (!file) {
    *reason = std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = std::fflush(file) == 0 && ok;
#ifdef HM_HAVE_FSYNC
  ok = ::fsync(::fileno(file)) == 0 && ok;
#endif
  if (!ok) *reason = std::strerror(errno);
  ok = std::fclose(file) == 0 && ok;
  if (!ok && reason->empty()) *reason = "closing failed";
  return ok;
}

}  // namespace

std::optional<std::string> File_ReadText(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

std::optional<std::vector<std::string>> File_ReadLines(const std::string& path) {
  std::optional<std::string> text = File_ReadText(path);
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
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

bool File_WriteText(const std::string& path, std::string_view text) {
  const fs::path target(path);
  if (target.filename().empty()) {
    LogWriteFailure(path, "the path names no file");
    return false;
  }
  if (target.has_parent_path() && !Directory_Create(target.parent_path().string())) {
    LogWriteFailure(path, "its folder could not be created");
    return false;
  }
  fs::path temp = target;
  temp += ".tmp";
  std::string reason;
  if (!WriteFlushed(temp, text, &reason)) {
    std::error_code ignored;
    if (!fs::is_directory(temp, ignored)) fs::remove(temp, ignored);
    LogWriteFailure(path, reason);
    return false;
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    LogWriteFailure(path, ec.message());
    return false;
  }
  return true;
}

bool File_Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool Directory_Create(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

}  // namespace rt
