// The packs the game ships: both load cleanly and define every key the game looks up.

#include <cstdlib>
#include <vector>

#include "runtime/graphics/font.h"
#include "runtime/graphics/sprite.h"
#include "runtime/graphics/text.h"
#include "runtime/graphics/utf8.h"
#include "tests/text/lang_fixture.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

// SetUp loads the whole pack and stops at the first step that fails; googletest skips the test
// body after a fatal failure here. The list comes first, since the loaders find a pack by its
// index in it.
class ShippedPackTest : public LangTest, public ::testing::WithParamInterface<ShippedPack> {
 protected:
  void SetUp() override {
    LangTest::SetUp();
    ASSERT_TRUE(Lang_LoadList());
    ASSERT_EQ(Lang_GetNumber(), 2);
    ASSERT_TRUE(Lang_LoadString(GetParam().index));
    ASSERT_TRUE(Lang_LoadSprite(GetParam().index));
    ASSERT_TRUE(Lang_LoadFont(GetParam().index));
  }
};

// strtod leaves `end` at the first character it cannot use, so only text read to its end passes:
// "1.5" does, "12px" stops at "p". Empty text is refused first, because there `end` would already
// stand on the terminator.
bool IsNumber(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return *end == '\0';
}

// Turns one code back into bytes for Text_Width. Ж is 0x416: its upper bits, 0x10, give 0xD0 and
// its lower six, 0x16, give 0x96. The three-byte form holds 16 bits, so the code must not be above
// 0xFFFF.
std::string Utf8(uint32_t code) {
  std::string s;
  if (code < 0x80) {
    s += static_cast<char>(code);
  } else if (code < 0x800) {
    s += static_cast<char>(0xC0 | (code >> 6));
    s += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (code >> 12));
    s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (code & 0x3F));
  }
  return s;
}

// The visible characters of a typer string: commands, line breaks and escapes removed.
std::string Visible(const std::string& text) {
  std::string out;
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Escapes are taken before braces, so an escaped brace is text and leaves the depth alone:
    // "{x}Hi&\{" becomes "Hi{".
    if (c == '\\' && i + 1 < text.size()) {
      if (depth == 0) out += text[i + 1];
      ++i;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}') {
      --depth;
    } else if (depth == 0 && c != '&') {
      out += c;
    }
  }
  return out;
}

// The loading was done in SetUp, after LangTest emptied the capture, so a line found here comes
// from this pack.
TEST_P(ShippedPackTest, LoadsWithoutAnyDebugLine) {
  for (const std::string& line : rt::Debug_Captured()) ADD_FAILURE() << line;
}

TEST_P(ShippedPackTest, DefinesEveryKeyTheGameLooksUp) {
  const std::vector<LangKey> keys = Lang_GetGameKeys();
  // Without a floor, an empty key list would let the loop below pass with nothing checked.
  ASSERT_GT(keys.size(), 100u);
  for (const LangKey& k : keys) {
    SCOPED_TRACE(k.key);
    const std::string value = Lang_GetString(k.key);
    switch (k.kind) {
      case LangKeyKind::kString:
        EXPECT_FALSE(value.empty());
        break;
      case LangKeyKind::kNumber:
        EXPECT_TRUE(IsNumber(value)) << '"' << value << '"';
        break;
      // Here the string's value is a font's key; for kFont below, the key itself is.
      case LangKeyKind::kFontKey:
        EXPECT_TRUE(Lang_IsFontExists(value)) << '"' << value << '"';
        break;
      case LangKeyKind::kFont:
        EXPECT_TRUE(Lang_IsFontExists(k.key));
        break;
      case LangKeyKind::kSprite: {
        const rt::Sprite* sprite = rt::Sprite_Get(Lang_GetSprite(k.key));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->frame_count, 2);  // normal and highlighted
        break;
      }
    }
  }
}

// Every typer string is well formed and every letter it shows exists in the pack's dialog
// and menu fonts (a missing glyph would draw nothing and take no room).
TEST_P(ShippedPackTest, StringsAreWellFormedAndDrawableInThePackFonts) {
  const int fonts[] = {Lang_GetFont(Lang_GetString("font.dialog.0")),
                       Lang_GetFont(Lang_GetString("font.menu.0"))};
  for (const LangKey& k : Lang_GetGameKeys()) {
    if (k.kind != LangKeyKind::kString) continue;
    SCOPED_TRACE(k.key);
    const std::string text = Lang_GetString(k.key);
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\\')
        ++i;
      else if (text[i] == '{')
        depth++;
      else if (text[i] == '}')
        depth--;
      // Checked at each step, not just at the end: "}{" ends at 0 but passes through -1, and a
      // brace inside a command reaches 2.
      ASSERT_TRUE(depth == 0 || depth == 1) << text;
    }
    EXPECT_EQ(depth, 0) << text;
    std::vector<uint32_t> codes;
    rt::Utf8_Decode(Visible(text), &codes);
    for (const int font : fonts) {
      rt::Draw_SetFont(font);
      // One character at a time, so that a missing glyph cannot hide in the width of the others.
      for (uint32_t code : codes) {
        EXPECT_GT(rt::Text_Width(Utf8(code)), 0) << "U+" << std::hex << code << " in " << text;
      }
    }
  }
  rt::Draw_SetFont(-1);
}

TEST_P(ShippedPackTest, InfoNamesThePack) {
  EXPECT_FALSE(Lang_GetInfo(GetParam().index, "name").empty());
  EXPECT_FALSE(Lang_GetInfo(GetParam().index, "name_native").empty());
}

INSTANTIATE_TEST_SUITE_P(EnglishAndRussian, ShippedPackTest, ShippedPacks(), ShippedPackName);

// The logo screen's way of switching language: the Russian pack over the English one keeps
// English strings but takes the Russian sprites and fonts.
TEST_F(LangTest, RussianOverEnglishKeepsStringsAndReplacesAssets) {
  ASSERT_TRUE(Lang_LoadList());
  ASSERT_TRUE(Lang_LoadString(0));
  ASSERT_TRUE(Lang_LoadSprite(0));
  ASSERT_TRUE(Lang_LoadFont(0));
  // Handles are kept from before the second load; afterwards they must be dead while the same keys
  // lead to live assets.
  const int english_button = Lang_GetSprite(kLangSpriteButtonFight);
  const int english_font = Lang_GetFont(kLangFontDotumche);
  ASSERT_TRUE(Lang_LoadString(1));
  ASSERT_TRUE(Lang_LoadSprite(1));
  ASSERT_TRUE(Lang_LoadFont(1));
  EXPECT_EQ(Lang_GetString(kLangUiSaveSave), "Save");
  EXPECT_FALSE(rt::Sprite_Exists(english_button));
  EXPECT_TRUE(Lang_IsSpriteExists(kLangSpriteButtonFight));
  EXPECT_FALSE(rt::Font_Exists(english_font));
  EXPECT_TRUE(Lang_IsFontExists(kLangFontDotumche));
}

}  // namespace
}  // namespace hm::testing
