/*
 * Checks the rules for the player's numbers (HP against karma, damage, levels, totals) and how
 * they are saved and loaded. The values live in the flag tables, which the fixtures set to a new
 * game before each test, and the cases overwrite just the slots they need. Battle bonuses reach
 * the totals through a global port that looks for a live controller object, so those tests run on
 * the runtime fixture. A save is a pair of files, the state first and then its summary, tied
 * together by a generation number; the save tests work in a folder of their own, break the pair in
 * several ways and check which file is believed.
 */
#include "player/player.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "core/battle_port.h"
#include "core/flag.h"
#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"
#include "tests/runtime/objects/test_world.h"

namespace hm::testing {
namespace {

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Debug_SetEcho(false);
    // Some tests look for a message or count the lines, so what an earlier test reported must not
    // remain.
    rt::Debug_ClearCaptured();
    Flag_Init();
  }
  void TearDown() override {
    Flag_Uninit();
    rt::Debug_SetEcho(true);
  }
  // The setters do not clamp, so a case can start from an HP below 0 or above the karma cap.
  static void SetState(double hp, double hp_max, double kr) {
    Player_SetHp(hp);
    Player_SetHpMax(hp_max);
    Player_SetKr(kr);
  }
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(PlayerTest, HurtAndHealKeepHpWithinZeroAndTheKarmaCap) {
  struct Case {
    const char* name;
    double hp, hp_max, kr;
    bool hurt;
    double amount, expect_hp;
  };
  // The cap is the maximum HP minus the karma: 64 - 5 = 59 for the big heal. It also applies when
  // nothing is healed: HP 60 with karma 10 falls to 54. A negative amount turns one call into the
  // other, with the same limits: hurting 62 by -5 would give 67 and stops at 64 - 1 = 63.
  const std::vector<Case> cases = {
      {"hurt below 0 stops at 0", 64, 64, 0, true, 100, 0},
      {"hurt exactly to 0", 5, 64, 0, true, 5, 0},
      {"hurt an HP set below 0", -3, 64, 0, true, 0, 0},
      {"heal capped by karma", 10, 64, 5, false, 999, 59},
      {"heal 0 lowers HP above the cap", 60, 64, 10, false, 0, 54},
      {"heal within the cap", 10, 64, 0, false, 7, 17},
      {"negative heal hurts", 30, 64, 0, false, -5, 25},
      {"negative heal hurts down to 0", 3, 64, 0, false, -5, 0},
      {"negative hurt heals", 30, 64, 0, true, -5, 35},
      {"negative hurt heals up to the cap", 62, 64, 1, true, -5, 63},
      {"no number changes nothing (hurt)", 30, 64, 0, true, kNaN, 30},
      {"no number changes nothing (heal)", 30, 64, 0, false, kNaN, 30},
  };
  for (const Case& c : cases) {
    SetState(c.hp, c.hp_max, c.kr);
    // Both calls return true in each case, also when the amount is not a number and HP stays as it
    // was.
    EXPECT_TRUE(c.hurt ? Player_Hurt(c.amount) : Player_Heal(c.amount));
    EXPECT_EQ(Player_GetHp(), c.expect_hp) << c.name;
    // Karma limits the healing but is not spent by it, nor by plain damage.
    EXPECT_EQ(Player_GetKr(), c.kr) << c.name;
  }
}

TEST_F(PlayerTest, KarmaHitMovesHpIntoKarmaAndRestartsTheDrain) {
  struct Case {
    double hp, kr, expect_hp, expect_kr;
  };
  // A hit normally moves one point from HP to karma, which fills up at 20. At HP 1 the karma pays
  // instead: 1 and 3 become 1 and 2, so the hit is not fatal while karma is left. With HP 1 and no
  // karma the last point goes.
  const std::vector<Case> cases = {
      {30, 19, 29, 20},                              // the shown HP + KR stays 49
      {30, 20, 29, 20},                              // karma full: the shown figure drops
      {30, 0, 29, 1},   {2, 5, 1, 6}, {1, 3, 1, 2},  // karma pays for the hit
      {1, 0, 0, 0},                                  // nothing left: death
      {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SetState(c.hp, 64, c.kr);
    // Any value other than -1 would do here. The hit must reset the timer in each case, also when
    // karma is full or HP is already 0.
    Player_SetKrTimer(7);
    EXPECT_TRUE(Player_HurtKr());
    EXPECT_EQ(Player_GetHp(), c.expect_hp) << "HP " << c.hp << ", KR " << c.kr;
    EXPECT_EQ(Player_GetKr(), c.expect_kr) << "HP " << c.hp << ", KR " << c.kr;
    EXPECT_EQ(Player_GetKrTimer(), -1);
  }
}

TEST_F(PlayerTest, DamageGrowsWithHpShrinksWithDefenceAndIsAtLeastOne) {
  struct Case {
    double damage, hp, def, def_item, expect;
  };
  // The result is damage + ceil((HP - 20) / 10) - DEF total / 5, with the HP part counted from 20
  // HP up, then rounded and raised to at least 1. For 10 damage at HP 64 with DEF 10 + 5:
  // ceil(4.4) = 5 and 15 / 5 = 3, so 10 + 5 - 3 = 12.
  const std::vector<Case> cases = {
      {4, 19, 0, 0, 4},      // below 20 HP: no bonus
      {4, 20, 0, 0, 4},      // ceil(0)
      {4, 21, 0, 0, 5},      // ceil(0.1)
      {4, 30, 0, 0, 5},      // ceil(1)
      {4, 31, 0, 0, 6},      // ceil(1.1)
      {4, 64, 2, 0, 9},      // 4 + 5 - 0.4 = 8.6
      {5, 19, 3, 0, 4},      // 4.4 rounds down
      {5, 19, 2, 0, 5},      // 4.6 rounds up
      {10, 64, 10, 5, 12},   // the DEF total counts equipment: 10 + 5 - 3
      {1, 1, 10, 0, 1},      // -1 raised to 1
      {0, 19, 3, 0, 1},      // -0.6 raised to 1
      {200, 99, 0, 0, 208},  // no upper limit
  };
  for (const Case& c : cases) {
    Player_SetHp(c.hp);
    Player_SetDef(c.def);
    Player_SetDefItem(c.def_item);
    EXPECT_EQ(Player_CalculateDamage(c.damage), c.expect)
        << c.damage << " at HP " << c.hp << ", DEF " << c.def << "+" << c.def_item;
  }
}

TEST_F(PlayerTest, LevelTableAndFormulas) {
  struct Case {
    double lv, exp, hp_max, atk, def;
  };
  // Maximum HP is 16 + 4 * LV up to LV 19 (92) and 99 from LV 20 on. ATK is 8 + 2 * LV, and DEF is
  // 9 plus LV / 4 rounded up: LV 13 gives 68, 34 and 9 + 4 = 13. An experience of -1 marks a level
  // that has no threshold, as with 0, 1 and 21.
  const std::vector<Case> cases = {
      {0, -1, 16, 8, 9},        {1, -1, 20, 10, 10},      {2, 10, 24, 12, 10},
      {4, 110, 32, 16, 10},     {5, 230, 36, 18, 11},     {7, 530, 44, 22, 11},
      {8, 1030, 48, 24, 11},    {9, 1830, 52, 26, 12},    {13, 10730, 68, 34, 13},
      {19, 122730, 92, 46, 14}, {20, 222729, 99, 48, 14}, {21, -1, 99, 50, 15},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Player_GetLvExp(c.lv), c.exp) << "LV " << c.lv;
    EXPECT_EQ(Player_GetLvHpMax(c.lv), c.hp_max) << "LV " << c.lv;
    EXPECT_EQ(Player_GetLvAtk(c.lv), c.atk) << "LV " << c.lv;
    EXPECT_EQ(Player_GetLvDef(c.lv), c.def) << "LV " << c.lv;
  }
  // A level between two rows is not rounded to its neighbour: 2.5 has no threshold, although 2 has
  // 10.
  EXPECT_EQ(Player_GetLvExp(2.5), -1);
  EXPECT_EQ(Player_GetLvExp(kNaN), -1);
}

TEST_F(PlayerTest, UpdateLvAppliesEveryLevelTheExperienceAllows) {
  struct Case {
    const char* name;
    double lv, exp;
    bool raised;
    double expect_lv;
  };
  // The level goes straight to the highest one whose threshold is reached: 10730 is the threshold
  // of LV 13, so LV 1 jumps there in one call. LV 21 reports -1, which any experience here
  // exceeds, so 20 has to be a limit of its own.
  const std::vector<Case> cases = {
      {"exactly enough", 12, 10730, true, 13}, {"one short", 12, 10729, false, 12},
      {"several at once", 1, 10730, true, 13}, {"to the last level", 19, 222729, true, 20},
      {"never past 20", 20, 1e9, false, 20},   {"from 1 with everything", 1, 1e9, true, 20},
  };
  for (const Case& c : cases) {
    // A level-up also replaces ATK, DEF and maximum HP, so each case starts from a new game again.
    Flag_Init();
    Player_SetLv(c.lv);
    Player_SetExp(c.exp);
    EXPECT_EQ(Player_UpdateLv(), c.raised) << c.name;
    EXPECT_EQ(Player_GetLv(), c.expect_lv) << c.name;
  }

  // The new game's own ATK and DEF stay until a level-up replaces them; HP is left alone.
  Flag_Init();
  // A new game starts at LV 12 and this is the threshold of LV 13, hence ATK 8 + 26 = 34 and
  // maximum HP 16 + 52 = 68. HP stays at the 64 it had, below the new maximum.
  Player_SetExp(10730);
  ASSERT_TRUE(Player_UpdateLv());
  EXPECT_EQ(Player_GetAtk(), 34);
  EXPECT_EQ(Player_GetDef(), 13);
  EXPECT_EQ(Player_GetHpMax(), 68);
  EXPECT_EQ(Player_GetHp(), 64);
}

TEST_F(PlayerTest, SettersStoreWithoutBoundsAndGettersReadTheirSlots) {
  // Keeping HP in range is the work of Player_Hurt and Player_Heal; a caller of the setter must
  // bring a sensible value itself.
  EXPECT_TRUE(Player_SetHp(-5));
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_HP), -5);
  EXPECT_TRUE(Player_SetHp(500));
  EXPECT_EQ(Player_GetHp(), 500);
  EXPECT_TRUE(Player_SetName("Ира"));
  EXPECT_EQ(Player_GetName(), "Ира");
  EXPECT_EQ(Player_GetKrTimer(), -1);  // unset
  Player_SetKrTimer(0);
  // An unset timer reads -1 and a timer that is due reads 0. The default of -1 given here shows
  // that the 0 was really stored.
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_KR_TIMER, -1), 0);
  Flag_Set(FLAG_TEMP, TEMP_TYPER_CHOICE, 1);
  EXPECT_EQ(Player_GetTextTyperChoice(), 1);
  Player_SetSpd(2);
  Player_SetSpdItem(1);
  Player_SetInv(40);
  Player_SetInvItem(5);
  Player_SetAtk(22);
  Player_SetAtkItem(3);
  // Each total is the base value plus the equipment's share: 2 + 1, 40 + 5 and 22 + 3. No battle
  // is running, so nothing else is added.
  EXPECT_EQ(Player_GetSpdTotal(), 3);
  EXPECT_EQ(Player_GetInvTotal(), 45);
  EXPECT_EQ(Player_GetAtkTotal(), 25);
}

