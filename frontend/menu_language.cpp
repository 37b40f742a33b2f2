/*
 * Both entry points end in LoadPack, which reads the pack list before looking the pack up; only a
 * change of language empties the string, sprite and font tables first.
 */
#include "frontend/menu_language.h"

#include "core/flag.h"
#include "text/lang.h"

namespace hm {

namespace {

bool LoadPack(int pack) {
  Lang_LoadList();
  const bool listed = Lang_IsExists(pack);
  if (!listed) pack = 0;
  Lang_LoadString(pack);
  Lang_LoadSprite(pack);
  Lang_LoadFont(pack);
  return listed;
}

}  // namespace

void Menu_LoadLanguageIfMissing() {
  if (Lang_GetNumber() > 0) return;
  LoadPack(Flag_GetInt(FLAG_DYNAMIC, DYNAMIC_LANGUAGE));
}

bool Menu_LoadLanguage(int pack) {
  Lang_ClearString();
  Lang_ClearSprite();
  Lang_ClearFont();
  return LoadPack(pack);
}

}  // namespace hm
