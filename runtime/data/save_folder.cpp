/*
 * Keeps one process-wide folder string, built on first use inside a function, and joins names onto
 * it each time a path is requested.
 */
#include "runtime/data/save_folder.h"

#include <filesystem>

namespace rt {
namespace {

std::string& Folder() {
  static std::string folder;
  return folder;
}

}  // namespace

void SaveFolder_Set(const std::string& folder) { Folder() = folder; }

const std::string& SaveFolder_Get() { return Folder(); }

std::string SaveFolder_File(const std::string& name) {
  if (Folder().empty()) return name;
  return (std::filesystem::path(Folder()) / name).string();
}

}  // namespace rt
