/*
 * Loads the pack list, then the strings, sprites and fonts of the flagged pack, unless a list is
 * present.
 */
#include "frontend/menu_language.h"

#include "core/flag.h"
#include "text/lang.h"

namespace hm {

void Menu_LoadLanguageIfMissing() {
  if (Lang_GetNumber() > 0) return;
  const int pack = Flag_GetInt(FLAG_DYNAMIC, DYNAMIC_LANGUAGE);
  Lang_LoadList();
  Lang_LoadString(pack);
  Lang_LoadSprite(pack);
  Lang_LoadFont(pack);
}

}  // namespace hm
