// Reading INI text: whatever is read can be written, the written text reads back as the same
// sections and keys without a debug line, and writing that again gives the same text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/ini_fuzz_util.h"
#include "runtime/base/debug.h"
#include "runtime/data/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (rt::Debug_SetEcho(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const rt::Ini ini = rt::Ini_Parse(text, "fuzz");
  fuzz::Check(rt::Debug_Captured().size() <= 1, "a text gives at most one debug line");
  rt::Debug_ClearCaptured();

  const std::string written = rt::Ini_ToText(ini);
  const rt::Ini back = rt::Ini_Parse(written, "written");
  fuzz::Check(rt::Debug_Captured().empty(), "written text is never malformed");
  fuzz::Check(fuzz::SameIni(ini, back), "written text reads back the same");
  fuzz::Check(rt::Ini_ToText(back) == written, "writing is stable");

  // Every value read as a number, in a range or not, without trouble.
  for (const rt::IniSection& section : ini.sections) {
    for (const auto& [key, value] : section.keys) {
      (void)rt::Ini_GetReal(ini, section.name, key, 0);
      (void)rt::Ini_GetInt(ini, section.name, key, 0, -1000, 1000);
      (void)rt::Ini_GetInt(ini, section.name, key, 0, INT32_MIN, INT32_MAX);
    }
  }
  rt::Debug_ClearCaptured();
  return 0;
}
