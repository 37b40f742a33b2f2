#pragma once
// Whole-file text access. Reads report a missing or unreadable file to the caller instead of
// logging, because callers (save files, optional configs) decide whether that is an error.
// Writes are atomic: the new content goes to a temporary file beside the target, which is
// flushed to disk and then renamed over the target, so a crash leaves the old file or the new
// one, never a torn one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The file's bytes exactly as stored, or nullopt when it cannot be opened or read.
std::optional<std::string> File_ReadText(const std::string& path);

// The file split at "\n", each line without its "\n" or a trailing "\r" and a leading UTF-8
// byte-order mark dropped. A final line end does not add an empty line; an empty file has none.
std::optional<std::vector<std::string>> File_ReadLines(const std::string& path);
// The same split of text already read.
std::vector<std::string> File_SplitLines(std::string_view text);

// Replaces the file with `text`, creating its parent folders. On failure the old file is left
// as it was, no temporary file remains, one debug line says why and the result is false.
bool File_WriteText(const std::string& path, std::string_view text);

// True for an existing regular file (or a link to one); folders do not count.
bool File_Exists(const std::string& path);

// Creates the folder and any missing parents; true when the folder exists afterwards.
bool Directory_Create(const std::string& path);

}  // namespace rt
