/*
 * Checks the flag store: typed tables of numbered slots that hold numbers or strings, plus the
 * save files they go to and come from. Tests start from the tables Flag_Init fills, change slots
 * through Flag_Set, Flag_SetRaw or a load, then compare single slots or the whole table as
 * Flag_GetRaw text. Tests that write files first make a TempWorkingDir, because save paths are
 * built under the working directory. The failure tests share one pattern: take the raw text
 * before, run the failing call, then require the same text after and, for loads, a captured debug
 * line.
 */
#include "core/flag.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/world_modules.h"
#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"
#include "runtime/data/value_map.h"
#include "tests/core/core_fixture.h"

namespace hm {
namespace {

using testing::CoreTest;
using testing::TempWorkingDir;

class FlagTest : public CoreTest {
 protected:
  // Flag_Init fills the tables with the new-game values, so the tests below can count on figures
  // such as HP 64 and LV 12 without setting them.
  void SetUp() override {
    CoreTest::SetUp();
    Flag_Init();
  }
  // Flag_Init copies the starting fight object into STATIC_FIGHT_OBJECT, so a 301 left behind by a
  // test would turn up in the next Flag_Init. Setting -1 puts back the value NewGameDefaults
  // expects.
  void TearDown() override {
    World_SetStartingFightObject(-1);
    CoreTest::TearDown();
  }
  static std::string ReadFile(const std::string& path) {
    return rt::File_ReadText(path).value_or("<missing>");
  }
  // Binary mode keeps the damaged byte sequences exactly as given. The stream is a temporary, so
  // it is closed and flushed at the end of the statement, before the caller goes on to load the
  // file.
  static void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
};

TEST_F(FlagTest, NewGameDefaults) {
  struct Case {
    int type, slot;
    rt::Value value;
  };
  const std::vector<Case> cases = {
      {FLAG_STATIC, STATIC_NAME, std::string("BRISO")},
      {FLAG_STATIC, STATIC_LV, 12.0},
      {FLAG_STATIC, STATIC_HP_MAX, 64.0},
      {FLAG_STATIC, STATIC_HP, 64.0},
      {FLAG_STATIC, STATIC_ATK, 22.0},
      {FLAG_STATIC, STATIC_DEF, 2.0},
      {FLAG_STATIC, STATIC_SPD, 2.0},
      {FLAG_STATIC, STATIC_INV, 40.0},
      {FLAG_STATIC, STATIC_WEAPON, -1.0},
      {FLAG_STATIC, STATIC_ARMOR, -1.0},
      {FLAG_STATIC, STATIC_ITEM_0, -1.0},
      {FLAG_STATIC, STATIC_ITEM_7, -1.0},
      // No aim object type is handed over in these tests.
      {FLAG_STATIC, STATIC_FIGHT_OBJECT, -1.0},
      {FLAG_TEMP, TEMP_RETURN_ROOM, -1.0},
      {FLAG_TEMP, TEMP_WARP_LANDMARK, -4.0},
      {FLAG_TEMP, TEMP_WARP_DIR, -1.0},
  };
  for (const Case& c : cases) {
    // The default passed is a string, so a number read proves the slot is set.
    EXPECT_EQ(Flag_Get(c.type, c.slot, "unset"), c.value) << c.type << "/" << c.slot;
  }
  // A new game leaves these slots unwritten rather than storing 0, so the caller's "unset" comes
  // back. The last entry is the final slot of the STATIC_BOX_SIZE slots that start at
  // STATIC_BOX_1.
  for (int slot : {STATIC_ATK_ITEM, STATIC_EXP, STATIC_GOLD, STATIC_PHONE_0, STATIC_ROOM,
                   STATIC_TIME, STATIC_BOX_0, STATIC_BOX_1 + STATIC_BOX_SIZE - 1}) {
    EXPECT_EQ(Flag_Get(FLAG_STATIC, slot, "unset"), rt::Value("unset")) << slot;
  }
}

// The handed-over type is read when Flag_Init runs, so a change needs another Flag_Init before it
// shows in the slot. The second half proves that 301 does not stick once -1 is handed over.
TEST_F(FlagTest, FightObjectIsTheTypeTheBattleLayerHandsOver) {
  World_SetStartingFightObject(301);
  Flag_Init();
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_FIGHT_OBJECT), 301);
  World_SetStartingFightObject(-1);
  Flag_Init();
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_FIGHT_OBJECT), -1);
}

