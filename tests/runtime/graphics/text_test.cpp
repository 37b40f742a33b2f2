#include <limits>
#include <vector>

#include "runtime/graphics/font.h"
#include "runtime/graphics/sprite.h"
#include "tests/runtime/graphics/headless_fixture.h"

namespace rt {
namespace {

constexpr const char* kUnifont = "/usr/share/fonts/opentype/unifont/unifont.otf";

class TextTest : public HeadlessTest {
 public:
  void SetUp() override {
    HeadlessTest::SetUp();
    unifont_ = Font_LoadTtf("fnt_test_unifont", kUnifont, 16, false, false, 32, 0x4FF);
    Draw_SetFont(unifont_);
  }

 protected:
  int unifont_ = -1;
};

struct Box {
  int count = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// Where pixels of `color` lie in the window rectangle.
Box Find(int color, int x0, int y0, int x1, int y1) {
  Box b;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (Px(x, y) != Opaque(color)) continue;
      ++b.count;
      b.left = std::min(b.left, x);
      b.top = std::min(b.top, y);
      b.right = std::max(b.right, x);
      b.bottom = std::max(b.bottom, y);
    }
  }
  return b;
}

TEST_F(TextTest, MeasuresUtf8IncludingCyrillic) {
  EXPECT_EQ(Font_GetLineHeight(unifont_), 16);
  EXPECT_DOUBLE_EQ(Text_Width("A"), 8);
  EXPECT_DOUBLE_EQ(Text_Width("Привет"), 48);
  EXPECT_DOUBLE_EQ(Text_Width("ab\nПривет\nc"), 48);
  EXPECT_DOUBLE_EQ(Text_Height("a"), 16);
  EXPECT_DOUBLE_EQ(Text_Height(""), 16);
  EXPECT_DOUBLE_EQ(Text_Height("a\nb\nc"), 48);
  EXPECT_DOUBLE_EQ(Text_HeightExt("a\nb", 20, -1), 40);
  // Out of the font's range: no glyph and no room.
  EXPECT_DOUBLE_EQ(Text_Width("a\xE4\xB8\xADz"), 16);
  // Broken UTF-8 neither crashes nor swallows the text after it.
  EXPECT_DOUBLE_EQ(Text_Width("\xD0z"), 8);
}

TEST_F(TextTest, WrapsAtSpacesWithinTheWidth) {
  EXPECT_DOUBLE_EQ(Text_WidthExt("aaa bbb ccc", -1, 64), 56);
  EXPECT_DOUBLE_EQ(Text_HeightExt("aaa bbb ccc", -1, 64), 32);
  EXPECT_DOUBLE_EQ(Text_HeightExt("aaa bbb ccc", -1, 40), 48);
  // A word longer than the limit keeps its own line.
  EXPECT_DOUBLE_EQ(Text_WidthExt("aaaaaaaaaa b", -1, 40), 80);
  EXPECT_DOUBLE_EQ(Text_HeightExt("aaaaaaaaaa b", -1, 40), 32);
}

TEST_F(TextTest, TtfGlyphsAreCrispAndOnlyInTheirCell) {
  Frame([] {
    Draw_Rectangle(0, 0, 200, 100);
    Draw_SetColor(kColorRed);
    Draw_Text(40, 20, "AЖ");
  });
  Box red = Find(kColorRed, 0, 0, 200, 100);
  EXPECT_GT(red.count, 20);
  EXPECT_GE(red.left, 40);
  EXPECT_LE(red.right, 55);
  EXPECT_GE(red.top, 20);
  EXPECT_LE(red.bottom, 35);
  // Solid rendering: every pixel is the background or the text colour, never a blend, and
  // the glyph cells' background is transparent.
  for (int y = 18; y < 40; ++y) {
    for (int x = 38; x < 60; ++x) {
      const Rgba p = Px(x, y);
      EXPECT_TRUE(p == Opaque(kColorRed) || p == Opaque(kColorWhite)) << x << "," << y << " " << p;
    }
  }
}

TEST_F(TextTest, AlignmentPlacesTheBlock) {
  const struct {
    HAlign h;
    VAlign v;
    int left, top;  // of the 16 x 32 block "AA\nAA" drawn at (100, 100)
  } cases[] = {
      {HAlign::kLeft, VAlign::kTop, 100, 100},
      {HAlign::kCenter, VAlign::kMiddle, 92, 84},
      {HAlign::kRight, VAlign::kBottom, 84, 68},
  };
  for (const auto& c : cases) {
    Frame([&] {
      Draw_SetHAlign(c.h);
      Draw_SetVAlign(c.v);
      Draw_Text(100, 100, "HH\nHH");
    });
    const Box b = Find(kColorWhite, 50, 50, 150, 150);
    EXPECT_GE(b.left, c.left);
    EXPECT_LE(b.right, c.left + 15);
    EXPECT_GE(b.top, c.top);
    EXPECT_LE(b.bottom, c.top + 31);
    EXPECT_GT(b.bottom, c.top + 16);  // the second line is there
  }
}

TEST_F(TextTest, TransformedTextTurnsAboutItsPosition) {
  Frame([] { Draw_TextTransformed(100, 100, "HHHH", 2, 2, 90); });
  // 64 wide and 32 tall scaled, a quarter turn counter-clockwise: it runs upward from
  // (100, 100), covering x 100..131 and y 36..99.
  const Box b = Find(kColorWhite, 0, 0, 300, 300);
  EXPECT_GT(b.count, 50);
  EXPECT_GE(b.left, 100);
  EXPECT_LE(b.right, 131);
  EXPECT_GE(b.top, 36);
  EXPECT_LE(b.bottom, 99);
  EXPECT_LT(b.top, 50);
}

TEST_F(TextTest, ColorGradientRunsAcrossTheText) {
  Draw_SetFont(Font_LoadTtf("fnt_test_blocks", kUnifont, 16, false, false, 32, 0x2600));
  Frame([] {
    Draw_Rectangle(0, 0, 300, 100);
    Draw_TextColor(10, 10, "\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588", kColorRed,
                   kColorBlue, kColorBlue, kColorRed, 1);
  });
  // Full blocks: the left end is red, the right end blue, and every column fully covered.
  const Rgba left = Px(10, 18), right = Px(10 + 63, 18);
  EXPECT_GT(left.r, 220);
  EXPECT_LT(left.b, 35);
  EXPECT_GT(right.b, 220);
  EXPECT_LT(right.r, 35);
  for (int x = 10; x < 74; ++x) EXPECT_NE(Px(x, 18), Opaque(kColorWhite)) << x;
  EXPECT_EQ(Px(74, 18), Opaque(kColorWhite));
}

// Frames of 4 x 4: 0 a full block, 1 two columns (1 and 2), 2 empty.
int GlyphSprite() {
  std::vector<unsigned char> rgba;
  for (int y = 0; y < 4; ++y) {
    for (int f = 0; f < 3; ++f) {
      for (int x = 0; x < 4; ++x) {
        const bool on = f == 0 || (f == 1 && (x == 1 || x == 2));
        for (int k = 0; k < 4; ++k) rgba.push_back(on ? 255 : 0);
      }
    }
  }
  return Sprite_CreateFromPixels("spr_test_glyphs", 4, 4, 3, rgba.data(), rgba.size());
}

TEST_F(TextTest, SpriteFontsMeasureByCellOrByContent) {
  const int spr = GlyphSprite();
  const int mono = Font_AddSprite("fnt_test_mono", spr, 'a', false, 1);
  const int prop = Font_AddSprite("fnt_test_prop", spr, 'a', true, 1);
  const int mapped = Font_AddSpriteMap("fnt_test_map", spr, "жx ", true, 0);
  const struct {
    int font;
    const char* text;
    double width;
  } cases[] = {
      {mono, "ab", 10}, {mono, "abc", 15}, {mono, "a b", 15}, {mono, "aQ", 5},    {prop, "ab", 8},
      {prop, "b", 3},   {prop, "a b", 11}, {mapped, "жx", 6}, {mapped, "ж x", 8}, {mapped, "a", 0},
  };
  for (const auto& c : cases) {
    Draw_SetFont(c.font);
    EXPECT_DOUBLE_EQ(Text_Width(c.text), c.width) << c.text << " in font " << c.font;
    EXPECT_DOUBLE_EQ(Text_Height(c.text), 4);
  }
}

// Codes past the int range would overflow; those frames show no character.
TEST_F(TextTest, SpriteFontFromTheLastCodesKeepsTheFramesThatFit) {
  const int spr = GlyphSprite();
  Draw_SetFont(Font_AddSprite("fnt_test_edge", spr, std::numeric_limits<int>::max() - 1, false, 0));
  EXPECT_DOUBLE_EQ(Text_Width("a"), 0);
}

TEST_F(TextTest, SpriteFontDrawsItsFrames) {
  const int spr = GlyphSprite();
  Draw_SetFont(Font_AddSprite("fnt_test_prop", spr, 'a', true, 0));
  Frame([] {
    Draw_SetColor(kColorGreen);
    Draw_Text(20, 20, "ba");
  });
  // "b" shows only its two used columns, then "a" follows at once.
  EXPECT_EQ(Px(20, 20), Opaque(kColorGreen));
  EXPECT_EQ(Px(21, 23), Opaque(kColorGreen));
  EXPECT_EQ(Px(22, 20), Opaque(kColorGreen));
  EXPECT_EQ(Px(25, 23), Opaque(kColorGreen));
  EXPECT_EQ(Px(26, 20), Opaque(kColorBlack));
  EXPECT_EQ(Px(20, 24), Opaque(kColorBlack));
}

TEST_F(TextTest, MissingFontFileGivesTheFallback) {
  Debug_ClearCaptured();
  const int f = Font_LoadTtf("fnt_test_missing", "no/such/font.ttf", 12);
  EXPECT_EQ(Debug_Captured().size(), 1u);
  EXPECT_TRUE(Debug_CapturedContains("fnt_test_missing"));
  EXPECT_TRUE(Font_Exists(f));
  Draw_SetFont(f);
  EXPECT_DOUBLE_EQ(Text_Width("abc"), 24);
  Frame([] { Draw_Text(0, 0, "H"); });
  EXPECT_GT(Find(kColorWhite, 0, 0, 8, 16).count, 5);
  // Deleting it leaves the fallback alone; drawing with a deleted font uses the fallback.
  Font_Delete(f);
  EXPECT_FALSE(Font_Exists(f));
  EXPECT_TRUE(Font_Exists(Font_GetFallback()));
  EXPECT_DOUBLE_EQ(Text_Width("abc"), 24);
  EXPECT_EQ(Font_AddSprite("fnt_test_nosprite", 99999, 32, false, 0), -1);
}

}  // namespace
}  // namespace rt
