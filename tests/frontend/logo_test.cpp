#include "frontend/logo.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

#include "battle/encounter.h"
#include "battle/object_ids.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/room_ids.h"
#include "frontend/boss_type_port.h"
#include "frontend/frontend_module.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/graphics/color.h"
#include "runtime/input/keys.h"
#include "runtime/platform/graphics_renderer.h"
#include "tests/battle/battle_fixture.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

constexpr int kKeyZ = rt::Key_Letter('Z');
constexpr int kKeyF1 = rt::Key_F(1), kKeyF2 = rt::Key_F(2), kKeyF3 = rt::Key_F(3);
// Two enemy types that exist in every battle test, standing in for the two boss variants.
constexpr int kNormalBoss = OBJ_BATTLE_ENEMY_PRACTICE;
constexpr int kVanillaBoss = OBJ_BATTLE_ENEMY;

// The whole game with the front end, launched into the logo screen; the logo was created at
// the end of the last frame run.
class LogoTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Frontend_Register();
    Logo_SetBossTypes(kNormalBoss, kVanillaBoss);
    rt::Renderer_Set(&renderer_);
    EnterLogo();
  }
  void TearDown() override {
    Logo_SetBossTypes(OBJ_BATTLE_ENEMY_PRACTICE, OBJ_BATTLE_ENEMY_PRACTICE);
    BattleTest::TearDown();
  }

  // Starts the game again, now with the logo in its room.
  static void EnterLogo() {
    Launch();
    for (int i = 0; i < 10 && !Logo(); ++i) rt::Game_Frame();
    ASSERT_NE(Logo(), nullptr);
  }
  static logo* Logo() { return rt::Instance_Cast<logo>(rt::Instance_First(OBJ_LOGO)); }

  // The keys go down in one frame and come up in the next.
  static void Tap(std::initializer_list<int> keys) {
    for (int key : keys) rt::Input_InjectKey(key, true);
    rt::Game_Frame();
    for (int key : keys) rt::Input_InjectKey(key, false);
  }
  static double Language() { return Flag_GetNumber(FLAG_DYNAMIC, DYNAMIC_LANGUAGE); }

  // Whether the string table holds what pack `pack` alone gives a key both packs define.
  static bool HoldsStringsOf(int pack) {
    const std::string loaded = Lang_GetString(kLangBattleMercySpare);
    Lang_ClearString();
    Lang_LoadString(pack);
    return !loaded.empty() && loaded == Lang_GetString(kLangBattleMercySpare);
  }

 private:
  rt::GraphicsRenderer renderer_;
};

TEST_F(LogoTest, CreationResetsBorderAndDebugAndPlaysTheJingle) {
  EXPECT_FALSE(Logo()->_hint);
  EXPECT_EQ(Logo()->alarm[0], kLogoHintFrames);
  EXPECT_FALSE(global::border);
  EXPECT_FALSE(global::debug);
  EXPECT_TRUE(rt::Audio_IsPlaying(rt::Sound_Find("snd_logo")));
}

TEST_F(LogoTest, HintShowsAfter200Frames) {
  Frames(kLogoHintFrames - 1);
  EXPECT_FALSE(Logo()->_hint);
  Frame();
  EXPECT_TRUE(Logo()->_hint);
}

TEST_F(LogoTest, ConfirmBeforeTheHintStartsTheBossFight) {
  Frames(10);
  Tap({kKeyZ});
  ASSERT_EQ(rt::Room_Current(), ROOM_BATTLE);
  EXPECT_EQ(Encounter_GetEnemy(0, 0), -1);
  EXPECT_EQ(Encounter_GetEnemy(0, 1), kNormalBoss);
  EXPECT_EQ(Encounter_GetEnemy(0, 2), -1);
  EXPECT_EQ(Encounter_GetMenuDialog(0), kLogoNarrationEnglish);
  EXPECT_EQ(Encounter_GetBGM(0), -1);
  EXPECT_FALSE(Encounter_IsMenuMercyFleeEnabled(0));
  EXPECT_TRUE(HoldsStringsOf(0));
}

// The language comes from a save file, which may hold a number no pack index can be.
TEST_F(LogoTest, ALanguageNoPackHasStartsTheFightWithoutAPack) {
  Flag_Set(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, 1e300);
  Frames(10);
  Tap({kKeyZ});
  EXPECT_EQ(rt::Room_Current(), ROOM_BATTLE);
}

