#include "runtime/data/ini.h"

// SimpleIni compiled into this file alone: bytes are kept exactly as they are (no UTF
// conversion), so neither its library nor a conversion library is linked.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <charconv>
#include <cmath>
#include <system_error>

#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"

namespace rt {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// What SimpleIni takes as blank around names and values: blanks and line ends.
bool HasOuterBlank(std::string_view text) {
  auto outer = [](char c) { return IsBlank(c) || IsLineEnd(c); };
  return !text.empty() && (outer(text.front()) || outer(text.back()));
}

bool HoldsAny(std::string_view text, std::string_view bytes) {
  return text.find_first_of(bytes) != std::string_view::npos;
}

constexpr std::string_view kBreaks("\n\r\0", 3);

bool IsWritableSection(std::string_view name) {
  return !HasOuterBlank(name) && !HoldsAny(name, kBreaks) && !HoldsAny(name, "]");
}

// A key line must not read as a comment, a header, a marked line or a key-less value.
bool IsWritableKey(std::string_view key) {
  return !key.empty() && !HasOuterBlank(key) && !HoldsAny(key, kBreaks) && !HoldsAny(key, "=") &&
         key.front() != ';' && key.front() != '#' && key.front() != '[' &&
         !key.starts_with(kByteOrderMark);
}

std::string OneLine(std::string_view value) {
  std::string line(value);
  for (char& c : line) {
    if (IsLineEnd(c) || c == '\0') c = ' ';
  }
  return line;
}

// Quotes keep outer blanks, and a value that is quoted itself keeps its own quotes.
std::string WrittenValue(std::string_view value) {
  std::string line = OneLine(value);
  const bool quoted = line.size() >= 2 && line.front() == '"' && line.back() == '"';
  if (!line.empty() && (IsBlank(line.front()) || IsBlank(line.back()) || quoted)) {
    return "\"" + line + "\"";
  }
  return line;
}

// The lines SimpleIni reads, split where it splits them.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = start;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    visit(text.substr(start, end - start), start);
    if (end >= text.size()) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

// A line SimpleIni would skip without a word. An unclosed header is one, and it would also
// leave SimpleIni's current section pointing into the next line, so such lines are dropped
// before SimpleIni sees them.
bool IsMalformed(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  if (line.empty() || line.front() == ';' || line.front() == '#') return false;
  if (line.front() == '[') return !HoldsAny(line, "]");
  const size_t equals = line.find('=');
  std::string_view key = line.substr(0, equals);
  while (!key.empty() && IsBlank(key.back())) key.remove_suffix(1);
  return equals == std::string_view::npos || key.empty();
}

struct Readable {
  std::string text;
  int first_malformed = 0;  // 1-based line number, 0 for none
};

// The text SimpleIni reads: malformed lines emptied and byte-order marks at the start of lines
// (after any blanks) dropped, since SimpleIni knows only the one at the start of the text and
// one further down would become part of a key.
Readable MakeReadable(std::string_view text) {
  Readable out;
  out.text.reserve(text.size());
  int number = 0;
  ForEachLine(text, [&](std::string_view line, size_t at) {
    ++number;
    const size_t end = at + line.size();
    // Blanks and marks in any mix: what is left starts with neither.
    for (;;) {
      while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
      if (!line.starts_with(kByteOrderMark)) break;
      line.remove_prefix(kByteOrderMark.size());
    }
    if (IsMalformed(line)) {
      if (!out.first_malformed) out.first_malformed = number;
    } else {
      out.text += line;
    }
    out.text.append(text.substr(end, text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
  });
  return out;
}

std::string Named(const Ini& ini) {
  return "INI " + (ini.source.empty() ? std::string("text") : ini.source);
}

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

// SimpleIni's sections and keys in the order they first appeared.
Ini FromSimpleIni(const CSimpleIniCaseA& reader) {
  Ini ini;
  CSimpleIniCaseA::TNamesDepend sections;
  reader.GetAllSections(sections);
  sections.sort(CSimpleIniCaseA::Entry::LoadOrder());
  for (const auto& section : sections) {
    IniSection& out = ini.sections.emplace_back(IniSection{section.pItem, {}});
    CSimpleIniCaseA::TNamesDepend keys;
    reader.GetAllKeys(section.pItem, keys);
    keys.sort(CSimpleIniCaseA::Entry::LoadOrder());
    for (const auto& key : keys) {
      out.keys.emplace_back(key.pItem, reader.GetValue(section.pItem, key.pItem, ""));
    }
  }
  return ini;
}

}  // namespace

Ini Ini_Parse(std::string_view text, std::string_view source) {
  // SimpleIni reads a C string; an embedded NUL would end the text early without notice.
  const size_t nul = text.find('\0');
  const Readable readable = MakeReadable(text.substr(0, nul));
  CSimpleIniCaseA reader(/*a_bIsUtf8=*/false, /*a_bMultiKey=*/false, /*a_bMultiLine=*/false);
  reader.SetQuotes(true);
  if (reader.LoadData(readable.text.data(), readable.text.size()) < 0) {
    Debug_Log("INI " + std::string(source) + " could not be read; nothing kept.");
    return {};
  }
  if (readable.first_malformed) {
    Debug_Log("INI " + std::string(source) + " is malformed at line " +
              std::to_string(readable.first_malformed) + "; keeping what was readable.");
  } else if (nul != std::string_view::npos) {
    Debug_Log("INI " + std::string(source) + " holds a NUL byte; keeping what came before it.");
  }
  Ini ini = FromSimpleIni(reader);
  ini.source = std::string(source);
  return ini;
}

std::optional<Ini> Ini_Load(const std::string& path) {
  FileFault fault = FileFault::kNone;
  std::optional<std::string> text = File_ReadText(path, kIniMaxBytes, &fault);
  if (!text) {
    if (fault != FileFault::kMissing) {
      Debug_Log("INI \"" + path + "\" was not read: " + File_FaultText(fault, kIniMaxBytes) + ".");
    }
    return std::nullopt;
  }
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
    Debug_Log(Named(ini) + ": key \"" + std::string(key) + "\" in section \"" +
              std::string(section) + "\" is not a number: \"" + *value + "\".");
    return fallback;
  }
  return number;
}

int Ini_GetInt(const Ini& ini, std::string_view section, std::string_view key, int fallback,
               int low, int high) {
  if (!Ini_HasKey(ini, section, key)) return fallback;
  const double nan = std::nan("");
  const double value = Ini_GetReal(ini, section, key, nan);
  if (std::isnan(value)) return fallback;  // Ini_GetReal has said why
  // The comparison comes first: converting a double outside the int range is undefined.
  if (!(value >= low && value < static_cast<double>(high) + 1)) {
    Debug_Log(Named(ini) + ": key \"" + std::string(key) + "\" in section \"" +
              std::string(section) + "\" is out of range " + std::to_string(low) + " to " +
              std::to_string(high) + ": \"" + Ini_GetString(ini, section, key) + "\".");
    return fallback;
  }
  return static_cast<int>(value);
}

bool Ini_SetString(Ini& ini, std::string_view section, std::string_view key,
                   std::string_view value) {
  if (!IsWritableSection(section) || !IsWritableKey(key)) return false;
  Set(ini, section, key, OneLine(value));
  return true;
}

bool Ini_SetReal(Ini& ini, std::string_view section, std::string_view key, double value) {
  char digits[32];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  return Ini_SetString(ini, section, key,
                       ec == std::errc() ? std::string_view(digits, end - digits) : "0");
}

std::string Ini_ToText(const Ini& ini) {
  std::string text;
  // Keys outside any section must come before the first header to read back the same.
  for (const bool headed : {false, true}) {
    for (const IniSection& section : ini.sections) {
      if (section.name.empty() == headed || !IsWritableSection(section.name)) continue;
      if (headed) text += "[" + section.name + "]\n";
      for (const auto& [key, value] : section.keys) {
        if (IsWritableKey(key)) text += key + " = " + WrittenValue(value) + "\n";
      }
    }
  }
  return text;
}

bool Ini_Save(const Ini& ini, const std::string& path) {
  return File_WriteText(path, Ini_ToText(ini));
}

}  // namespace rt
