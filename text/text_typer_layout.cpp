// Fonts and the pen: the font groups read from the language pack, measuring in them, letters
// following a moved typer, clearing and the choice cursor marks.

#include <string>

#include "runtime/data/data_folder.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/text.h"
#include "runtime/objects/instances.h"
#include "text/lang.h"
#include "text/lang_keys.h"
#include "text/text_single.h"
#include "text/typer_internal.h"

namespace hm::typer {
namespace {

// The comic-style font of the boss's speech (group 3): shipped with the game's assets rather
// than with a language pack, and loaded the first time a typer needs it.
constexpr const char* kComicFontName = "fnt_typer_comic";
constexpr const char* kComicFontPath = "assets/fonts/FantasqueSansMono-Regular.ttf";
constexpr int kComicFontSize = 16;
constexpr int kComicFontLast = 8300;  // past Cyrillic, to the general punctuation

int ComicFont() {
  const int found = rt::Font_Find(kComicFontName);
  if (found >= 0) return found;
  return rt::Font_LoadTtf(kComicFontName, rt::DataFolder_Path(kComicFontPath), kComicFontSize,
                          false, false, 32, kComicFontLast, true);
}

// A number the pack writes as a string; `def` when the key is missing or not a finite number
// (an infinite scale or spacing would send the pen, and every letter after it, to infinity).
double PackNumber(std::string_view key, double def) {
  double value = def;
  return ParseNumber(Lang_GetString(key), &value) ? value : def;
}

// Fixed values of the battle group, whose variant 0 and line spacing have no pack keys.
constexpr double kFixedSpaceX = 1;
constexpr double kFixedSpaceY = 2;

TyperFont ReadVariant(const LangTyperVariantKeys& keys) {
  TyperFont f;
  f.font = Lang_GetFont(Lang_GetString(keys.font));
  f.scale_x = keys.scale_x.empty() ? 1 : PackNumber(keys.scale_x, 1);
  f.scale_y = keys.scale_y.empty() ? 1 : PackNumber(keys.scale_y, 1);
  f.space_x = keys.space_x.empty() ? kFixedSpaceX : PackNumber(keys.space_x, 0);
  return f;
}

template <typename F>
double WithFont(int font, F measure) {
  const int old = rt::Draw_GetFont();
  rt::Draw_SetFont(rt::Font_Exists(font) ? font : rt::Font_GetFallback());
  const double value = measure();
  rt::Draw_SetFont(old);
  return value;
}

}  // namespace

void LoadFontGroups(text_typer& t) {
  for (size_t g = 0; g < kLangTyperFontGroups.size(); ++g) {
    const LangTyperGroupKeys& keys = kLangTyperFontGroups[g];
    TyperFontGroup& group = t._font_group[g];
    for (size_t v = 0; v < 2; ++v) group.variant[v] = ReadVariant(keys.variant[v]);
    group.space_y = keys.space_y.empty() ? kFixedSpaceY : PackNumber(keys.space_y, 0);
  }
  TyperFontGroup& comic = t._font_group[3];
  comic.variant[0] = {ComicFont(), 1, 1, 4};
  comic.variant[1] = {};
  comic.space_y = 2;
}

const TyperFontGroup& CurrentGroup(const text_typer& t) { return t._font_group[t._font]; }
const TyperFont& CurrentFont(const text_typer& t) { return CurrentGroup(t).variant[0]; }

double MeasureWidth(int font, std::string_view text) {
  return WithFont(font, [&] { return rt::Text_Width(text); });
}
double MeasureHeight(int font, std::string_view text) {
  return WithFont(font, [&] { return rt::Text_Height(text); });
}

void FollowMovement(text_typer& t) {
  const double dx = t.x - t.xprevious;
  const double dy = t.y - t.yprevious;
  if (dx != 0 || dy != 0) {
    for (int id : t._list_inst) {
      if (rt::Instance* letter = rt::Instance_Find(id)) {
        letter->x += dx;
        letter->y += dy;
      }
    }
    if (t._face_linked < 1) {
      if (rt::Instance* face = rt::Instance_Find(t._face)) {
        face->x += dx;
        face->y += dy;
      }
    }
  }
  t.xprevious = t.x;
  t.yprevious = t.y;
}

void ClearLetters(text_typer& t) {
  for (int id : t._list_inst) rt::Instance_Destroy(rt::Instance_Find(id));
  t._list_inst.clear();
  t._char_x = 0;
  t._char_y = 0;
}

void MarkChoice(text_typer& t, int option) {
  const TyperFont& f = CurrentFont(t);
  t._choice_x[option] = t._char_x - MeasureWidth(f.font, " ") * f.scale_x * t._scale_x;
  t._choice_y[option] = t._char_y + MeasureHeight(f.font, " ") / 2 * f.scale_y * t._scale_y;
}

}  // namespace hm::typer
