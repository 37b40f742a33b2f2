// The title menu: both title screens, continue and reset with a save, the confirmation's
// glide and jitter, and the start of a new game, driven frame by frame in room_menu.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/anim.h"
#include "core/fader.h"
#include "core/flag.h"
#include "core/object_ids.h"
#include "core/rooms.h"
#include "core/world.h"
#include "core/world_modules.h"
#include "frontend/menu_naming.h"
#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/text.h"
#include "runtime/platform/graphics_renderer.h"
#include "tests/frontend/menu_fixture.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

// A test here may first write a save, then enters room_menu, presses buttons and reads the menu's
// fields, label colours and the current room. WriteSave has to come before EnterMenu, because the
// title screen is already built when EnterMenu returns: _mode is 0 without a save and 1 with one.
// The later tests follow a name through the confirmation into a new game, counting frames with
// kMenuConfirmFrames and kMenuStartFrames. Fader fetches the fader for them with an unchecked
// cast, so OBJ_FADER must stand for a fader.
fader* Fader() { return static_cast<fader*>(rt::Instance_First(OBJ_FADER)); }

TEST_F(MenuTest, WithoutASaveTheTitleShowsTheControlsAndTwoChoices) {
  EnterMenu();
  // The pointer is used only while the game stays in room_menu; after the change to the settings
  // room only the room is read.
  menu* m = Menu();
  EXPECT_EQ(m->_mode, 0);
  ASSERT_NE(m->_inst_instruction.get(), nullptr);
  EXPECT_EQ(LabelColor(m->_inst_instruction), rt::Color_Make(192, 192, 192));
  EXPECT_EQ(m->_inst_name.get(), nullptr);
  EXPECT_EQ(LabelColor(m->_inst_begin), rt::kColorYellow);
  EXPECT_EQ(LabelColor(m->_inst_settings), rt::kColorWhite);
  Frame({INPUT_UP});  // already on the first
  EXPECT_EQ(m->_choice, 0);
  Frame({INPUT_DOWN});
  EXPECT_EQ(m->_choice, 1);
  EXPECT_EQ(LabelColor(m->_inst_begin), rt::kColorWhite);
  EXPECT_EQ(LabelColor(m->_inst_settings), rt::kColorYellow);
  // The last choice does not wrap round to the first.
  Frame({INPUT_DOWN});
  EXPECT_EQ(m->_choice, 1);
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(rt::Room_Current(), ROOM_SETTINGS);
}

// The footer over a save's lake stays clear of the moon's streak on the water: no pixel of the
// streak's colour shows inside the footer's lines, read from the drawn frame.
TEST_F(MenuTest, TheFooterOverTheLakeLeavesTheMoonsStreakClear) {
  rt::GraphicsRenderer renderer;
  rt::Renderer_Set(&renderer);
  WriteSave("LIRA", 7, 605, ROOM_AREA_0);
  EnterMenu();
  for (int f = 0; f < 3; ++f) rt::Game_Frame();
  const menu* m = Menu();
  ASSERT_EQ(m->_mode, 1);
  const std::string credit = std::string(kMenuCreditLine1) + "\n" + kMenuCreditLine2;
  rt::Draw_SetFont(rt::Font_Find("font_crypt_of_tomorrow"));
  const double half_w = rt::Text_WidthExt(credit, 9, -1);  // half of the doubled width
  const double h = rt::Text_HeightExt(credit, 9, -1) * 2;
  const rt::Rgba streak{170, 160, 140, 255};
  int seen = 0, streak_pixels = 0;
  for (int y = static_cast<int>(476 - h); y < 476; ++y) {
    for (int x = static_cast<int>(m->CreditX() - half_w); x < m->CreditX() + half_w; ++x) {
      const rt::Rgba p = rt::Graphics_ReadPixel(x, y);
      seen += p.a != 0 ? 1 : 0;
      streak_pixels += p.r == streak.r && p.g == streak.g && p.b == streak.b ? 1 : 0;
    }
  }
  EXPECT_GT(seen, 0) << "nothing was drawn";
  EXPECT_EQ(streak_pixels, 0);
  // Further right, the streak is there to be kept clear of.
  int streak_right = 0;
  for (int y = static_cast<int>(476 - h); y < 476; ++y) {
    for (int x = 400; x < 640; ++x) {
      const rt::Rgba p = rt::Graphics_ReadPixel(x, y);
      streak_right += p.r == streak.r && p.g == streak.g && p.b == streak.b ? 1 : 0;
    }
  }
  EXPECT_GT(streak_right, 0);
  rt::Renderer_Set(nullptr);
}

