#pragma once
// The English pack for the typer and text screen fixtures, loaded once per test program.
//
// Its sprites and fonts are most of a typer test's set-up. Between tests the loaded tables are
// parked outside the language module, where no Lang_Init or Lang_Uninit (the world calls both)
// can free them, and the next test that asks for the same parts gets them back. A test ends
// the sharing when its tables no longer match what was loaded (another pack, cleared or extra
// strings, a restart that emptied them): they are freed as before, and the next test loads
// afresh. So every test starts from exactly the tables a fresh load gives.

#include <map>
#include <optional>

#include "runtime/graphics/font.h"
#include "runtime/graphics/sprite.h"
#include "text/lang.h"
#include "text/lang_state.h"

namespace hm::testing {

enum class PackParts { kStringsAndFonts, kEverything };

class SharedEnglishPack {
 public:
  // Empties the language tables and fills them with the pack; false when it does not load.
  static bool Take(PackParts parts) {
    Lang_Init();
    Parked& p = Get();
    if (p.parts == parts) {
      Lang_State() = p.loaded;
      p.in_use = true;
      return true;
    }
    Free();
    if (!Load(parts)) {
      Lang_Uninit();
      return false;
    }
    p.parts = parts;
    p.loaded = Lang_State();
    p.in_use = true;
    return true;
  }

  // At the end of a test, before anything else may free the tables: parks them when they are
  // still the pack as loaded, frees them otherwise. The tables are empty afterwards.
  static void Park() {
    Parked& p = Get();
    if (!p.in_use) return;
    p.in_use = false;
    if (Unchanged(p.loaded)) {
      Lang_State() = LangState{};
    } else {
      Lang_Uninit();
      p.parts.reset();
      p.loaded = LangState{};
    }
  }

 private:
  struct Parked {
    std::optional<PackParts> parts;  // what `loaded` holds; nullopt when nothing is parked
    LangState loaded;
    bool in_use = false;  // handed to a test and not parked again yet
  };
  static Parked& Get() {
    static Parked parked;
    return parked;
  }

  static bool Load(PackParts parts) {
    return Lang_LoadList() && Lang_LoadString(0) &&
           (parts == PackParts::kStringsAndFonts || Lang_LoadSprite(0)) && Lang_LoadFont(0);
  }

  // Frees a parked pack of the other parts.
  static void Free() {
    Parked& p = Get();
    if (!p.parts) return;
    Lang_State() = p.loaded;
    Lang_Uninit();
    p.parts.reset();
    p.loaded = LangState{};
  }

  static bool Unchanged(const LangState& loaded) {
    const LangState& now = Lang_State();
    if (now.list != loaded.list || now.strings != loaded.strings || now.sprites != loaded.sprites ||
        now.fonts != loaded.fonts) {
      return false;
    }
    for (const auto& [key, sprite] : now.sprites) {
      if (!rt::Sprite_Exists(sprite)) return false;
    }
    for (const auto& [key, font] : now.fonts) {
      if (!rt::Font_Exists(font)) return false;
    }
    return true;
  }
};

}  // namespace hm::testing
