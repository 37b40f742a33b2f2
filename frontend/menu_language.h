#pragma once
// The language pack for rooms entered without the logo screen. The logo screen loads the
// chosen pack on its way into the battle; a game started straight into the title menu or the
// overworld (`--room`) has read no pack yet, and its labels, fonts and field texts would be
// empty. Those rooms call this when they are built.

namespace hm {

// Loads the pack DYNAMIC_LANGUAGE names (list, strings, sprites, fonts) when no pack list has
// been read since the start; does nothing otherwise.
void Menu_LoadLanguageIfMissing();

}  // namespace hm
