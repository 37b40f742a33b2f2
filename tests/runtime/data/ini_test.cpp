#include "runtime/data/ini.h"

#include <cmath>
#include <limits>

#include "runtime/data/text_file.h"
#include "tests/runtime/data/temp_dir.h"

namespace {

using IniTest = TempDirTest;

TEST_F(IniTest, ReadsSectionsKeysAndComments) {
  const rt::Ini ini = rt::Ini_Parse(
      "top = 1\n"
      "; a comment\n"
      "[CONFIG]\n"
      "zx = 510\r\n"
      "analog_posx=-42   ; inline comment\n"
      "# another comment\n"
      "name: Murrik the second\n"
      "zx = 512\n"
      "[other]\n"
      "zx = 7\n");
  EXPECT_TRUE(rt::Debug_Captured().empty());
  EXPECT_EQ(rt::Ini_GetReal(ini, "CONFIG", "zx", 0), 512) << "the last of two keys wins";
  EXPECT_EQ(rt::Ini_GetReal(ini, "CONFIG", "analog_posx", 0), -42);
  EXPECT_EQ(rt::Ini_GetString(ini, "CONFIG", "name"), "Murrik the second");
  EXPECT_EQ(rt::Ini_GetReal(ini, "other", "zx", 0), 7);
  EXPECT_EQ(rt::Ini_GetReal(ini, "", "top", 0), 1);
  EXPECT_FALSE(rt::Ini_HasKey(ini, "config", "zx")) << "names are case-sensitive";
  EXPECT_EQ(rt::Ini_GetString(ini, "CONFIG", "missing", "dflt"), "dflt");
  EXPECT_EQ(rt::Ini_GetReal(ini, "nowhere", "zx", 3.5), 3.5);
}

TEST_F(IniTest, MalformedTextKeepsWhatWasReadableWithOneDebugLine) {
  const rt::Ini ini = rt::Ini_Parse(
      "[CONFIG]\n"
      "zx = 1\n"
      "this line has no equals sign\n"
      "[unclosed\n"
      "zy = 2\n"
      "\xff\xfe garbage\n" +
          std::string(500, 'k') + "=long\n" + "xx = 3\n",
      "touch file");
  EXPECT_EQ(rt::Ini_GetReal(ini, "CONFIG", "zx", 0), 1);
  EXPECT_EQ(rt::Ini_GetReal(ini, "CONFIG", "zy", 0), 2);
  EXPECT_EQ(rt::Ini_GetReal(ini, "CONFIG", "xx", 0), 3);
  ASSERT_EQ(rt::Debug_Captured().size(), 1u);
  EXPECT_TRUE(rt::Debug_CapturedContains("touch file"));
  EXPECT_TRUE(rt::Debug_CapturedContains("line 3"));

  rt::Debug_ClearCaptured();
  const rt::Ini cut = rt::Ini_Parse(std::string("a=1\nb=2\0c=3\n", 12));
  EXPECT_EQ(rt::Ini_GetString(cut, "", "b"), "2");
  EXPECT_FALSE(rt::Ini_HasKey(cut, "", "c"));
  EXPECT_EQ(rt::Debug_Captured().size(), 1u);
}

TEST_F(IniTest, NonNumericValueGivesTheDefault) {
  const rt::Ini ini = rt::Ini_Parse("a=12abc\nb=\nc=+2.5\nd=1e999\ne=0x10\n");
  for (const char* key : {"a", "b", "d", "e"}) {
    rt::Debug_ClearCaptured();
    EXPECT_EQ(rt::Ini_GetReal(ini, "", key, 9), 9) << key;
    EXPECT_EQ(rt::Debug_Captured().size(), 1u) << key;
  }
  EXPECT_EQ(rt::Ini_GetReal(ini, "", "c", 9), 2.5);
}

TEST_F(IniTest, WrittenFileReadsBackTheSameNumbersInOrder) {
  const double numbers[] = {510,    -42,  232.5, 3.3,    0.1 + 0.2,
                            19.675, -0.0, 1e300, 5e-324, std::numeric_limits<double>::infinity()};
  rt::Ini ini;
  for (size_t i = 0; i < std::size(numbers); ++i) {
    rt::Ini_SetReal(ini, "CONFIG", "k" + std::to_string(i), numbers[i]);
  }
  rt::Ini_SetString(ini, "CONFIG", "k0", "replaced keeps its place");
  rt::Ini_SetString(ini, "", "loose", "two\nlines");
  ASSERT_TRUE(rt::Ini_Save(ini, Path("cfg/touchconfig.ini")));

  const std::optional<rt::Ini> back = rt::Ini_Load(Path("cfg/touchconfig.ini"));
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(rt::Debug_Captured().empty());
  for (size_t i = 1; i < std::size(numbers); ++i) {
    const double got = rt::Ini_GetReal(*back, "CONFIG", "k" + std::to_string(i), 7);
    EXPECT_EQ(got, numbers[i]) << i;
    EXPECT_EQ(std::signbit(got), std::signbit(numbers[i])) << i;
  }
  EXPECT_EQ(rt::Ini_GetString(*back, "", "loose"), "two lines");
  ASSERT_EQ(back->sections.size(), 2u);
  EXPECT_EQ(back->sections[0].name, "") << "keys outside a section are written first";
  EXPECT_EQ(back->sections[1].keys[0],
            (std::pair<std::string, std::string>{"k0", "replaced keeps its place"}));
  EXPECT_EQ(back->sections[1].keys[1].first, "k1");
}

TEST_F(IniTest, MissingFileIsQuiet) {
  EXPECT_FALSE(rt::Ini_Load(Path("absent.ini")).has_value());
  EXPECT_TRUE(rt::Debug_Captured().empty());
}

}  // namespace
