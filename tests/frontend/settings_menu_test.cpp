// The settings room: its rows change and keep the settings, the language turns the room's own
// pack, a rebinding waits for its key, and cancel goes back page by page to the title menu.

#include "frontend/settings_menu.h"

#include "core/settings.h"
#include "core/settings_controls.h"
#include "frontend/settings_strings.h"
#include "runtime/input/keys.h"
#include "runtime/input/pad.h"
#include "tests/frontend/menu_fixture.h"
#include "text/lang.h"

namespace hm::testing {
namespace {

class SettingsMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    rt::Room_Goto(ROOM_SETTINGS);
    Frames(3);  // room_settings is rebuilt once on its first entry after a start
    ASSERT_NE(Room(), nullptr);
  }
  static menu_settings* Room() {
    return rt::Instance_Cast<menu_settings>(rt::Instance_First(OBJ_MENU_SETTINGS));
  }
  static void Key(int key) {
    rt::Input_InjectKey(key, true);
    rt::Game_Frame();
    rt::Input_InjectKey(key, false);
    rt::Game_Frame();
  }
  static void PadButton(int button) {
    rt::Input_InjectGamepadConnected(0, true);
    rt::Input_InjectGamepadButton(0, button, true);
    rt::Game_Frame();
    rt::Input_InjectGamepadButton(0, button, false);
    rt::Game_Frame();
  }
  // Goes to the Controls page, onto the row of `input`, in the column of the device.
  static void ChooseBinding(int input, int column) {
    Room()->_row = SETTINGS_ROW_CONTROLS;
    Frame({INPUT_CONFIRM});
    ASSERT_EQ(Room()->_page, SETTINGS_PAGE_CONTROLS);
    Room()->_row = input;
    Room()->_column = column;
    Frame({INPUT_CONFIRM});
    ASSERT_TRUE(Room()->_waiting);
  }
};

TEST_F(SettingsMenuTest, BothPacksDefineEveryKeyOfTheRoom) {
  std::vector<std::string_view> keys = {kLangSettingsTitle,    kLangSettingsOn,
                                        kLangSettingsOff,      kLangSettingsScaleFit,
                                        kLangSettingsBack,     kLangSettingsHint,
                                        kLangSettingsControls, kLangSettingsControlsTitle,
                                        kLangSettingsKeyboard, kLangSettingsGamepad,
                                        kLangSettingsReset,    kLangSettingsWaitKey,
                                        kLangSettingsWaitPad};
  keys.insert(keys.end(), kLangSettingsRows.begin(), kLangSettingsRows.end());
  keys.insert(keys.end(), kLangSettingsButtons.begin(), kLangSettingsButtons.end());
  for (int pack = 0; pack < Lang_GetNumber(); ++pack) {
    Lang_ClearString();
    ASSERT_TRUE(Lang_LoadString(pack));
    for (std::string_view key : keys) EXPECT_TRUE(Lang_IsStringExists(key)) << pack << " " << key;
  }
}

TEST_F(SettingsMenuTest, RowsChangeTheirSettingAndTheLanguageLoadsItsPack) {
  Frame({INPUT_RIGHT});  // Language: the next pack
  EXPECT_EQ(Settings_Get(SETTINGS_LANGUAGE), 1);
  EXPECT_EQ(Lang_GetString(kLangSettingsBack), "Назад");
  Frame({INPUT_CONFIRM});  // round the list
  EXPECT_EQ(Settings_Get(SETTINGS_LANGUAGE), 0);
  EXPECT_EQ(Lang_GetString(kLangSettingsBack), "Back");

  Room()->_row = SETTINGS_WINDOW_SCALE;
  Frame({INPUT_RIGHT});
  EXPECT_EQ(Settings_Get(SETTINGS_WINDOW_SCALE), 2);
  Frame({INPUT_RIGHT});
  EXPECT_EQ(Settings_Get(SETTINGS_WINDOW_SCALE), SETTINGS_SCALE_FIT);
  Frame({INPUT_RIGHT});  // the last choice: right stops there
  EXPECT_EQ(Settings_Get(SETTINGS_WINDOW_SCALE), SETTINGS_SCALE_FIT);
  Frame({INPUT_CONFIRM});  // confirm goes round
  EXPECT_EQ(Settings_Get(SETTINGS_WINDOW_SCALE), 1);

  Room()->_row = SETTINGS_SOUND_VOLUME;
  Frame({INPUT_LEFT});
  EXPECT_EQ(Settings_Get(SETTINGS_SOUND_VOLUME), 90);
  EXPECT_DOUBLE_EQ(rt::Audio_GetGroupVolume(rt::SoundGroup::kSound), 0.9);
  Frame({INPUT_RIGHT});
  Frame({INPUT_RIGHT});
  EXPECT_EQ(Settings_Get(SETTINGS_SOUND_VOLUME), 100);
}