TEST_F(MenuTest, WithASaveTheTitleShowsItsNameLevelTimeAndRoom) {
  // The time is in seconds: 605 is 10 * 60 + 5 and is shown as "10:05".
  WriteSave("LIRA", 7, 605, ROOM_AREA_0);
  EnterMenu();
  menu* m = Menu();
  EXPECT_EQ(m->_mode, 1);
  EXPECT_EQ(m->_inst_instruction.get(), nullptr);
  // Cuts the typer prefix off by its length, so the checks compare only what the player reads.
  auto text = [](const menu::Label& label) { return label->text.substr(strlen(kMenuPrefix)); };
  EXPECT_EQ(text(m->_inst_name), "LIRA");
  EXPECT_EQ(text(m->_inst_lv), "LV 7");
  EXPECT_EQ(text(m->_inst_time), "10:05");
  EXPECT_EQ(text(m->_inst_room), Player_GetRoomName(ROOM_AREA_0));
  EXPECT_EQ(text(m->_inst_continue), Lang_GetString(kLangMenuContinue));
  EXPECT_EQ(text(m->_inst_reset), Lang_GetString(kLangMenuReset));
  EXPECT_EQ(text(m->_inst_settings), Lang_GetString(kLangMenuSettings));
  // The three choices are lit through their colour override.
  auto lit = [](const menu::Label& label) {
    // Without an override the result is -1, so a label that was never lit cannot pass for a white
    // one.
    return label->override_color_text_enabled ? label->override_color_text[0] : -1;
  };
  EXPECT_EQ(lit(m->_inst_continue), rt::kColorYellow);
  EXPECT_EQ(lit(m->_inst_reset), rt::kColorWhite);
  EXPECT_EQ(lit(m->_inst_settings), rt::kColorWhite);
  // Continue is 0, reset 1 and settings 2. Continue and reset lie side by side with settings below
  // them, so right works only in the upper row.
  Frame({INPUT_RIGHT});
  EXPECT_EQ(m->_choice, 1);
  EXPECT_EQ(lit(m->_inst_reset), rt::kColorYellow);
  Frame({INPUT_RIGHT});
  EXPECT_EQ(m->_choice, 1);
  Frame({INPUT_DOWN});
  EXPECT_EQ(m->_choice, 2);
  EXPECT_EQ(lit(m->_inst_settings), rt::kColorYellow);
  Frame({INPUT_LEFT});  // only from reset
  EXPECT_EQ(m->_choice, 2);
  // Up from settings leads to continue, although the cursor came down from reset.
  Frame({INPUT_UP});
  EXPECT_EQ(m->_choice, 0);
  // Left does nothing on continue; had down been taken, the choice would be 2.
  Frame({INPUT_LEFT, INPUT_DOWN});  // the first button of the list wins
  EXPECT_EQ(m->_choice, 0);
}

TEST_F(MenuTest, ASavedNameThatWouldReadAsTyperCommandsIsShownAsText) {
  WriteSave("{end}&", 1, 0, ROOM_AREA_0);
  EnterMenu();
  Frame();  // the labels of a save are typed at the end of the next frame
  const text_typer* name = Menu()->_inst_name.get();
  ASSERT_EQ(name->_list_inst.size(), 6u);
  std::string shown;
  for (size_t i = 0; i < name->_list_inst.size(); ++i) shown += Typer_GetLetter(*name, i)->text;
  EXPECT_EQ(shown, "{end}&");
}

