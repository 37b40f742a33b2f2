/*
 * Keeps one process-wide data folder and builds paths from it, and helps a program choose that
 * folder by testing candidates for two known files. Finding a folder does not select it: the
 * caller passes its choice to DataFolder_Set.
 */
#include "runtime/data/data_folder.h"

#include <filesystem>
#include <system_error>

#include "runtime/data/text_file.h"

namespace rt {
namespace fs = std::filesystem;
namespace {

// Built on first use, so it is ready even for calls made while other files' globals are being
// initialised.
std::string& Folder() {
  static std::string folder;
  return folder;
}

}  // namespace

void DataFolder_Set(const std::string& folder) { Folder() = folder; }

const std::string& DataFolder_Get() { return Folder(); }

std::string DataFolder_Path(std::string_view relative) {
  if (Folder().empty()) return std::string(relative);
  return (fs::path(Folder()) / relative).string();
}

bool DataFolder_Holds(const std::string& folder) {
  const fs::path root = folder.empty() ? fs::path(".") : fs::path(folder);
  return File_Exists((root / "assets/manifest.json").string()) &&
         File_Exists((root / "locale/list.txt").string());
}

std::optional<std::string> DataFolder_Find(const std::vector<std::string>& candidates) {
  for (const std::string& folder : candidates) {
    if (DataFolder_Holds(folder)) return folder;
  }
  return std::nullopt;
}

std::string DataFolder_ProgramFolder(const char* argv0) {
  std::error_code ec;
  // Linux names the program's file here, whatever folder it was started from or through.
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  // With a null or empty argv0 the symlink's error stays in ec, and the next line returns "".
  if (ec && argv0 && *argv0) program = fs::weakly_canonical(fs::absolute(argv0, ec), ec);
  if (ec || program.empty()) return "";
  return program.parent_path().string();
}

}  // namespace rt