// HP has a default, so the 1 goes back to 64; gold has none, so the 7 survives. A version that
// cleared the table first would lose the 7.
TEST_F(FlagTest, CustomWritesDefaultsWithoutClearing) {
  Flag_Set(FLAG_STATIC, STATIC_GOLD, 7);
  Flag_Set(FLAG_STATIC, STATIC_HP, 1);
  Flag_Custom();
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_GOLD), 7);
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_HP), 64);
}

TEST_F(FlagTest, UnsetSlotsReadTheCallersDefault) {
  // The slot has no value, so the int -1 comes back as the number -1.0; with no default passed,
  // the result is the number 0.
  EXPECT_EQ(Flag_Get(FLAG_TEMP, TEMP_KR_TIMER, -1), rt::Value(-1.0));
  EXPECT_EQ(Flag_Get(FLAG_TEMP, TEMP_KR_TIMER), rt::Value(0.0));
  EXPECT_EQ(Flag_Get(FLAG_SETTINGS, 0, "none"), rt::Value("none"));  // no table at all
  EXPECT_EQ(Flag_GetNumber(FLAG_DEMO, DEMO_DATA, 3), 3);
}

// Saved files may hold any number; as a whole number only those an int holds count.
TEST_F(FlagTest, GetIntCutsNumbersAnIntHoldsAndGivesTheDefaultForOthers) {
  // The fraction is cut toward zero, so 2.9 gives 2 and -2.9 gives -2. 2147483647 is the largest
  // value a 32-bit int holds and passes, while -2147483649 is one below the smallest and falls
  // back. No valid case yields -7, so seeing it proves the default was used.
  const struct {
    rt::Value stored;
    int expected;
  } cases[] = {
      {2.0, 2},
      {2.9, 2},
      {-2.9, -2},
      {2147483647.0, 2147483647},
      {1e300, -7},
      {-2147483649.0, -7},
      {"text", -7},
      {std::numeric_limits<double>::quiet_NaN(), -7},
      {-std::numeric_limits<double>::infinity(), -7},
  };
  for (const auto& c : cases) {
    Flag_Set(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, c.stored);
    EXPECT_EQ(Flag_GetInt(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, -7), c.expected)
        << ::testing::PrintToString(c.stored);
  }
  EXPECT_EQ(Flag_GetInt(FLAG_SETTINGS, 3, 5), 5);
}

// A second write to a slot replaces the first. Booleans become 1.0 and 0.0; the false case is read
// with default -1, so the 0.0 must come from the slot and not from a fallback.
TEST_F(FlagTest, SetKeepsKindsAndStoresBooleansAsNumbers) {
  EXPECT_TRUE(Flag_Set(FLAG_STATIC, STATIC_NAME, "Ann"));
  EXPECT_TRUE(Flag_Set(FLAG_STATIC, STATIC_NAME, "Bo"));
  EXPECT_TRUE(Flag_Set(FLAG_TEMP, TEMP_KR, true));
  EXPECT_TRUE(Flag_Set(FLAG_TEMP, TEMP_KR_TIMER, rt::Value(false)));
  EXPECT_EQ(Flag_Get(FLAG_STATIC, STATIC_NAME), rt::Value("Bo"));
  EXPECT_EQ(Flag_Get(FLAG_TEMP, TEMP_KR), rt::Value(1.0));
  EXPECT_EQ(Flag_Get(FLAG_TEMP, TEMP_KR_TIMER, -1), rt::Value(0.0));
}

