#pragma once
// Layout checks for screens that show text, in each language pack: each line of text stays
// inside its panel and touches no line of another label. Lines are measured from the letters
// the typers placed (each letter as wide as its glyph and as tall as its font's line, times
// its scale), against the panels the screens draw. The fixture loads the pack a test is
// instantiated with and registers the boss, so his battle can be opened too.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "boss/boss_module.h"
#include "core/flag.h"
#include "player/item.h"
#include "player/object_ids.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/text.h"
#include "tests/overworld/field_fixture.h"

namespace hm::testing {

struct Rect {
  double left, top, right, bottom;
  std::string what;
};

inline std::string Describe(const Rect& r) {
  std::ostringstream out;
  out << r.what << " [" << r.left << ", " << r.top << " - " << r.right << ", " << r.bottom << "]";
  return out.str();
}

inline double GlyphWidth(const text_single& letter) {
  rt::Draw_SetFont(letter.font);
  return rt::Text_Width(letter.text) * letter.scale_x;
}

// The lines of a label: one rectangle around the letters of each line.
inline std::vector<Rect> Lines(const text_typer* typer, const std::string& what) {
  std::vector<Rect> lines;
  if (!typer) return lines;
  for (size_t i = 0; i < typer->_list_inst.size(); ++i) {
    const text_single* letter = Typer_GetLetter(*typer, i);
    if (!letter || letter->text.empty()) continue;
    const Rect glyph{letter->x, letter->y, letter->x + GlyphWidth(*letter),
                     letter->y + rt::Font_GetLineHeight(letter->font) * letter->scale_y, what};
    auto line =
        std::find_if(lines.begin(), lines.end(), [&](const Rect& l) { return l.top == glyph.top; });
    if (line == lines.end()) {
      lines.push_back(glyph);
      lines.back().what = what + " line " + std::to_string(lines.size());
    } else {
      line->left = std::min(line->left, glyph.left);
      line->right = std::max(line->right, glyph.right);
    }
  }
  return lines;
}

inline bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every rectangle inside the panel, and no two of different labels overlapping.
inline void ExpectLaidOut(const std::vector<Rect>& texts, const Rect& panel) {
  ASSERT_FALSE(texts.empty()) << "no text on " << panel.what;
  for (size_t i = 0; i < texts.size(); ++i) {
    const Rect& t = texts[i];
    EXPECT_TRUE(t.left >= panel.left && t.right <= panel.right && t.top >= panel.top &&
                t.bottom <= panel.bottom)
        << Describe(t) << " leaves " << Describe(panel);
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const std::string a = t.what.substr(0, t.what.find(" line "));
      const std::string b = texts[j].what.substr(0, texts[j].what.find(" line "));
      if (a == b) continue;
      EXPECT_FALSE(Overlap(t, texts[j])) << Describe(t) << " touches " << Describe(texts[j]);
    }
  }
}

inline void Add(std::vector<Rect>& to, const std::vector<Rect>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// The soul cursor as a 16 x 16 picture around its point.
inline Rect Soul(double x, double y, const std::string& what) {
  return {x - 8, y - 8, x + 8, y + 8, what};
}

inline size_t Letters(const std::string& utf8) {
  return static_cast<size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The item types of `from` ordered by the length of their names in the loaded pack, longest
// first, repeated to fill `count` places.
inline std::vector<int> Longest(std::vector<int> from, size_t count) {
  std::stable_sort(from.begin(), from.end(), [](int a, int b) {
    return Letters(Item_GetName(a)) > Letters(Item_GetName(b));
  });
  std::vector<int> out;
  for (size_t i = 0; i < count; ++i) out.push_back(from[i % from.size()]);
  return out;
}

inline std::vector<int> AllItems() {
  std::vector<int> items;
  for (int type = OBJ_ITEM_BANDAGE; type <= OBJ_ITEM_TOY_KNIFE; ++type) {
    if (Item_IsValid(type)) items.push_back(type);
  }
  return items;
}

inline const std::vector<int> kWeapons = {OBJ_ITEM_GLOVE, OBJ_ITEM_NOTEBOOK,
                                          OBJ_ITEM_SHOES, OBJ_ITEM_RUSTY_KNIFE,
                                          OBJ_ITEM_STICK, OBJ_ITEM_TOY_KNIFE};
inline const std::vector<int> kArmours = {OBJ_ITEM_FADED_RIBBON};

struct Pack {
  const char* name;
  int index;
};

class ScreenLayoutTest : public FieldTest, public ::testing::WithParamInterface<Pack> {
 protected:
  void RegisterUpperLayers() override { Boss_Register(); }
  void SetUp() override {
    FieldTest::SetUp();
    Flag_Set(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, GetParam().index);
    Lang_Init();
    ASSERT_TRUE(Lang_LoadList());
    ASSERT_TRUE(Lang_LoadString(GetParam().index));
    ASSERT_TRUE(Lang_LoadSprite(GetParam().index));
    ASSERT_TRUE(Lang_LoadFont(GetParam().index));
  }
  static void Fill(const std::vector<int>& inventory) {
    SetInventory();
    for (int type : inventory) Item_Add(type);
  }
};

}  // namespace hm::testing