TEST_F(MenuTest, AnEmptySavedNameShowsThePacksWordForIt) {
  // The edge values of a summary: no name, less than a minute, and a room of -1, which is shown as
  // "--".
  WriteSave("", 1, 59, -1);
  EnterMenu();
  EXPECT_EQ(Menu()->_inst_name->text, kMenuPrefix + Lang_GetString(kLangUiSaveNameEmpty));
  // The prefix is turned into a std::string first because two C strings cannot be joined with +.
  EXPECT_EQ(Menu()->_inst_time->text, std::string(kMenuPrefix) + "0:59");
  EXPECT_EQ(Menu()->_inst_room->text, std::string(kMenuPrefix) + "--");
}

TEST_F(MenuTest, ContinueGoesToTheSavedRoom) {
  WriteSave("LIRA", 3, 10, ROOM_AREA_0);
  EnterMenu();
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(rt::Room_Current(), ROOM_AREA_0);
  EXPECT_EQ(Player_GetName(), "LIRA");
}

TEST_F(MenuTest, ContinueIntoARoomThatDoesNotExistShowsTheErrorAndStays) {
  WriteSave("LIRA", 3, 10, 99);
  EnterMenu();
  // Earlier output is thrown away, so the message found below must come from this press.
  rt::Debug_ClearCaptured();
  Frame({INPUT_CONFIRM});
  EXPECT_TRUE(rt::Debug_CapturedContains("ERROR:\nAttempt to goto an unexisting room 99"));
  // One more frame, so that a room change still waiting to happen would show.
  Frame();
  EXPECT_EQ(rt::Room_Current(), ROOM_MENU);
  EXPECT_EQ(Menu()->_menu, MENU_SCREEN_TITLE);
}

// A save whose state file cannot be loaded: Continue says why in the same kind of box as a
// missing room, stays on the title screen and leaves the file as it is.
TEST_F(MenuTest, ContinueWithADamagedSaveSaysWhatIsWrongAndStays) {
  struct Case {
    const char* name;
    void (*damage)(const std::string& path);
    const char* problem;
  };
  const Case cases[] = {
      {"damaged", [](const std::string& path) { std::ofstream(path) << "[[0, \"cut sh"; },
       "is damaged"},
      {"above the limit",
       [](const std::string& path) { std::filesystem::resize_file(path, kFlagFileMaxBytes + 1); },
       "is larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSave("LIRA", 3, 10, ROOM_AREA_0);
    const std::string path = Flag_GetSavePath(FLAG_STATIC);
    c.damage(path);
    const auto before = rt::File_ReadText(path, kFlagFileMaxBytes + 1);
    EnterMenu();
    ASSERT_EQ(Menu()->_mode, 1);
    rt::Debug_ClearCaptured();
    Frame({INPUT_CONFIRM});
    EXPECT_TRUE(rt::Debug_CapturedContains(std::string(kGameTitle) + ": ERROR:\nThe saved game \"" +
                                           path + "\" could not be loaded: it " + c.problem));
    Frame();
    EXPECT_EQ(rt::Room_Current(), ROOM_MENU);
    EXPECT_EQ(Menu()->_menu, MENU_SCREEN_TITLE);
    EXPECT_EQ(rt::File_ReadText(path, kFlagFileMaxBytes + 1), before);
  }
}

// A 1 MiB name (hand-edited into a save) once took seconds and hundreds of megabytes to show.
TEST_F(MenuTest, ALongSavedNameIsCutToTheSixLettersOfTheGrid) {
  WriteSave(std::string(size_t{1} << 20, 'W'), 3, 10, ROOM_AREA_0);
  EnterMenu();
  Frame();
  const text_typer* name = Menu()->_inst_name.get();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->_list_inst.size(), kMenuNameMaxLength);
  EXPECT_TRUE(rt::Debug_CapturedContains("it is cut to 6"));
}