// The order of calls matters here: Flag_GetRaw makes the missing table as a side effect, which is
// why the first Flag_Clear returns false and the last one true. A read through Flag_DumpJson makes
// nothing.
TEST_F(FlagTest, ClearAndRawOfANeverWrittenType) {
  EXPECT_FALSE(Flag_Clear(FLAG_SETTINGS));
  EXPECT_FALSE(Flag_DumpJson().contains("4"));  // no table was made
  EXPECT_EQ(Flag_GetRaw(FLAG_SETTINGS), rt::Map_Serialize({}));
  EXPECT_TRUE(Flag_DumpJson().contains("4"));
  EXPECT_TRUE(Flag_Clear(FLAG_SETTINGS));
}

TEST_F(FlagTest, ClearEmptiesTheTable) {
  EXPECT_TRUE(Flag_Clear(FLAG_STATIC));
  EXPECT_EQ(Flag_Get(FLAG_STATIC, STATIC_HP, -9), rt::Value(-9.0));
  EXPECT_EQ(Flag_GetRaw(FLAG_STATIC), rt::Map_Serialize({}));
}

// The raw text is a JSON array of [slot, value] pairs. INFO_LV was set to 3 but is not in the new
// text, so it must read as unset: the old table is replaced, not merged.
TEST_F(FlagTest, SetRawReplacesTheTable) {
  Flag_Set(FLAG_INFO, INFO_LV, 3);
  EXPECT_TRUE(Flag_SetRaw(FLAG_INFO, R"([[0,"Zed"],[2,5.5]])"));
  EXPECT_EQ(Flag_Get(FLAG_INFO, INFO_NAME), rt::Value("Zed"));
  EXPECT_EQ(Flag_Get(FLAG_INFO, INFO_TIME), rt::Value(5.5));
  EXPECT_EQ(Flag_Get(FLAG_INFO, INFO_LV, -1), rt::Value(-1.0));
}

TEST_F(FlagTest, MalformedRawLeavesTheTableAlone) {
  const std::string before = Flag_GetRaw(FLAG_STATIC);
  // The inputs cover empty text, text that is not JSON, a cut-off array, an entry of three items,
  // an object in place of an array, and a list with a boolean value and a repeated slot.
  for (const char* raw : {"", "garbage", R"([[0,"BRI)", "[[1,2,3]]", "{}", "[[1,true],[1,2]]"}) {
    EXPECT_FALSE(Flag_SetRaw(FLAG_STATIC, raw)) << raw;
    EXPECT_EQ(Flag_GetRaw(FLAG_STATIC), before) << raw;
    // A refused text must not make a table for a type that had none, which the dump check after
    // the loop confirms.
    EXPECT_FALSE(Flag_SetRaw(FLAG_SETTINGS, raw)) << raw;
  }
  EXPECT_FALSE(Flag_DumpJson().contains("4"));
}

TEST_F(FlagTest, SavePaths) {
  TempWorkingDir cwd;
  const std::string base = (cwd.dir() / "hollowmere_engine./flag/").string();
  struct Case {
    double save_slot;
    int type;
    std::string tail;  // after the folder; "" means no file at all
  };
  // The save slot names a folder for static, dynamic and info, but the file itself for demo: slot
  // 3 gives "3/static" and "demo/3". Settings ignore the slot, so all saves share them. Types 6
  // and -1 are out of range and, like the temporary type, give an empty path. The slot is a double
  // yet prints without decimals, as in "-2/static".
  const std::vector<Case> cases = {
      {0, FLAG_STATIC, "0/static"},
      {0, FLAG_DYNAMIC, "0/dynamic"},
      {0, FLAG_INFO, "0/info"},
      {0, FLAG_SETTINGS, "settings"},
      {0, FLAG_DEMO, "demo/0"},
      {0, FLAG_TEMP, ""},
      {3, FLAG_STATIC, "3/static"},
      {3, FLAG_INFO, "3/info"},
      {3, FLAG_SETTINGS, "settings"},
      {3, FLAG_DEMO, "demo/3"},
      {3, FLAG_TEMP, ""},
      {3, 6, ""},
      {3, -1, ""},
      {-2, FLAG_STATIC, "-2/static"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Flag_SetSaveSlot(c.save_slot));
    EXPECT_EQ(Flag_GetSaveSlot(), c.save_slot);
    EXPECT_EQ(Flag_GetSavePath(c.type), c.tail.empty() ? "" : base + c.tail)
        << c.save_slot << "/" << c.type;
  }
}