// Confirm is handled before the function keys, so a key pressed with it changes the variant
// or the language only after the encounter and the pack were taken.
struct OptionCase {
  const char* name;
  int key;
  bool key_with_confirm;  // false: a frame earlier
  int boss;
  const char* narration;
  int pack;
  bool vanilla_after;
  int language_after;
};
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class LogoOptionTest : public LogoTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(LogoOptionTest, ConfirmUsesTheOptionsOfEarlierFrames) {
  const OptionCase& c = GetParam();
  if (c.key_with_confirm) {
    Tap({c.key, kKeyZ});
  } else {
    Tap({c.key});
    Tap({kKeyZ});
  }
  ASSERT_EQ(rt::Room_Current(), ROOM_BATTLE);
  EXPECT_EQ(Encounter_GetEnemy(0, 1), c.boss);
  EXPECT_EQ(Encounter_GetMenuDialog(0), c.narration);
  EXPECT_TRUE(HoldsStringsOf(c.pack));
  EXPECT_EQ(global::vanilla, c.vanilla_after);
  EXPECT_EQ(Language(), c.language_after);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LogoOptionTest,
    ::testing::Values(
        OptionCase{"F1WithConfirm", kKeyF1, true, kNormalBoss, kLogoNarrationEnglish, 0, true, 0},
        OptionCase{"F1Before", kKeyF1, false, kVanillaBoss, kLogoNarrationEnglish, 0, true, 0},
        OptionCase{"F3WithConfirm", kKeyF3, true, kNormalBoss, kLogoNarrationEnglish, 0, false, 1},
        OptionCase{"F3Before", kKeyF3, false, kNormalBoss, kLogoNarrationRussian, 1, false, 1}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST_F(LogoTest, ASecondVisitStartsWithoutTheBorderAndKeepsVariantAndLanguage) {
  Tap({kKeyF1, kKeyF2});
  EXPECT_TRUE(global::border);
  Tap({kKeyZ});
  ASSERT_EQ(rt::Room_Current(), ROOM_BATTLE);
  global::debug = true;

  rt::Room_Goto(ROOM_LOGO);
  rt::Game_Frame();
  ASSERT_NE(Logo(), nullptr);
  EXPECT_FALSE(global::border);
  EXPECT_FALSE(global::debug);
  EXPECT_TRUE(global::vanilla);
  EXPECT_FALSE(Logo()->_hint);

  // Russian now loads over the English pack of the first visit: each string keeps its first
  // definition, so the shared keys stay English.
  Tap({kKeyF3});
  Tap({kKeyZ});
  ASSERT_EQ(rt::Room_Current(), ROOM_BATTLE);
  EXPECT_EQ(Encounter_GetEnemy(0, 1), kVanillaBoss);
  EXPECT_EQ(Encounter_GetMenuDialog(0), kLogoNarrationRussian);
  EXPECT_EQ(Language(), 1);
  EXPECT_TRUE(HoldsStringsOf(0));
}

constexpr int kGrey = rt::Color_Make(128, 128, 128);

// Whether the band of rows one line of the logo font covers at scale 2, from row `top`, holds
// a pixel of `color`.
bool LineHas(int top, int color) {
  constexpr int kLineHeight = 16;
  for (int y = top; y < top + kLineHeight; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (rt::Graphics_ReadPixel(x, y).Color() == color) return true;
    }
  }
  return false;
}

TEST_F(LogoTest, ScreenShowsTheOptionsAndEachStateLine) {
  Frames(2);  // the world draws every second frame
  EXPECT_TRUE(LineHas(200, rt::kColorYellow));
  EXPECT_TRUE(LineHas(232, rt::kColorWhite));  // the logo, between credit and options
  for (int y : {300, 320, 340}) EXPECT_TRUE(LineHas(y, kGrey)) << y;
  for (int y : {360, 380, 400, 420}) EXPECT_FALSE(LineHas(y, kGrey)) << y;

  Tap({kKeyF1, kKeyF2, kKeyF3});
  Frames(kLogoHintFrames);
  for (int y : {360, 380, 400, 420}) EXPECT_TRUE(LineHas(y, kGrey)) << y;
}

}  // namespace
}  // namespace hm::testing
