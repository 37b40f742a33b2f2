#include "runtime/data/ini.h"

#include <ini.h>

#include <charconv>
#include <system_error>

#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"

namespace rt {
namespace {

IniSection* FindSection(Ini& ini, std::string_view name) {
  for (IniSection& section : ini.sections) {
    if (section.name == name) return &section;
  }
  return nullptr;
}

const std::string* FindValue(const Ini& ini, std::string_view section, std::string_view key) {
  for (const IniSection& s : ini.sections) {
    if (s.name != section) continue;
    for (const auto& [name, value] : s.keys) {
      if (name == key) return &value;
    }
  }
  return nullptr;
}

void Set(Ini& ini, std::string_view section, std::string_view key, std::string value) {
  IniSection* s = FindSection(ini, section);
  if (!s) s = &ini.sections.emplace_back(IniSection{std::string(section), {}});
  for (auto& [name, old] : s->keys) {
    if (name == key) {
      old = std::move(value);
      return;
    }
  }
  s->keys.emplace_back(std::string(key), std::move(value));
}

int OnKey(void* user, const char* section, const char* key, const char* value) {
  Set(*static_cast<Ini*>(user), section, key, value);
  return 1;
}

}  // namespace

Ini Ini_Parse(std::string_view text, std::string_view source) {
  Ini ini;
  // inih reads a C string; an embedded NUL would end the text early without notice.
  const std::string copy(text.substr(0, text.find('\0')));
  const int error_line = ini_parse_string(copy.c_str(), OnKey, &ini);
  if (error_line != 0) {
    Debug_Log("INI " + std::string(source) + " is malformed at line " + std::to_string(error_line) +
              "; keeping what was readable.");
  } else if (copy.size() != text.size()) {
    Debug_Log("INI " + std::string(source) + " holds a NUL byte; keeping what came before it.");
  }
  return ini;
}

std::optional<Ini> Ini_Load(const std::string& path) {
  std::optional<std::string> text = File_ReadText(path);
  if (!text) return std::nullopt;
  return Ini_Parse(*text, "\"" + path + "\"");
}

bool Ini_HasKey(const Ini& ini, std::string_view section, std::string_view key) {
  return FindValue(ini, section, key) != nullptr;
}

std::string Ini_GetString(const Ini& ini, std::string_view section, std::string_view key,
                          std::string_view fallback) {
  const std::string* value = FindValue(ini, section, key);
  return value ? *value : std::string(fallback);
}

double Ini_GetReal(const Ini& ini, std::string_view section, std::string_view key,
                   double fallback) {
  const std::string* value = FindValue(ini, section, key);
  if (!value) return fallback;
  std::string_view digits = *value;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  double number = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    Debug_Log("INI key \"" + std::string(key) + "\" in section \"" + std::string(section) +
              "\" is not a number: \"" + *value + "\".");
    return fallback;
  }
  return number;
}

void Ini_SetString(Ini& ini, std::string_view section, std::string_view key,
                   std::string_view value) {
  std::string line(value);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  Set(ini, section, key, std::move(line));
}

void Ini_SetReal(Ini& ini, std::string_view section, std::string_view key, double value) {
  char digits[32];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  Set(ini, section, key, ec == std::errc() ? std::string(digits, end) : std::string("0"));
}

std::string Ini_ToText(const Ini& ini) {
  std::string text;
  // Keys outside any section must come before the first header to read back the same.
  for (const bool headed : {false, true}) {
    for (const IniSection& section : ini.sections) {
      if (section.name.empty() == headed) continue;
      if (headed) text += "[" + section.name + "]\n";
      for (const auto& [key, value] : section.keys) text += key + "=" + value + "\n";
    }
  }
  return text;
}

bool Ini_Save(const Ini& ini, const std::string& path) {
  return File_WriteText(path, Ini_ToText(ini));
}

}  // namespace rt