TEST_F(FlagTest, SaveThenLoadKeepsStringsAndNumbers) {
  TempWorkingDir cwd;
  Flag_Set(FLAG_STATIC, STATIC_NAME, "12");  // a name that looks like a number
  Flag_Set(FLAG_STATIC, STATIC_GOLD, -0.25);
  Flag_Set(FLAG_STATIC, STATIC_PLOT, "say \"hi\"\nthen go");
  const std::string saved = Flag_GetRaw(FLAG_STATIC);
  const std::string path = Flag_GetSavePath(FLAG_STATIC);

  rt::Debug_ClearCaptured();
  ASSERT_TRUE(Flag_Save(FLAG_STATIC));
  EXPECT_EQ(rt::Debug_Captured().back(), "Flag type 0 saved to \"" + path + "\".");
  EXPECT_EQ(ReadFile(path), saved);  // one line, no line end

  // Emptying the table first means the values checked below can only come from the file.
  Flag_Clear(FLAG_STATIC);
  ASSERT_TRUE(Flag_Load(FLAG_STATIC));
  EXPECT_EQ(rt::Debug_Captured().back(), "Flag loaded from \"" + path + "\".");
  EXPECT_EQ(Flag_Get(FLAG_STATIC, STATIC_NAME), rt::Value("12"));
  EXPECT_EQ(Flag_Get(FLAG_STATIC, STATIC_GOLD), rt::Value(-0.25));
  EXPECT_EQ(Flag_Get(FLAG_STATIC, STATIC_LV), rt::Value(12.0));
  EXPECT_EQ(Flag_Get(FLAG_STATIC, STATIC_PLOT), rt::Value("say \"hi\"\nthen go"));
  EXPECT_EQ(Flag_GetRaw(FLAG_STATIC), saved);
}

// KILLS is written after the save, so it must vanish on load, and HP must return from 1 to the
// saved 64. A load that merged into the table would keep the 4.
TEST_F(FlagTest, LoadReplacesTheTable) {
  TempWorkingDir cwd;
  ASSERT_TRUE(Flag_Save(FLAG_STATIC));
  Flag_Set(FLAG_STATIC, STATIC_KILLS, 4);
  Flag_Set(FLAG_STATIC, STATIC_HP, 1);
  ASSERT_TRUE(Flag_Load(FLAG_STATIC));
  EXPECT_EQ(Flag_Get(FLAG_STATIC, STATIC_KILLS, -1), rt::Value(-1.0));
  EXPECT_EQ(Flag_Get(FLAG_STATIC, STATIC_HP), rt::Value(64.0));
}

TEST_F(FlagTest, SaveAndLoadAnExplicitPathInANewFolder) {
  TempWorkingDir cwd;
  const std::string path = (cwd.dir() / "a/b/info.txt").string();
  Flag_Set(FLAG_INFO, INFO_ROOM, 5);
  // Neither "a" nor "a/b" exists yet, so the save has to create the folders itself.
  ASSERT_TRUE(Flag_Save(FLAG_INFO, path));
  Flag_Set(FLAG_INFO, INFO_ROOM, 6);
  ASSERT_TRUE(Flag_Load(FLAG_INFO, path));
  EXPECT_EQ(Flag_GetNumber(FLAG_INFO, INFO_ROOM), 5);
}

