/*
 * Tests the path of settings from text to an Ini value and back: parsing, typed getters with
 * defaults, setters, and saving and loading files. Sections and their keys are ordered lists, so
 * the tests check places as well as values. The captured debug lines are a second result
 * throughout: good input must leave none, and bad input exactly one per call, however much is
 * wrong with it. What the setters accept must survive writing and parsing unchanged, which is why
 * they refuse some names and flatten line breaks in values.
 */
#include "runtime/data/ini.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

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
      "analog_posx=-42\n"
      "# another comment\n"
      "  ; an indented comment\n"
      "name = Murrik the second\n"
      "zx = 512\n"
      "[other]\n"
      "zx = 7\n");
  EXPECT_TRUE(rt::Debug_Captured().empty());
  EXPECT_EQ(rt::Ini_GetReal(ini, "CONFIG", "zx", 0), 512) << "the last of two keys wins";
  EXPECT_EQ(rt::Ini_GetReal(ini, "CONFIG", "analog_posx", 0), -42);
  EXPECT_EQ(rt::Ini_GetString(ini, "CONFIG", "name"), "Murrik the second");
  EXPECT_EQ(rt::Ini_GetReal(ini, "other", "zx", 0), 7);
  // Keys above the first header belong to the section with the empty name.
  EXPECT_EQ(rt::Ini_GetReal(ini, "", "top", 0), 1);
  EXPECT_FALSE(rt::Ini_HasKey(ini, "config", "zx")) << "names are case-sensitive";
  EXPECT_EQ(rt::Ini_GetString(ini, "CONFIG", "missing", "dflt"), "dflt");
  EXPECT_EQ(rt::Ini_GetReal(ini, "nowhere", "zx", 3.5), 3.5);
}

// What a hand-written file means: a value runs to the end of its line, whatever it holds; a
// value in double quotes keeps its outer spaces; a line is never the continuation of another.
TEST_F(IniTest, ValuesRunToTheEndOfTheirLine) {
  const std::string long_value(300, 'v');
  const std::string long_key(60, 'k');
  const rt::Ini ini = rt::Ini_Parse(
      "[font]\n"
      "map = \" !\\\"#$\"\n"
      "note = a ; b # c\n"
      "long = " +
      long_value + "\n" + long_key +
      " = 1\n"
      "\xEF\xBB\xBFmarked = 2\n"
      "\t\xEF\xBB\xBF \xEF\xBB\xBFmixed = 5\n"
      "indented = 3\n"
      "    spaced = 4\n"
      "after = <<<END\n");
  EXPECT_TRUE(rt::Debug_Captured().empty());
  // Only the outer pair of quotes is taken off. The backslash and the quote inside stay as they
  // are, since the format has no escapes.
  EXPECT_EQ(rt::Ini_GetString(ini, "font", "map"), " !\\\"#$");
  EXPECT_EQ(rt::Ini_GetString(ini, "font", "note"), "a ; b # c");
  EXPECT_EQ(rt::Ini_GetString(ini, "font", "long"), long_value);
  EXPECT_EQ(rt::Ini_GetString(ini, "font", long_key), "1");
  EXPECT_EQ(rt::Ini_GetString(ini, "font", "marked"), "2")
      << "a byte-order mark is no part of a key";
  // Byte-order marks are skipped even when mixed with the spaces and tabs in front of a key.
  EXPECT_EQ(rt::Ini_GetString(ini, "font", "mixed"), "5");
  EXPECT_EQ(rt::Ini_GetString(ini, "font", "indented"), "3");
  EXPECT_EQ(rt::Ini_GetString(ini, "font", "spaced"), "4");
  EXPECT_EQ(rt::Ini_GetString(ini, "font", "after"), "<<<END");
  EXPECT_EQ(ini.sections.size(), 1u);
}