TEST_F(SettingsMenuTest, ARebindingWaitsForItsKeyAndEscapeOrTheOtherDeviceKeepsTheOld) {
  ChooseBinding(INPUT_CONFIRM, 0);
  Key(rt::Key_F(1));  // the game's own: still waiting
  EXPECT_TRUE(Room()->_waiting);
  Key(rt::kKeyEscape);
  EXPECT_FALSE(Room()->_waiting);
  EXPECT_EQ(SettingsControls_Describe(INPUT_CONFIRM, INPUT_TYPE_KEYBOARD), "Z, ENTER");

  Frame({INPUT_CONFIRM});
  PadButton(rt::kPadX);  // the gamepad while the keyboard is asked
  EXPECT_FALSE(Room()->_waiting);
  EXPECT_EQ(SettingsControls_Describe(INPUT_CONFIRM, INPUT_TYPE_KEYBOARD), "Z, ENTER");

  Frame({INPUT_CONFIRM});
  Key(rt::kKeySpace);
  EXPECT_EQ(SettingsControls_Describe(INPUT_CONFIRM, INPUT_TYPE_KEYBOARD), "SPACE, ENTER");

  Room()->_column = 1;
  Frame({INPUT_CONFIRM});
  Key(rt::Key_Letter('Q'));  // a key while the pad is asked
  EXPECT_EQ(SettingsControls_Describe(INPUT_CONFIRM, INPUT_TYPE_GAMEPAD), "A");
  Frame({INPUT_CONFIRM});
  PadButton(rt::kPadB);  // cancel's B: the two change places
  EXPECT_EQ(SettingsControls_Describe(INPUT_CONFIRM, INPUT_TYPE_GAMEPAD), "B");
  EXPECT_EQ(SettingsControls_Describe(INPUT_CANCEL, INPUT_TYPE_GAMEPAD), "A");

  Room()->_row = SETTINGS_ROW_RESET;
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(SettingsControls_Describe(INPUT_CONFIRM, INPUT_TYPE_GAMEPAD), "A");
  EXPECT_EQ(SettingsControls_Describe(INPUT_CONFIRM, INPUT_TYPE_KEYBOARD), "Z, ENTER");
}

TEST_F(SettingsMenuTest, CancelGoesBackPageByPageToTheTitleMenu) {
  Room()->_row = SETTINGS_ROW_CONTROLS;
  Frame({INPUT_CONFIRM});
  Frame({INPUT_CANCEL});
  EXPECT_EQ(Room()->_page, SETTINGS_PAGE_MAIN);
  EXPECT_EQ(Room()->_row, SETTINGS_ROW_CONTROLS);
  Frame({INPUT_CANCEL});
  Frames(1);
  EXPECT_EQ(rt::Room_Current(), ROOM_MENU);
  // Back does the same.
  rt::Room_Goto(ROOM_SETTINGS);
  Frames(2);
  Room()->_row = SETTINGS_ROW_BACK;
  Frame({INPUT_CONFIRM});
  Frames(1);
  EXPECT_EQ(rt::Room_Current(), ROOM_MENU);
}

}  // namespace
}  // namespace hm::testing