TEST_F(FlagTest, LoadOfAMissingFileReportsItAndKeepsTheTable) {
  TempWorkingDir cwd;
  // Nothing has been saved under slot 3 in this fresh folder, so the load finds no file.
  Flag_SetSaveSlot(3);
  const std::string before = Flag_GetRaw(FLAG_STATIC);
  rt::Debug_ClearCaptured();
  EXPECT_FALSE(Flag_Load(FLAG_STATIC));
  EXPECT_EQ(rt::Debug_Captured().back(), "Attempted to load flag type 0 from non-existing file \"" +
                                             Flag_GetSavePath(FLAG_STATIC) + "\"!");
  EXPECT_EQ(Flag_GetRaw(FLAG_STATIC), before);

  // The temporary type has no file: the path between the quotes is empty.
  Flag_Set(FLAG_TEMP, TEMP_KR, 2);
  EXPECT_FALSE(Flag_Load(FLAG_TEMP));
  EXPECT_EQ(rt::Debug_Captured().back(),
            "Attempted to load flag type 2 from non-existing file \"\"!");
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_KR), 2);
}

// A save replaced by something that is no file is said to be so, not to be missing.
TEST_F(FlagTest, LoadOfASaveThatIsNoFileSaysSo) {
  TempWorkingDir cwd;
  const std::string path = Flag_GetSavePath(FLAG_STATIC);
  const std::string before = Flag_GetRaw(FLAG_STATIC);
  // The calls in the cases below make only the last part of the path, so its parent folders must
  // exist first.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const std::vector<std::pair<const char*, void (*)(const std::string&)>> cases = {
      {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }},
      {"/dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    // Clears what the previous case made. The folder is still empty, so a plain remove is enough,
    // and for the symlink it removes the link and not its target.
    std::filesystem::remove(path);
    make(path);
    rt::Debug_ClearCaptured();
    // The kind of file has to be checked before reading: opening a pipe that has no writer blocks,
    // and /dev/zero never ends. If that check were lost, this test could hang instead of failing.
    EXPECT_FALSE(Flag_Load(FLAG_STATIC));
    EXPECT_EQ(Flag_GetRaw(FLAG_STATIC), before);
    ASSERT_EQ(rt::Debug_Captured().size(), 1u);
    EXPECT_EQ(rt::Debug_Captured().back(),
              "Flag type 0 was not loaded from file \"" + path +
                  "\": it is not a regular file (a folder, a pipe or a device).");
  }
}

TEST_F(FlagTest, SaveFileAboveTheLimitIsRefusedWithOneDebugLine) {
  TempWorkingDir cwd;
  ASSERT_TRUE(Flag_Save(FLAG_STATIC));
  const std::string path = Flag_GetSavePath(FLAG_STATIC);
  // One byte above the limit is the smallest size that must be refused.
  std::filesystem::resize_file(path, kFlagFileMaxBytes + 1);
  // Makes the table differ from the file, so a load that went through by mistake would change the
  // raw text compared below.
  Flag_Set(FLAG_STATIC, STATIC_GOLD, 3);
  const std::string before = Flag_GetRaw(FLAG_STATIC);
  rt::Debug_ClearCaptured();
  EXPECT_FALSE(Flag_Load(FLAG_STATIC));
  EXPECT_EQ(Flag_GetRaw(FLAG_STATIC), before);
  ASSERT_EQ(rt::Debug_Captured().size(), 1u);
  EXPECT_TRUE(rt::Debug_CapturedContains("\"" + path + "\""));
  EXPECT_TRUE(rt::Debug_CapturedContains(std::to_string(kFlagFileMaxBytes)));
}

