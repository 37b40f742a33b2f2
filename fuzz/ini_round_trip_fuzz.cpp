// Writing INI: keys set from the input (any bytes as names and values, any doubles) are kept
// or refused as ini.h says, and what is kept reads back byte for byte, numbers bit for bit.

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/ini_fuzz_util.h"
#include "runtime/base/debug.h"
#include "runtime/data/ini.h"

namespace {

// The names ini.h says the file can hold.
bool HasOuterBlank(const std::string& s) {
  // Only a space or a tab counts as blank. The empty string is ruled out first because front() and
  // back() need a character.
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return !s.empty() && (blank(s.front()) || blank(s.back()));
}
bool Holds(const std::string& s, std::string_view bytes) {
  return s.find_first_of(bytes) != std::string::npos;
}
// The length is given because a view built from the literal alone would stop before the NUL.
constexpr std::string_view kBreaks("\n\r\0", 3);
bool Writable(const std::string& section, const std::string& key) {
  const bool section_ok =
      !HasOuterBlank(section) && !Holds(section, kBreaks) && !Holds(section, "]");
  // Unlike a section, a key may not be empty, which also guards front(). An = is refused anywhere,
  // but ; # and [ only in front: a;b passes, ;a does not.
  const bool key_ok = !key.empty() && !HasOuterBlank(key) && !Holds(key, kBreaks) &&
                      !Holds(key, "=") && key.front() != ';' && key.front() != '#' &&
                      key.front() != '[' && !key.starts_with("\xEF\xBB\xBF");
  return section_ok && key_ok;
}

struct Number {
  std::string section, key;
  double value;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (rt::Debug_SetEcho(false), true);
  (void)quiet;
  FuzzedDataProvider in(data, size);
  rt::Ini ini;
  std::vector<Number> numbers;
  // Only kept numbers count towards the 64; strings are bounded by the input alone.
  while (in.remaining_bytes() > 0 && numbers.size() < 64) {
    const std::string section = in.ConsumeBool() ? "" : in.ConsumeRandomLengthString(24);
    const std::string key = in.ConsumeRandomLengthString(24);
    if (in.ConsumeBool()) {
      const std::string value = in.ConsumeRandomLengthString(300);
      const bool kept = rt::Ini_SetString(ini, section, key, value);
      fuzz::Check(kept == Writable(section, key), "names are kept or refused as documented");
      if (kept) {
        // Each break byte becomes one space, so the length stays the same: a, CR, LF, b is kept as
        // a, two spaces, b.
        std::string line = value;
        for (char& c : line) {
          if (c == '\n' || c == '\r' || c == '\0') c = ' ';
        }
        fuzz::Check(rt::Ini_GetString(ini, section, key) == line, "a set value is kept");
      }
    } else {
      // Raw bits reach NaNs, infinities, subnormals and -0 as well as ordinary numbers.
      const double value = std::bit_cast<double>(in.ConsumeIntegral<uint64_t>());
      const bool kept = rt::Ini_SetReal(ini, section, key, value);
      fuzz::Check(kept == Writable(section, key), "names are kept or refused as documented");
      if (kept) numbers.push_back({section, key, value});
    }
  }
  const rt::Ini back = rt::Ini_Parse(rt::Ini_ToText(ini), "written");
  fuzz::Check(rt::Debug_Captured().empty(), "written text is never malformed");
  fuzz::Check(fuzz::SameIni(ini, back), "written keys read back byte for byte");
  // Each number, written alone, reads back bit for bit (NaN as some NaN).
  for (const Number& n : numbers) {
    // A fresh Ini for each number, since a later set of the same section and key may have replaced
    // it in the shared one.
    rt::Ini probe;
    rt::Ini_SetReal(probe, n.section, n.key, n.value);
    const double got = rt::Ini_GetReal(rt::Ini_Parse(rt::Ini_ToText(probe)), n.section, n.key, 0);
    fuzz::Check(rt::Debug_Captured().empty(), "a written number reads as a number");
    // Bits are compared because == calls 0 and -0 equal and fails for every NaN.
    fuzz::Check(std::isnan(n.value)
                    ? std::isnan(got)
                    : std::bit_cast<uint64_t>(got) == std::bit_cast<uint64_t>(n.value),
                "a number reads back bit for bit");
  }
  // Captured lines would outlive this run and break the next one's checks that none were captured.
  rt::Debug_ClearCaptured();
  return 0;
}
