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

std::optional<std::string> DataFolder_Inside(const std::string& folder, std::string_view name,
                                             std::string* fault) {
  if (name.find('\0') != std::string_view::npos) {
    *fault = "it holds a NUL byte";
    return std::nullopt;
  }
  const fs::path relative{std::string(name)};
  if (relative.has_root_path()) {
    *fault = "it is an absolute path";
    return std::nullopt;
  }
  for (const fs::path& part : relative) {
    if (part == "..") {
      *fault = "it climbs out of its folder with \"..\"";
      return std::nullopt;
    }
  }
  const fs::path joined = fs::path(folder) / relative;
  // Links inside the folder may lead anywhere; what counts is where the path ends up. The
  // folder itself is resolved too, since it may be reached through links (a working folder
  // that links to the shipped data).
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(folder.empty() ? fs::path(".") : fs::path(folder), ec);
  const fs::path target = ec ? fs::path() : fs::weakly_canonical(joined, ec);
  if (ec) {
    *fault = "its path cannot be resolved (" + ec.message() + ")";
    return std::nullopt;
  }
  auto b = base.begin(), t = target.begin();
  for (; b != base.end() && !b->empty(); ++b, ++t) {
    if (t == target.end() || *t != *b) {
      *fault = "it leads out of its folder to " + target.string();
      return std::nullopt;
    }
  }
  return joined.string();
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
