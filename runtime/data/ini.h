#pragma once
// INI files: "[section]" headers and "key = value" lines, ";" or "#" comments, parsed by inih.
// Sections and keys keep their file order (a writer puts them back in the same order) and
// are matched case-sensitively; keys before the first header belong to section "". A key
// given twice keeps its last value. A line that starts with whitespace continues the key
// above it (inih's multi-line values), so it replaces that key's value as a repeat would.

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
};

// Everything readable in `text`. A malformed line is skipped and the first one is reported in
// one debug line naming `source`.
Ini Ini_Parse(std::string_view text, std::string_view source = "text");
// nullopt (and no debug line) when the file does not exist, so optional files stay quiet.
std::optional<Ini> Ini_Load(const std::string& path);

bool Ini_HasKey(const Ini& ini, std::string_view section, std::string_view key);
std::string Ini_GetString(const Ini& ini, std::string_view section, std::string_view key,
                          std::string_view fallback = "");
// The value read as a decimal number; `fallback` when the key is missing, and also (with a
// debug line) when the value is not a number.
double Ini_GetReal(const Ini& ini, std::string_view section, std::string_view key,
                   double fallback = 0);

// Adds or replaces a key, adding the section at the end when it is new. Values are one line:
// line breaks are turned into spaces so a value cannot break the file's structure.
void Ini_SetString(Ini& ini, std::string_view section, std::string_view key,
                   std::string_view value);
// Written in the shortest form that reads back as exactly the same number.
void Ini_SetReal(Ini& ini, std::string_view section, std::string_view key, double value);

std::string Ini_ToText(const Ini& ini);
// Writes Ini_ToText atomically; false (with a debug line) when the file cannot be written.
bool Ini_Save(const Ini& ini, const std::string& path);

}  // namespace rt