TEST_F(PlayerTest, RoomNameIsDashesForNoRoomOnly) {
  // Only -1 stands for no room; rooms 0 and 3 give an empty name here, not the dashes.
  EXPECT_EQ(Player_GetRoomName(-1), "--");
  EXPECT_EQ(Player_GetRoomName(0), "");
  EXPECT_EQ(Player_GetRoomName(3), "");
}

// A stand-in for the battle controller, handed over through the battle port as the battle
// layer does.
struct test_battle : rt::Instance {
  RT_OBJECT_TYPE(test_battle, rt::Instance, 900);
  double atk = 0, def = 0, spd = 0, inv = 0;
};

double ReadTestBonus(const rt::Instance& controller, BattleBonus stat) {
  const auto* b = rt::Instance_Cast<test_battle>(&controller);
  // The reader is handed a plain instance, and the cast gives null for an object of another type,
  // which then counts as no bonus.
  if (!b) return 0;
  switch (stat) {
    case BattleBonus::kAtk:
      return b->atk;
    case BattleBonus::kDef:
      return b->def;
    case BattleBonus::kSpd:
      return b->spd;
    case BattleBonus::kInv:
      return b->inv;
  }
  // The switch covers the four named bonuses; this line answers for any other value, since the
  // function must return a number.
  return 0;
}

class PlayerBattleTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Flag_Init();
  }
  void TearDown() override {
    // The port is global and holds a type and a function pointer, so it is emptied before the next
    // test could find a controller through it.
    Battle_SetPort({});
    Flag_Uninit();
    RuntimeTest::TearDown();
  }
};

TEST_F(PlayerBattleTest, TotalsAddTheRunningBattlesBonusOnly) {
  Player_SetAtk(22);
  Player_SetAtkItem(3);
  Player_SetDef(2);
  ASSERT_TRUE(rt::ObjectType_Declare<test_battle>());
  // The controller type is declared first and a room is launched before an instance is created in
  // it.
  LaunchRoom();
  auto* b = rt::Instance_Create<test_battle>(0, 0);
  ASSERT_NE(b, nullptr);
  // The controller exists and carries a bonus, but the port is still empty, so the total stays at
  // 22 + 3.
  b->atk = 160;
  EXPECT_FALSE(Player_IsInBattle()) << "no battle layer has filled the port";
  EXPECT_EQ(Player_GetAtkTotal(), 25);

  // From here on the same object counts as the running battle. ATK becomes 22 + 3 + 160 = 185 and
  // DEF 2 + 5 = 7. SPD 2 and INV 40 are the new game's own values.
  Battle_SetPort({test_battle::kType, &ReadTestBonus});
  b->def = 5;
  b->spd = 1;
  b->inv = 10;
  EXPECT_TRUE(Player_IsInBattle());
  EXPECT_EQ(Player_GetAtkTotal(), 185);
  EXPECT_EQ(Player_GetDefTotal(), 7);
  EXPECT_EQ(Player_GetSpdTotal(), 2 + 1);
  EXPECT_EQ(Player_GetInvTotal(), 40 + 10);

  // The port stays filled. Being in battle depends on a live instance of its type, so the bonus
  // ends with the object.
  rt::Instance_Destroy(b);
  EXPECT_FALSE(Player_IsInBattle());
  EXPECT_EQ(Player_GetAtkTotal(), 25);
}