TEST_F(FlagTest, DamagedSaveFileCountsAsNoSave) {
  TempWorkingDir cwd;
  ASSERT_TRUE(Flag_Save(FLAG_STATIC));
  const std::string path = Flag_GetSavePath(FLAG_STATIC);
  const std::string good = ReadFile(path);
  Flag_Set(FLAG_STATIC, STATIC_GOLD, 3);  // differs from the file
  const std::string before = Flag_GetRaw(FLAG_STATIC);
  // The last two start with or are valid JSON but must still fail: "null" is not a list of pairs,
  // and the other has text after a complete list.
  const std::vector<std::string> contents = {
      good.substr(0, good.size() / 2),  // cut short
      "",                               // empty
      "\x01\xff garbage \x80",          // not text at all
      "null",
      "[[0,\"x\"]]trailing",
  };
  for (const std::string& text : contents) {
    WriteFile(path, text);
    rt::Debug_ClearCaptured();
    EXPECT_FALSE(Flag_Load(FLAG_STATIC)) << text;
    EXPECT_EQ(Flag_GetRaw(FLAG_STATIC), before) << text;
    // One line, naming the file and the fault.
    ASSERT_EQ(rt::Debug_Captured().size(), 1u) << text;
    // The match stops at the opening bracket, so the wording of the reason can change without
    // breaking this test.
    EXPECT_TRUE(rt::Debug_CapturedContains("Flag type 0 was not loaded from damaged file \"" +
                                           path + "\" ("))
        << text;
  }
}

TEST_F(FlagTest, SaveFailuresAreReported) {
  TempWorkingDir cwd;
  // No file for the temporary type: nothing is written anywhere.
  rt::Debug_ClearCaptured();
  EXPECT_FALSE(Flag_Save(FLAG_TEMP));
  EXPECT_FALSE(rt::Debug_CapturedContains("saved to"));
  EXPECT_FALSE(std::filesystem::exists(cwd.dir() / "hollowmere_engine."));

  // A folder in the way of the file: the write fails and says so, the folder stays.
  const std::string path = Flag_GetSavePath(FLAG_INFO);
  // Makes a folder with the very name the save file would have.
  std::filesystem::create_directories(path);
  EXPECT_FALSE(Flag_Save(FLAG_INFO));
  EXPECT_FALSE(rt::Debug_CapturedContains("saved to"));
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(FlagTest, SaveReplacesTheOldFile) {
  TempWorkingDir cwd;
  const std::string path = Flag_GetSavePath(FLAG_INFO);
  // The long name is saved first so that bytes left over from the old file would show up after the
  // shorter one.
  Flag_Set(FLAG_INFO, INFO_NAME, "a much longer name than the next one");
  ASSERT_TRUE(Flag_Save(FLAG_INFO));
  Flag_Set(FLAG_INFO, INFO_NAME, "x");
  ASSERT_TRUE(Flag_Save(FLAG_INFO));
  EXPECT_EQ(ReadFile(path), Flag_GetRaw(FLAG_INFO));
  // Only the save file remains in its folder: no temporary file is left behind.
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(cwd.dir() / "hollowmere_engine./flag/0"))
    files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

// The outer key is the type and the inner key the slot, both as strings, so ["0"]["1"] is the
// level, 12.
TEST_F(FlagTest, DumpJsonShowsKindAndValue) {
  Flag_Set(FLAG_DEMO, DEMO_DATA, "AAEC");
  const nlohmann::json dump = Flag_DumpJson();
  EXPECT_EQ(dump["0"]["0"], nlohmann::json({{"kind", "string"}, {"value", "BRISO"}}));
  EXPECT_EQ(dump["0"]["1"], nlohmann::json({{"kind", "number"}, {"value", 12.0}}));
  EXPECT_EQ(dump["2"]["6"]["value"], -4.0);
  EXPECT_EQ(dump["5"]["0"]["value"], "AAEC");
  // A string that is not valid UTF-8 (as a loaded file may hold) still prints.
  Flag_Set(FLAG_STATIC, STATIC_NAME, std::string("\xff\xfe"));
  // nlohmann::json throws when it prints a string that is not valid UTF-8, so Flag_DumpJson has to
  // make such strings printable before it returns them.
  EXPECT_NO_THROW(Flag_DumpJson().dump());
}

// Reads stay valid after Flag_Uninit: with the tables gone, Flag_Get gives the caller's default.
TEST_F(FlagTest, UninitDropsEveryTable) {
  EXPECT_TRUE(Flag_Uninit());
  EXPECT_TRUE(Flag_DumpJson().empty());
  EXPECT_EQ(Flag_Get(FLAG_STATIC, STATIC_HP, -1), rt::Value(-1.0));
}

}  // namespace
}  // namespace hm