// Every value the game can write reads back byte for byte, under any writable key.
TEST_F(IniTest, WriteThenReadIsExact) {
  struct Case {
    const char* name;
    std::string value;
  };
  const std::vector<Case> cases = {
      {"empty", ""},
      {"199 bytes", std::string(199, 'x')},
      {"200 bytes", std::string(200, 'y')},
      {"long line", std::string(70000, 'z')},
      {"semicolon after space", "12 ; not a comment"},
      {"hash and semicolon", "#;"},
      {"leading spaces", "  x"},
      {"trailing spaces", "x \t"},
      {"only spaces", "   "},
      {"space-first character map", " !\"#$%&'()*+,-./0123456789:;<=>?@ABC"},
      {"quotes around", "\"quoted\""},
      {"two quotes", "\"\""},
      {"one quote", "\""},
      {"quote and space", "\" x"},
      {"equals signs", "a = b = c"},
      {"brackets", "[section]"},
      {"multi-line tag", "<<<END"},
      {"byte-order mark", "\xEF\xBB\xBFx"},
      {"UTF-8", "\xD0\x96\xD0\xB8\xE2\x80\x94"},
      {"not UTF-8", "\xff\xfe\x80"},
      {"control bytes", "\x01\x1f\x7f\v\f"},
  };
  // Brackets, semicolons and hashes are allowed inside names as long as they cannot be taken for
  // the start of a comment or the end of a header.
  const std::vector<std::pair<std::string, std::string>> places = {
      {"", "loose"},
      {"CONFIG", "zx"},
      {"a section with spaces", std::string(120, 'k')},
      {"odd ;#= [x", "a key; with [brackets] and #"},
      {"\xEF\xBB\xBFsection", "\xD0\x96 key ]"},
  };
  for (const auto& [section, key] : places) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in [" + section + "] " + key);
      rt::Ini ini;
      ASSERT_TRUE(rt::Ini_SetString(ini, section, key, c.value));
      // A second key after the tested one shows whether a value ran on into the next line or
      // swallowed it.
      rt::Ini_SetString(ini, section, "next", "1");
      const rt::Ini back = rt::Ini_Parse(rt::Ini_ToText(ini));
      EXPECT_TRUE(rt::Debug_Captured().empty()) << rt::Ini_ToText(ini);
      // A value such as "[section]" must not come back as a header and open another section.
      ASSERT_EQ(back.sections.size(), 1u) << rt::Ini_ToText(ini);
      EXPECT_EQ(back.sections[0].name, section);
      EXPECT_EQ(back.sections[0].keys, ini.sections[0].keys) << rt::Ini_ToText(ini);
    }
  }
}

// Names the format cannot hold are refused rather than written wrong; values keep one line.
TEST_F(IniTest, SettersRefuseNamesTheFileCannotHold) {
  rt::Ini ini;
  // Each of these would read back as something else: outer spaces and a leading byte-order mark
  // are dropped, "a=b" splits at its first equals sign, and ";comment" is skipped. The explicit
  // length keeps the NUL in the string.
  for (const std::string& key : std::vector<std::string>{
           "", " lead", "trail\t", "a=b", "two\nlines", ";comment", "#comment", "[header",
           std::string("nul\0", 4), std::string("\xEF\xBB\xBFmarked")}) {
    EXPECT_FALSE(rt::Ini_SetString(ini, "s", key, "v")) << testing::PrintToString(key);
    EXPECT_FALSE(rt::Ini_SetReal(ini, "s", key, 1)) << testing::PrintToString(key);
  }
  for (const std::string section : {" lead", "trail ", "a]b", "two\rlines"}) {
    EXPECT_FALSE(rt::Ini_SetString(ini, section, "k", "v")) << testing::PrintToString(section);
  }
  // A refused name leaves nothing behind, not even an empty section "s".
  EXPECT_TRUE(ini.sections.empty());
  ASSERT_TRUE(rt::Ini_SetString(ini, "s", "k", std::string("a\nb\r\0c", 6)));
  // The line feed, the carriage return and the NUL each turn into one space, hence the two spaces
  // before "c".
  EXPECT_EQ(rt::Ini_GetString(ini, "s", "k"), "a b  c");
}