TEST_F(PlayerBattleTest, PortWithoutABonusReaderGivesNoBonus) {
  // Having a controller and having a bonus reader are separate: without the reader the battle is
  // still recognised, but the object's spd of 4 is not added to the 2.
  Battle_SetPort({test_battle::kType, nullptr});
  EXPECT_FALSE(Player_IsInBattle()) << "the controller type is not declared yet";
  ASSERT_TRUE(rt::ObjectType_Declare<test_battle>());
  LaunchRoom();
  auto* b = rt::Instance_Create<test_battle>(0, 0);
  ASSERT_NE(b, nullptr);
  b->spd = 4;
  EXPECT_TRUE(Player_IsInBattle());
  EXPECT_EQ(Player_GetSpdTotal(), 2);
}

class PlayerSaveTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    old_ = std::filesystem::current_path();
    // The process id and the test's name keep apart tests that run at the same time in several
    // processes.
    dir_ = std::filesystem::temp_directory_path() /
           ("hm_player_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run that ended early would bring its save files into this test.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    // The working directory is changed back before the folder is deleted, so the process does not
    // stay in a directory that no longer exists.
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
    PlayerTest::TearDown();
  }
  std::filesystem::path old_, dir_;
};

TEST_F(PlayerSaveTest, SaveWritesStateAndSummaryAndLoadBringsThemBack) {
  Player_SetName("Mira");
  Player_SetLv(13);
  Player_SetHp(40);
  Flag_Set(FLAG_STATIC, STATIC_TIME, 3661);
  Flag_Set(FLAG_STATIC, STATIC_ROOM, 4);
  Flag_Set(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, 1);
  ASSERT_TRUE(Player_Save(0));
  EXPECT_EQ(Flag_GetSaveSlot(), 0);
  EXPECT_EQ(rt::Value_ToString(Flag_Get(FLAG_INFO, INFO_NAME, "")), "Mira");
  EXPECT_EQ(Flag_GetNumber(FLAG_INFO, INFO_LV), 13);
  EXPECT_EQ(Flag_GetNumber(FLAG_INFO, INFO_TIME), 3661);
  EXPECT_EQ(Flag_GetNumber(FLAG_INFO, INFO_ROOM), 4);
  EXPECT_TRUE(std::filesystem::exists(Flag_GetSavePath(FLAG_STATIC)));
  EXPECT_TRUE(std::filesystem::exists(Flag_GetSavePath(FLAG_INFO)));
  // The language was set above, but a save writes just the state and the summary; the dynamic
  // table has to be saved on its own.
  EXPECT_FALSE(std::filesystem::exists(Flag_GetSavePath(FLAG_DYNAMIC)));

  // The tables go back to a new game and the summary is emptied, so the values checked below must
  // come from the files. The language is set again to show that a missing dynamic file does not
  // reset it.
  Flag_Init();
  Flag_Clear(FLAG_INFO);
  Flag_Set(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, 1);
  EXPECT_TRUE(Player_Load(0));
  EXPECT_EQ(Player_GetName(), "Mira");
  EXPECT_EQ(Player_GetLv(), 13);
  EXPECT_EQ(Player_GetHp(), 40);
  EXPECT_EQ(Flag_GetNumber(FLAG_INFO, INFO_TIME), 3661);
  // No dynamic file: reported, and the table stays as it was.
  EXPECT_EQ(Flag_GetNumber(FLAG_DYNAMIC, DYNAMIC_LANGUAGE), 1);
  EXPECT_TRUE(rt::Debug_CapturedContains("dynamic"));
}