// A summary left without its state (the state removed, or a save that failed in an older
// version) describes no save: the title offers a new game.
TEST_F(MenuTest, ASummaryWithoutItsSavedGameIsNoSave) {
  WriteSave("LIRA", 3, 10, ROOM_AREA_0);
  std::filesystem::remove(Flag_GetSavePath(FLAG_STATIC));
  EnterMenu();
  EXPECT_EQ(Menu()->_mode, 0);
  EXPECT_EQ(Menu()->_inst_name.get(), nullptr);
  EXPECT_NE(Menu()->_inst_begin.get(), nullptr);
}

TEST_F(MenuTest, ResetShowsTheSavedNameWithTheResetTitleAndNoGoesBack) {
  WriteSave("LIRA", 3, 10, ROOM_AREA_0);
  EnterMenu();
  Frame({INPUT_RIGHT});
  Frame({INPUT_CONFIRM});
  menu* m = Menu();
  ASSERT_EQ(m->_menu, MENU_SCREEN_CONFIRM);
  // The saved name is put where the grid would have left it, so the confirmation works the same
  // for reset and for a typed name.
  EXPECT_EQ(m->_naming_name, "LIRA");
  EXPECT_EQ(m->_confirm_title, Lang_GetString(kLangMenuConfirmTitleReset));
  EXPECT_TRUE(m->_confirm_valid);
  EXPECT_EQ(m->_inst_continue.get(), nullptr);
  Frame({INPUT_CONFIRM});  // No
  EXPECT_EQ(m->_menu, MENU_SCREEN_TITLE);
  EXPECT_EQ(m->_mode, 1);
  EXPECT_NE(m->_inst_continue.get(), nullptr);
  EXPECT_EQ(m->_inst_confirm_no.get(), nullptr);
}

TEST_F(MenuTest, ResetWithYesStartsANewGameUnderTheSavedName) {
  WriteSave("LIRA", 9, 10, ROOM_AREA_0);
  EnterMenu();
  // The first pair of presses picks reset, the second moves from No to Yes and accepts.
  Frame({INPUT_RIGHT});
  Frame({INPUT_CONFIRM});
  Frame({INPUT_RIGHT});
  Frame({INPUT_CONFIRM});
  ASSERT_EQ(Menu()->_menu, MENU_SCREEN_STARTING);
  Frames(kMenuStartFrames);
  EXPECT_EQ(rt::Room_Current(), ROOM_AREA_0);
  EXPECT_EQ(Player_GetName(), "LIRA");
  EXPECT_EQ(Player_GetLv(), 12);  // the new game's level, not the save's
}

TEST_F(MenuTest, SettingsFromTheSaveTitleEntersTheSettingsRoom) {
  WriteSave("LIRA", 3, 10, ROOM_AREA_0);
  EnterMenu();
  // A single press down from continue reaches settings, without passing reset.
  Frame({INPUT_DOWN});
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(rt::Room_Current(), ROOM_SETTINGS);
}

TEST_F(MenuTest, TheNameGlidesAndGrowsOver270FramesWithAJitterRedrawnEverySecondFrame) {
  EnterMenu();
  BeginGame();
  Type("Lira");
  PressDone();
  menu* m = Menu();
  ASSERT_EQ(m->_menu, MENU_SCREEN_CONFIRM);
  // The glide runs from (280, 110) at scale 2 to (200, 230) at scale 7; the checks after the loop
  // expect the end exactly on its last frame.
  EXPECT_DOUBLE_EQ(m->_confirm_name_x, 280);
  EXPECT_DOUBLE_EQ(m->_confirm_name_y, 110);
  EXPECT_DOUBLE_EQ(m->_confirm_name_scale, 2);
  double last_x = m->_confirm_name_offset_x;
  int changes = 0;
  for (int f = 0; f < kMenuConfirmFrames; ++f) {
    Frame();
    EXPECT_LE(std::abs(m->_confirm_name_offset_x), 1);
    EXPECT_LE(std::abs(m->_confirm_name_offset_y), 1);
    EXPECT_LE(std::abs(m->_confirm_name_angle), 1);
    // Counts the frames in which the horizontal offset differs from the frame before.
    if (m->_confirm_name_offset_x != last_x) ++changes;
    last_x = m->_confirm_name_offset_x;
  }
  EXPECT_NEAR(m->_confirm_name_x, 200, 1e-9);
  EXPECT_NEAR(m->_confirm_name_y, 230, 1e-9);
  EXPECT_NEAR(m->_confirm_name_scale, 7, 1e-9);
  // A redraw every second frame gives one change for two frames. The exact count also requires
  // each redraw to differ from the last one.
  EXPECT_EQ(changes, kMenuConfirmFrames / 2);
  // No and the grid again, then Done: the glide starts over from the top.
  Frame({INPUT_CONFIRM});
  // The name was kept, so Done works without typing again.
  PressDone();
  Frame();
  EXPECT_LT(m->_confirm_name_x, 280);
  // One frame covers less than a pixel of the 80 to go. Had the old glide been kept, x would still
  // be 200.
  EXPECT_GT(m->_confirm_name_x, 279);
}

