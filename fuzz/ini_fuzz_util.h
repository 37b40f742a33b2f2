#pragma once
// What the two INI targets compare: the sections and keys of two INI files, with the
// headerless section moved to the front and dropped when empty, as the writer puts it.

#include <algorithm>

#include "runtime/data/ini.h"

namespace fuzz {

inline rt::Ini Normalised(rt::Ini ini) {
  ini.source.clear();
  std::stable_partition(ini.sections.begin(), ini.sections.end(),
                        [](const rt::IniSection& s) { return s.name.empty(); });
  std::erase_if(ini.sections,
                [](const rt::IniSection& s) { return s.name.empty() && s.keys.empty(); });
  return ini;
}

inline bool SameIni(const rt::Ini& a, const rt::Ini& b) {
  const rt::Ini x = Normalised(a), y = Normalised(b);
  if (x.sections.size() != y.sections.size()) return false;
  for (size_t i = 0; i < x.sections.size(); ++i) {
    if (x.sections[i].name != y.sections[i].name || x.sections[i].keys != y.sections[i].keys) {
      return false;
    }
  }
  return true;
}

}  // namespace fuzz
