// Draws a line of English and a line of Russian in every font of each shipped pack, keeps the
// picture for people to look at, and checks that the letters are crisp: every pixel is either
// the black background or the white text, with no blended edge.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/text.h"
#include "tests/text/lang_fixture.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

class PackFontsScreenshotTest : public LangTest,
                                public ::testing::WithParamInterface<ShippedPack> {};

// The pack's fonts: those the typer strings name, then those looked up by their own key.
std::vector<std::string> PackFontKeys() {
  std::vector<std::string> keys;
  for (const LangKey& k : Lang_GetGameKeys()) {
    if (k.kind == LangKeyKind::kFontKey) keys.push_back(Lang_GetString(k.key));
    if (k.kind == LangKeyKind::kFont) keys.push_back(k.key);
  }
  return keys;
}

TEST_P(PackFontsScreenshotTest, EveryFontDrawsLatinAndCyrillicCrisply) {
  ASSERT_TRUE(Lang_LoadList());
  ASSERT_TRUE(Lang_LoadString(GetParam().index));
  ASSERT_TRUE(Lang_LoadFont(GetParam().index));
  const std::vector<std::string> keys = PackFontKeys();
  ASSERT_FALSE(keys.empty());

  struct Line {
    int y, height;
  };
  std::vector<Line> lines;
  rt::Graphics_BeginPreDraw();
  rt::Graphics_BeginFrameDraw();
  rt::Graphics_BeginPostDraw();
  rt::Graphics_BeginGuiDraw();
  rt::Draw_SetColor(rt::kColorWhite);
  rt::Draw_SetAlpha(1);
  int y = 4;
  for (const std::string& key : keys) {
    const int font = Lang_GetFont(key);
    ASSERT_GE(font, 0) << key;
    rt::Draw_SetFont(font);
    const int h = rt::Font_GetLineHeight(font);
    rt::Draw_Text(8, y, key + ": * Murrik waits. Fight bravely!");
    lines.push_back({y, h});
    rt::Draw_Text(8, y + h, "* Муррик ждёт. Сражайся смело! Ёж, щи, «ъ».");
    lines.push_back({y + h, h});
    y += 2 * h + 4;
  }
  // The dialog font as the typer shows it: scale 2.
  rt::Draw_SetFont(Lang_GetFont(Lang_GetString("font.dialog.0")));
  rt::Draw_TextTransformed(8, y, "* Hello. Привет.", 2, 2, 0);
  rt::Draw_SetFont(-1);
  rt::Graphics_EndDraw();

  const auto dir = std::filesystem::temp_directory_path() / "hm_text_tests";
  std::filesystem::create_directories(dir);
  const std::string shot =
      (dir / ("pack_fonts_" + Lang_GetName(GetParam().index) + ".png")).string();
  ASSERT_TRUE(rt::Graphics_SaveScreenshot(shot));

  std::set<int> colors;
  for (int py = 0; py < rt::kFrameHeight; ++py) {
    for (int px = 0; px < rt::kFrameWidth; ++px) {
      colors.insert(rt::Graphics_ReadPixel(px, py).Color());
    }
  }
  EXPECT_EQ(colors, (std::set<int>{rt::kColorBlack, rt::kColorWhite}));
  for (const Line& line : lines) {
    int lit = 0;
    for (int py = line.y; py < line.y + line.height; ++py) {
      for (int px = 0; px < rt::kFrameWidth; ++px) {
        lit += rt::Graphics_ReadPixel(px, py) == rt::Rgba{255, 255, 255, 255};
      }
    }
    EXPECT_GT(lit, 200) << "nothing drawn at y " << line.y;
  }
}

INSTANTIATE_TEST_SUITE_P(EnglishAndRussian, PackFontsScreenshotTest, ShippedPacks(),
                         ShippedPackName);

}  // namespace
}  // namespace hm::testing