TEST_F(MenuTest, YesFadesToWhiteThenStartsANewGameWithTheNameInTheNextRoom) {
  EnterMenu();
  // Gold and the death room get values first, so the zeros checked at the end show that the new
  // game cleared them.
  Flag_Set(FLAG_STATIC, STATIC_GOLD, 55);
  Flag_Set(FLAG_DYNAMIC, DYNAMIC_DEATH_ROOM, ROOM_KALVO);
  BeginGame();
  Type("Wren");
  PressDone();
  Frame({INPUT_RIGHT});
  Frame({INPUT_CONFIRM});
  ASSERT_EQ(Menu()->_menu, MENU_SCREEN_STARTING);
  EXPECT_EQ(Fader()->color, rt::kColorWhite);
  EXPECT_EQ(Menu()->_inst_confirm_yes.get(), nullptr);
  // Stops one frame short of the start: the screen is almost fully white, but the room and the
  // player's data are still the old ones.
  Frames(kMenuStartFrames - 1);
  EXPECT_EQ(rt::Room_Current(), ROOM_MENU);
  EXPECT_GT(Fader()->alpha, 0.99);
  EXPECT_EQ(Player_GetName(), "BRISO");  // the start-up default, until the fade ends
  Frame();
  EXPECT_EQ(rt::Room_Current(), Rooms_GetNext(ROOM_MENU));
  EXPECT_EQ(rt::Room_Current(), ROOM_AREA_0);
  EXPECT_EQ(Player_GetName(), "Wren");
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_GOLD), 0);
  EXPECT_EQ(Flag_GetNumber(FLAG_DYNAMIC, DYNAMIC_DEATH_ROOM), 0);
  EXPECT_EQ(Player_GetHp(), 64);
  // The fader has changed from white to black by the time the new room is entered, and from there
  // it clears within 20 frames.
  EXPECT_EQ(Fader()->color, rt::kColorBlack);
  Frames(20);
  EXPECT_NEAR(Fader()->alpha, 0, 1e-9);
}

// `--room room_menu`: the world goes to the title menu instead of the logo screen, so no pack
// has been loaded; the menu loads the chosen one itself.
TEST_F(MenuTest, AGameStartedStraightIntoTheMenuLoadsTheLanguageForIt) {
  // The start room has to be set before Launch, which begins the game with it.
  ASSERT_TRUE(World_SetStartRoom(ROOM_MENU));
  Launch();
  Frame();
  // Put back before the ASSERT lines, because a failing one leaves the test at once and would keep
  // the changed start room.
  World_SetStartRoom(ROOM_LOGO);
  ASSERT_EQ(rt::Room_Current(), ROOM_MENU);
  ASSERT_NE(Menu(), nullptr);
  EXPECT_EQ(Lang_GetNumber(), 2);
  EXPECT_TRUE(Lang_IsStringExists(kLangMenuContinue));
  // An unknown room is refused and the start room set before stays in force.
  EXPECT_FALSE(World_SetStartRoom(1234));
  EXPECT_EQ(World_GetStartRoom(), ROOM_LOGO);
}

}  // namespace
}  // namespace hm::testing