TEST_F(PlayerSaveTest, SaveThatCannotWriteSaysSo) {
  // A file where the slot's folder belongs: neither save file can be written.
  Flag_SetSaveSlot(1);
  // The path depends on the current slot, so slot 1 is selected first and its folder is taken from
  // the state file's path.
  const auto slot_folder = std::filesystem::path(Flag_GetSavePath(FLAG_STATIC)).parent_path();
  std::filesystem::create_directories(slot_folder.parent_path());
  // The stream is a temporary that closes at the end of the statement, so the file is in place
  // before the save tries to create a folder of that name.
  std::ofstream(slot_folder) << "in the way";
  EXPECT_FALSE(Player_Save(1));
  // Slot 0 uses another folder, so the blocked one does not affect it.
  EXPECT_TRUE(Player_Save(0));
}

// Reads the summary table in memory and not the file, so a test loads or clears the table first to
// know what it is looking at.
std::string SummaryName() { return rt::Value_ToString(Flag_Get(FLAG_INFO, INFO_NAME, "")); }

TEST_F(PlayerSaveTest, AStateThatCannotBeWrittenIsFollowedByNoSummary) {
  Player_SetName("OLD");
  ASSERT_TRUE(Player_Save(0));
  // A folder where the state file goes, the old summary still there: the save fails whole.
  std::filesystem::remove(Flag_GetSavePath(FLAG_STATIC));
  std::filesystem::create_directories(Flag_GetSavePath(FLAG_STATIC));
  Player_SetName("NEW");
  EXPECT_FALSE(Player_Save(0));
  // The state is written first and its failure ends the save, so the summary file still holds OLD.
  // Written alone, a new summary would describe a save that does not exist.
  ASSERT_TRUE(Flag_Load(FLAG_INFO));
  EXPECT_EQ(SummaryName(), "OLD");
  // And with no state file, the slot holds no save to describe.
  EXPECT_FALSE(Player_LoadSummary(0));
  // The summary file is still there with OLD, yet the table ends up without a name: a summary
  // counts only together with its state.
  EXPECT_EQ(SummaryName(), "");
}

