#pragma once
// The language pack for rooms entered without the logo screen. The logo screen loads the
// chosen pack on its way into the battle; a game started straight into the title menu or the
// overworld (`--room`) has read no pack yet, and its labels, fonts and field texts would be
// empty. Those rooms call this when they are built.

namespace hm {

// Loads the pack DYNAMIC_LANGUAGE names (list, strings, sprites, fonts) when no pack list has
// been read since the start; does nothing otherwise. A language no listed pack has reads as
// pack 0.
void Menu_LoadLanguageIfMissing();
// Empties the string, sprite and font tables and loads pack `pack` of a freshly read list into
// them (the settings room's language choice); false, loading pack 0, when it is not listed.
bool Menu_LoadLanguage(int pack);

}  // namespace hm
