/*
 * Tests JSON parsing, loading and saving, where failure is an empty optional plus one debug line
 * instead of an exception. The line carries the name given by the caller or the file's path, so a
 * broken file can be found.
 */
#include "runtime/data/json.h"

#include "runtime/data/text_file.h"
#include "tests/runtime/data/temp_dir.h"

namespace {

using JsonTest = TempDirTest;

TEST_F(JsonTest, ParsesValidText) {
  const std::optional<nlohmann::json> json = rt::Json_Parse(R"({"a": [1, 2.5, "x"], "b": null})");
  ASSERT_TRUE(json.has_value());
  EXPECT_EQ((*json)["a"][1], 2.5);
  EXPECT_TRUE(rt::Debug_Captured().empty());
}

TEST_F(JsonTest, BadTextGivesNulloptAndOneDebugLine) {
  // The explicit lengths carry the NUL bytes into the parser; stopping at the first one would make
  // "[1]" look valid. The long run of brackets tests very deep nesting.
  const std::string bad[] = {
      "",
      "{",
      "{\"a\": }",
      "[1, 2,]",
      "{\"a\": 1} trailing",
      "\"\xff\"",  // not UTF-8
      std::string("[1\0]", 4),
      std::string("[1]\0garbage", 11),
      std::string(100000, '['),
  };
  for (const std::string& text : bad) {
    rt::Debug_ClearCaptured();
    EXPECT_FALSE(rt::Json_Parse(text, "the test").has_value()) << text.substr(0, 20);
    ASSERT_EQ(rt::Debug_Captured().size(), 1u) << text.substr(0, 20);
    EXPECT_TRUE(rt::Debug_CapturedContains("the test"));
  }
}

TEST_F(JsonTest, LoadReportsMissingAndBrokenFiles) {
  EXPECT_FALSE(rt::Json_Load(Path("absent.json")).has_value());
  // Unlike a missing INI file, a missing JSON file is reported.
  EXPECT_TRUE(rt::Debug_CapturedContains("absent.json"));

  ASSERT_TRUE(rt::File_WriteText(Path("broken.json"), "{\"a\":"));
  rt::Debug_ClearCaptured();
  EXPECT_FALSE(rt::Json_Load(Path("broken.json")).has_value());
  EXPECT_EQ(rt::Debug_Captured().size(), 1u);
}

TEST_F(JsonTest, SaveAndLoadRoundTripEvenWithBadUtf8) {
  // By default the library throws when it writes invalid UTF-8, so saving has to replace such
  // bytes.
  nlohmann::json json = {{"name", "\xD0\x90\xD0\xB1"}, {"bad", "a\xff"}, {"n", -0.125}};
  ASSERT_TRUE(rt::Json_Save(json, Path("out/file.json")));
  const std::optional<nlohmann::json> back = rt::Json_Load(Path("out/file.json"));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ((*back)["name"], json["name"]);
  EXPECT_EQ((*back)["n"], -0.125);
  EXPECT_EQ((*back)["bad"], "a\xEF\xBF\xBD") << "the bad byte becomes U+FFFD";
  EXPECT_EQ(rt::Json_ToText(nlohmann::json{{"k", 1}}), "{\"k\":1}");
}

}  // namespace