// After a save of "OLD" at time 100, the files are left as each case says; the summary read
// then always describes the state file, with one debug line when it had to be rebuilt.
TEST_F(PlayerSaveTest, ASummaryThatDoesNotMatchItsStateIsRebuiltFromIt) {
  struct Case {
    const char* name;
    // A lambda without captures converts to a plain function pointer, so each row can carry the
    // steps that leave its files behind.
    void (*leave)();
    bool rebuilt;
  };
  const Case cases[] = {
      {"a crash between the two writes",
       [] {
         // The first half of a save: the state with the next generation, no summary.
         Player_SetName("NEW");
         Flag_Set(FLAG_STATIC, STATIC_TIME, 200);
         // The state is now one generation ahead of its summary, and this difference is what
         // reveals the interrupted save.
         Flag_Set(FLAG_STATIC, STATIC_SAVE_GENERATION,
                  Flag_GetNumber(FLAG_STATIC, STATIC_SAVE_GENERATION) + 1);
         Flag_Save(FLAG_STATIC);
       },
       true},
      {"a summary of an older version",
       [] {
         Player_SetName("NEW");
         Flag_Set(FLAG_STATIC, STATIC_TIME, 200);
         Flag_Save(FLAG_STATIC);
         // Clearing the table removes the generation as well, so this summary is written without
         // one while the state keeps the number from the full save.
         Flag_Clear(FLAG_INFO);
         Flag_Set(FLAG_INFO, INFO_NAME, "OLD");
         Flag_Save(FLAG_INFO);
       },
       true},
      {"no summary", [] { std::filesystem::remove(Flag_GetSavePath(FLAG_INFO)); }, true},
      {"a whole save", [] {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The saves of the previous case go first, so each case begins with no files in slot 0. The
    // path is relative to the test's own folder.
    std::filesystem::remove_all("hollowmere_engine.");
    Flag_Init();
    Player_SetName("OLD");
    Flag_Set(FLAG_STATIC, STATIC_TIME, 100);
    ASSERT_TRUE(Player_Save(0));
    c.leave();
    // The live table matches the state file at this point, so it gives the expected answer: NEW
    // and 200 where the steps above changed it, OLD and 100 where they did not.
    const std::string expected_name = Player_GetName();
    const double expected_time = Flag_GetNumber(FLAG_STATIC, STATIC_TIME);
    // The same files are read twice, first for the summary alone and then as a full load. The
    // second pass expects the message again, so rebuilding changes the table in memory and leaves
    // the files on disk as they were.
    for (const bool title : {true, false}) {
      Flag_Clear(FLAG_INFO);
      rt::Debug_ClearCaptured();
      if (title) {
        EXPECT_TRUE(Player_LoadSummary(0));
      } else {
        EXPECT_TRUE(Player_Load(0));
      }
      EXPECT_EQ(SummaryName(), expected_name);
      EXPECT_EQ(Flag_GetNumber(FLAG_INFO, INFO_TIME), expected_time);
      EXPECT_EQ(rt::Debug_CapturedContains("does not match the saved game"), c.rebuilt);
    }
  }
}

// Files as earlier versions wrote them, without generation numbers, load as they are.
TEST_F(PlayerSaveTest, ASaveOfAnEarlierVersionLoadsAsItIs) {
  Player_SetName("OLD");
  Flag_Set(FLAG_STATIC, STATIC_TIME, 100);
  Flag_Set(FLAG_INFO, INFO_NAME, "OLD");
  // The time differs from the 100 in the state on purpose: a rebuilt summary would say 100, so
  // reading 90 shows that it was taken as written. Neither file has a generation, which counts as
  // a match.
  Flag_Set(FLAG_INFO, INFO_TIME, 90);  // what an earlier version might have left
  ASSERT_TRUE(Flag_Save(FLAG_STATIC));
  ASSERT_TRUE(Flag_Save(FLAG_INFO));
  Flag_Init();
  Flag_Clear(FLAG_INFO);
  rt::Debug_ClearCaptured();
  EXPECT_TRUE(Player_LoadSummary(0));
  EXPECT_EQ(Flag_GetNumber(FLAG_INFO, INFO_TIME), 90);
  // The text starts as something other than empty, to show that a load without trouble clears it.
  std::string problem = "unset";
  EXPECT_TRUE(Player_Load(0, &problem));
  EXPECT_EQ(problem, "");
  EXPECT_EQ(Player_GetName(), "OLD");
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_TIME), 100);
  EXPECT_FALSE(rt::Debug_CapturedContains("does not match"));
  // The next save carries generation 1 in both files.
  ASSERT_TRUE(Player_Save(0));
  // A missing generation counts as 0, so the first save after such a load writes 1.
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_SAVE_GENERATION), 1);
  EXPECT_EQ(Flag_GetNumber(FLAG_INFO, INFO_SAVE_GENERATION), 1);
}

