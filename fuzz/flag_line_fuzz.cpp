// A flag table's line, in memory and from a save file. A line that loads writes back to the
// same canonical line, holds only numbers and strings (booleans are stored as numbers), and a
// file whose first line it is loads exactly as the line does.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/flag.h"
#include "fuzz/fuzz_check.h"
#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"
#include "runtime/data/value_map.h"

namespace {

constexpr int kType = 0;  // FLAG_STATIC, the save file's table

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hm_flag_fuzz_" + std::to_string(::getpid()));
  return folder;
}

const std::string& SavePath() {
  static const std::string path = (Folder() / "static").string();
  return path;
}

void Setup() {
  rt::Debug_SetEcho(false);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (Setup(), true);
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  hm::Flag_Clear(kType);
  hm::Flag_Set(kType, 1, "before");
  const std::string before = hm::Flag_GetRaw(kType);
  const bool loaded = hm::Flag_SetRaw(kType, text);
  const std::string raw = hm::Flag_GetRaw(kType);
  if (loaded) {
    const std::optional<rt::ValueMap> table = rt::Map_Deserialize(raw);
    fuzz::Check(table.has_value(), "the table writes a line that reads");
    for (const auto& [slot, value] : *table) {
      fuzz::Check(!std::holds_alternative<bool>(value), "no boolean is stored");
    }
    fuzz::Check(hm::Flag_SetRaw(kType, raw) && hm::Flag_GetRaw(kType) == raw,
                "the written line is canonical");
  } else {
    fuzz::Check(raw == before, "a refused line leaves the table as it was");
  }

  // The same text as a save file: its first line is what loads.
  fuzz::WriteFile(SavePath(), text);
  const std::vector<std::string> lines = rt::File_SplitLines(text);
  const std::string first = lines.empty() ? "" : lines.front();
  hm::Flag_Clear(kType);
  hm::Flag_Set(kType, 1, "before");
  const bool from_line = hm::Flag_SetRaw(kType, first);
  const std::string expected = hm::Flag_GetRaw(kType);
  hm::Flag_Clear(kType);
  hm::Flag_Set(kType, 1, "before");
  fuzz::Check(hm::Flag_Load(kType, SavePath()) == from_line, "the file loads as its first line");
  fuzz::Check(hm::Flag_GetRaw(kType) == expected, "the file gives the first line's table");
  rt::Debug_ClearCaptured();
  return 0;
}