TEST_F(IniTest, MalformedTextKeepsWhatWasReadableWithOneDebugLine) {
  const rt::Ini ini = rt::Ini_Parse(
      "[CONFIG]\n"
      "zx = 1\n"
      "this line has no equals sign\n"
      "[unclosed\n"
      "zy = 2\n"
      "\xff\xfe garbage\n"
      "= no key\n" +
          std::string(500, 'k') + "=long\n" + "xx = 3\n",
      "touch file");
  EXPECT_EQ(rt::Ini_GetReal(ini, "CONFIG", "zx", 0), 1);
  // The unclosed header is ignored as a whole, so zy still lands in CONFIG.
  EXPECT_EQ(rt::Ini_GetReal(ini, "CONFIG", "zy", 0), 2);
  EXPECT_EQ(rt::Ini_GetReal(ini, "CONFIG", "xx", 0), 3);
  EXPECT_EQ(rt::Ini_GetString(ini, "CONFIG", std::string(500, 'k')), "long");
  ASSERT_EQ(rt::Debug_Captured().size(), 1u);
  EXPECT_TRUE(rt::Debug_CapturedContains("touch file"));
  // Four lines are malformed, but the single debug line names the first of them.
  EXPECT_TRUE(rt::Debug_CapturedContains("line 3"));

  rt::Debug_ClearCaptured();
  // The length of 12 carries the NUL into the parser, which stops there: "b" keeps what came
  // before it and "c" is never reached.
  const rt::Ini cut = rt::Ini_Parse(std::string("a=1\nb=2\0c=3\n", 12));
  EXPECT_EQ(rt::Ini_GetString(cut, "", "b"), "2");
  EXPECT_FALSE(rt::Ini_HasKey(cut, "", "c"));
  EXPECT_EQ(rt::Debug_Captured().size(), 1u);
}

TEST_F(IniTest, NonNumericValueGivesTheDefault) {
  const rt::Ini ini = rt::Ini_Parse("a=12abc\nb=\nc=+2.5\nd=1e999\ne=0x10\n");
  for (const char* key : {"a", "b", "d", "e"}) {
    // Cleared right before the getter, so the line counted below comes from reading the number,
    // not from parsing the file.
    rt::Debug_ClearCaptured();
    EXPECT_EQ(rt::Ini_GetReal(ini, "", key, 9), 9) << key;
    EXPECT_EQ(rt::Debug_Captured().size(), 1u) << key;
  }
  EXPECT_EQ(rt::Ini_GetReal(ini, "", "c", 9), 2.5);
}

TEST_F(IniTest, WrittenFileReadsBackTheSameNumbersInOrder) {
  // Values that lose something in a careless conversion: 0.1 + 0.2 needs 17 digits to read back
  // exactly, 5e-324 is the smallest positive double, and -0.0 must keep its sign.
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
  // Starts at 1 because k0 now holds text. The default of 7 is none of the numbers, so a missing
  // key cannot pass.
  for (size_t i = 1; i < std::size(numbers); ++i) {
    const double got = rt::Ini_GetReal(*back, "CONFIG", "k" + std::to_string(i), 7);
    EXPECT_EQ(got, numbers[i]) << i;
    // -0.0 equals 0.0 in a comparison, so the sign needs its own check.
    EXPECT_EQ(std::signbit(got), std::signbit(numbers[i])) << i;
  }
  EXPECT_EQ(rt::Ini_GetString(*back, "", "loose"), "two lines");
  ASSERT_EQ(back->sections.size(), 2u);
  // "loose" was set last, but written after the [CONFIG] header it would be read as one of that
  // section's keys.
  EXPECT_EQ(back->sections[0].name, "") << "keys outside a section are written first";
  EXPECT_EQ(back->sections[1].keys[0],
            (std::pair<std::string, std::string>{"k0", "replaced keeps its place"}));
  EXPECT_EQ(back->sections[1].keys[1].first, "k1");
}

TEST_F(IniTest, FileAboveTheLimitIsRefusedWithOneDebugLine) {
  ASSERT_TRUE(rt::File_WriteText(Path("big.ini"), "[CONFIG]\nzx = 1\n"));
  // The file grows to one byte over the limit, filled up with zeros. Its beginning stays valid, so
  // the text before the zeros is no reason to refuse it.
  std::filesystem::resize_file(Path("big.ini"), rt::kIniMaxBytes + 1);
  EXPECT_FALSE(rt::Ini_Load(Path("big.ini")).has_value());
  ASSERT_EQ(rt::Debug_Captured().size(), 1u);
  EXPECT_TRUE(rt::Debug_CapturedContains(Path("big.ini")));
}

TEST_F(IniTest, MissingFileIsQuiet) {
  EXPECT_FALSE(rt::Ini_Load(Path("absent.ini")).has_value());
  EXPECT_TRUE(rt::Debug_Captured().empty());
}

}  // namespace