TEST_F(PlayerSaveTest, ANameFromASaveIsCutToSixLetters) {
  // 1 MiB of a two-byte letter: cut at whole letters.
  std::string name;
  // 2^19 letters of two bytes each make 2^20 bytes. A cut at a number of bytes could split a
  // letter; six whole letters take 12 bytes.
  for (size_t i = 0; i < (size_t{1} << 19); ++i) name += "Ж";
  // The setter and the save keep the full length; the name is cut when it is loaded.
  Player_SetName(name);
  ASSERT_TRUE(Player_Save(0));
  Flag_Init();
  rt::Debug_ClearCaptured();
  Player_Load(0);
  EXPECT_EQ(Player_GetName(), "ЖЖЖЖЖЖ");
  EXPECT_EQ(SummaryName(), "ЖЖЖЖЖЖ");
  // The name is held in both the state and the summary, and each is cut and reported separately.
  EXPECT_EQ(rt::Debug_Captured().size(), 5u);  // three loads and the two cuts
  Flag_Clear(FLAG_INFO);
  // Reading the summary alone must cut the name too, since no full load follows to do it.
  Player_LoadSummary(0);
  EXPECT_EQ(SummaryName(), "ЖЖЖЖЖЖ");
}

// Under a file-size limit (ulimit -f) the write fails and the game goes on: the system's
// signal for it would end the process.
TEST_F(PlayerSaveTest, AFileSizeLimitFailsTheSaveInsteadOfEndingTheGame) {
  Player_SetName("OLD");
  ASSERT_TRUE(Player_Save(0));
  const std::string old_state = *rt::File_ReadText(Flag_GetSavePath(FLAG_STATIC));
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Only the soft limit is lowered. The hard limit keeps its value, because a process without
  // privileges could not raise it again afterwards.
  const rlimit lowered{64, limit.rlim_max};
  // A name of 4096 letters makes the state far larger than the 64 bytes allowed, so the write is
  // certain to hit the limit.
  Player_SetName(std::string(4096, 'A'));
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
  // The result is kept and checked after the limit is restored, so that a failure message written
  // to a file is not cut off by the same limit.
  const bool saved = Player_Save(0);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(rt::Debug_CapturedContains("File too large"));
  // The old state is unchanged byte for byte, so a write that fails halfway does not damage the
  // save already there.
  EXPECT_EQ(*rt::File_ReadText(Flag_GetSavePath(FLAG_STATIC)), old_state);
}

TEST_F(PlayerSaveTest, LoadWithoutAnySaveKeepsEveryTable) {
  Player_SetHp(33);
  Player_SetName("Mira");
  // Missing files do not make the load fail: it returns true and the live values stay, so the
  // result alone does not tell whether a save was found.
  EXPECT_TRUE(Player_Load(0));
  EXPECT_EQ(Player_GetHp(), 33);
  EXPECT_EQ(Player_GetName(), "Mira");
}

}  // namespace
}  // namespace hm::testing
