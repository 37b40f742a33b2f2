#pragma once
// Whole-file text access. Reads report a missing or unreadable file to the caller instead of
// logging, because callers (save files, optional configs) decide whether that is an error.
// Writes are atomic and durable: the new content goes to a temporary file beside the target
// with a name no other process uses, which is synced to the disk and renamed over the target,
// and then the folder is synced; so a crash or a power cut leaves the old file or the new one,
// never a torn one, and two processes saving in one folder each write a whole file.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// What kept a read from giving the file's text. kNotAFile: something other than a regular
// file stands at the path (a folder, a pipe, a device such as /dev/zero), which is never opened.
enum class FileFault { kNone, kMissing, kNotAFile, kTooLarge, kUnreadable };

// The limit of a read whose caller names none: far above any file of the game.
inline constexpr size_t kFileMaxBytes = size_t{64} << 20;

// The file's bytes exactly as stored, or nullopt when it does not exist, is no regular file,
// holds more than `max_bytes` (checked before reading) or cannot be read; `fault` says which.
std::optional<std::string> File_ReadText(const std::string& path, size_t max_bytes = kFileMaxBytes,
                                         FileFault* fault = nullptr);
// The fault in words for a debug line: "it does not exist", "it is not a regular file (a
// folder, a pipe or a device)", "it is larger than N bytes" ...
std::string File_FaultText(FileFault fault, size_t max_bytes);

// The file split at "\n", each line without its "\n" or a trailing "\r" and a leading UTF-8
// byte-order mark dropped. A final line end does not add an empty line; an empty file has none.
std::optional<std::vector<std::string>> File_ReadLines(const std::string& path,
                                                       size_t max_bytes = kFileMaxBytes,
                                                       FileFault* fault = nullptr);
// The same split of text already read.
std::vector<std::string> File_SplitLines(std::string_view text);

// Replaces the file with `text`, creating its parent folders. On failure the old file is left
// as it was, no temporary file remains, one debug line says why and the result is false. A
// file-size limit (ulimit -f) makes the write fail with "File too large": the signal the
// system sends for it, which would end the process, is ignored from the first write on.
// Temporary files of this file that crashed saves left behind ("<file>.tmp-<process>-<n>",
// and "<file>.tmp" of earlier versions) are removed, once their process has ended.
bool File_WriteText(const std::string& path, std::string_view text);

// True for an existing regular file (or a link to one); folders do not count.
bool File_Exists(const std::string& path);

// Creates the folder and any missing parents; true when the folder exists afterwards.
bool Directory_Create(const std::string& path);

}  // namespace rt
