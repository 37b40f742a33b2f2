// The atomic write of text_file.h. The new content goes to a temporary file beside the target,
// named "<file>.tmp-<process>-<serial>" so that processes saving in one folder never share
// one; it is synced to the disk, renamed over the target, and then the folder is synced too,
// since until the folder's new entry is on the disk a power cut can bring the old file back.
// A temporary file left by a crash is removed at the next save of its file, once the process
// that wrote it has ended.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"

namespace rt {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kTempMark = ".tmp";

void LogWriteFailure(const std::string& path, const std::string& reason) {
  Debug_Log("Could not write file \"" + path + "\": " + reason + ".");
}

fs::path TempPath(const fs::path& target) {
  static unsigned long serial = 0;
  fs::path temp = target;
  temp +=
      std::string(kTempMark) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
  return temp;
}

// For a temporary file of `file` the process that wrote it (0 for the one fixed name earlier
// versions used); -1 for any other name.
long TempOwner(std::string_view name, std::string_view file) {
  if (!name.starts_with(file)) return -1;
  name.remove_prefix(file.size());
  if (!name.starts_with(kTempMark)) return -1;
  name.remove_prefix(kTempMark.size());
  if (name.empty()) return 0;
  if (!name.starts_with('-')) return -1;
  long pid = 0;
  const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), pid);
  if (ec != std::errc() || end == name.data() + name.size() || *end != '-' || pid < 1) return -1;
  return pid;
}

bool ProcessRuns(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// Removes what crashed saves of `target` left. A temporary file of a process that still runs
// is left alone: it may be saving the same file at this moment. This process saves one file
// at a time, so a leftover with its own number comes from an earlier process of that number.
void RemoveLeftovers(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string file = target.filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const long owner = TempOwner(it->path().filename().string(), file);
    if (owner < 0 || (owner > 0 && owner != ::getpid() && ProcessRuns(owner))) continue;
    std::error_code ignored;
    if (it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
  }
}

// Writes `text` to a new file at `path` and syncs it to the disk, so that the rename that
// follows never exposes a file whose data is still in flight.
bool WriteSynced(const fs::path& path, std::string_view text, std::string* reason) {
  std::FILE* file = std::fopen(path.c_str(), "wbx");  // "x": never reuse an existing file
  if (!file) {
    *reason = std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = std::fflush(file) == 0 && ok;
  ok = ::fsync(::fileno(file)) == 0 && ok;
  if (!ok) *reason = std::strerror(errno);
  ok = std::fclose(file) == 0 && ok;
  if (!ok && reason->empty()) *reason = "closing failed";
  return ok;
}

bool SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  // Some file systems cannot sync a folder and say so; they keep their entries another way.
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return ok;
}

// The nearest folder above `folder` (or itself) that exists now, before any is created.
fs::path ExistingAncestor(fs::path folder) {
  std::error_code ec;
  while (!folder.empty() && !fs::exists(folder, ec) && folder != folder.parent_path()) {
    folder = folder.parent_path();
  }
  return folder;
}

// Syncs the target's folder and every folder up to `top`, so that folders created for the
// save are on the disk with it.
bool SyncFolders(const fs::path& target, const fs::path& top) {
  bool ok = true;
  for (fs::path folder = target.parent_path();; folder = folder.parent_path()) {
    ok = SyncFolder(folder) && ok;
    if (folder == top || folder.empty() || folder == folder.parent_path()) break;
  }
  return ok;
}

}  // namespace

bool File_WriteText(const std::string& path, std::string_view text) {
  // Past a file-size limit the system ends the process with SIGXFSZ unless it is ignored; then
  // the write fails with EFBIG and the caller hears of it like any other failed write.
  static const bool size_signal_ignored = (::signal(SIGXFSZ, SIG_IGN), true);
  (void)size_signal_ignored;
  const fs::path target(path);
  if (target.filename().empty()) {
    LogWriteFailure(path, "the path names no file");
    return false;
  }
  const fs::path top = ExistingAncestor(target.parent_path());
  if (target.has_parent_path() && !Directory_Create(target.parent_path().string())) {
    LogWriteFailure(path, "its folder could not be created");
    return false;
  }
  RemoveLeftovers(target);
  const fs::path temp = TempPath(target);
  std::string reason;
  if (!WriteSynced(temp, text, &reason)) {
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
  if (!SyncFolders(target, top)) {
    Debug_Log("File \"" + path + "\" was written, but its folder could not be synced to the " +
              "disk; a power cut may yet undo it.");
  }
  return true;
}

}  // namespace rt
