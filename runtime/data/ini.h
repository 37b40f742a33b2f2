#pragma once
// INI files: "[section]" headers and "key = value" lines, read by SimpleIni and written here,
// so that whatever the writer puts out reads back byte for byte.
//
// Reading (hand-written files such as the language packs' descriptions read as they are):
// - A line is a header, a "key = value", a comment (first non-blank character ";" or "#") or
//   blank. Leading and trailing blanks of names and values are dropped; a value runs to the end
//   of its line whatever it holds (";" and "#" inside a value are text), and a value wrapped in
//   double quotes keeps the blanks inside them (`map = " !#"`). There are no continuation lines
//   and no line length limit. Lines end at "\n", "\r\n" or "\r".
// - A UTF-8 byte-order mark at the start of any line is dropped, so files glued together keep
//   their first key.
// - Sections and keys keep their file order and are matched case-sensitively; keys before the
//   first header belong to section "". A key given twice keeps its last value in its first place.
// Writing puts the keys of section "" first, then each section's header and its keys in order.
// A value is written in double quotes when it starts or ends with a blank or is itself quoted.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

struct IniSection {
  std::string name;
  std::vector<std::pair<std::string, std::string>> keys;
};

struct Ini {
  std::vector<IniSection> sections;
  std::string source;  // what the text was read from, for the getters' debug lines
};

// Files above this size are refused by Ini_Load: real ones are a few hundred bytes.
inline constexpr size_t kIniMaxBytes = 1 << 20;

// Everything readable in `text`. A malformed line is skipped and the first one is reported in
// one debug line naming `source`; so is a NUL byte, which ends the text.
Ini Ini_Parse(std::string_view text, std::string_view source = "text");
// nullopt (and no debug line) when the file does not exist, so optional files stay quiet;
// also nullopt, with one debug line, when it cannot be read or is larger than kIniMaxBytes.
std::optional<Ini> Ini_Load(const std::string& path);

bool Ini_HasKey(const Ini& ini, std::string_view section, std::string_view key);
std::string Ini_GetString(const Ini& ini, std::string_view section, std::string_view key,
                          std::string_view fallback = "");
// The value read as a decimal number; `fallback` when the key is missing, and also (with a
// debug line) when the value is not a number.
double Ini_GetReal(const Ini& ini, std::string_view section, std::string_view key,
                   double fallback = 0);
// The value as a whole number from `low` to `high`; `fallback` when the key is missing, and
// also (with one debug line) when the value is no number or lies outside the range. A
// fraction is cut off towards zero.
int Ini_GetInt(const Ini& ini, std::string_view section, std::string_view key, int fallback,
               int low, int high);

// Adds or replaces a key, adding the section at the end when it is new. A value is one line:
// line breaks and NUL bytes become spaces. False, changing nothing, for a name the file cannot
// hold: a key that is empty, starts or ends with a blank, starts with ";", "#", "[" or a
// byte-order mark, or holds "=", a line break or NUL; a section name that starts or ends with
// a blank or holds "]", a line break or NUL.
bool Ini_SetString(Ini& ini, std::string_view section, std::string_view key,
                   std::string_view value);
// Written in the shortest form that reads back as exactly the same number.
bool Ini_SetReal(Ini& ini, std::string_view section, std::string_view key, double value);

// The text of `ini`; entries whose names the file cannot hold (only a hand-built Ini has
// them) are left out.
std::string Ini_ToText(const Ini& ini);
// Writes Ini_ToText atomically; false (with a debug line) when the file cannot be written.
bool Ini_Save(const Ini& ini, const std::string& path);

}  // namespace rt
