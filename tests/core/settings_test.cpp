// The player's settings: defaults, the settings file read at start (damaged or out of range),
// a change applied to the language flag, the window and the audio service, and the controls
// rebound with the swap rule.

#include "core/settings.h"

#include "core/input_defaults.h"
#include "core/settings_controls.h"
#include "runtime/audio/audio.h"
#include "runtime/base/debug.h"
#include "runtime/data/save_folder.h"
#include "runtime/data/text_file.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/input/pad.h"
#include "tests/core/core_fixture.h"

namespace hm::testing {
namespace {

class SettingsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    rt::Debug_SetEcho(false);
    rt::Debug_ClearCaptured();
    dir_ = std::make_unique<TempWorkingDir>();
    Flag_Init();
    Input_Init();
  }
  void TearDown() override {
    rt::Audio_SetGroupVolume(rt::SoundGroup::kMusic, 1);
    rt::Audio_SetGroupVolume(rt::SoundGroup::kSound, 1);
    rt::Window_SetScale(1);
    rt::Graphics_SetIntegerScaling(false);
    rt::SaveFolder_Set("");
    dir_.reset();
    rt::Debug_SetEcho(true);
    CoreTest::TearDown();
  }
  static void WriteSettingsFile(const std::string& line) {
    ASSERT_TRUE(rt::File_WriteText(Flag_GetSavePath(FLAG_SETTINGS), line));
  }
  static int Main(int input, int type) {
    return SettingsControls_Get(SettingsControls_MainSlot(input, type));
  }
  // The next input snapshot, with these key changes.
  static void Keys(std::initializer_list<std::pair<int, bool>> keys) {
    for (const auto& [key, down] : keys) rt::Input_InjectKey(key, down);
    rt::Input_BeginFrame();
  }
  static int Lines(const std::string& text) {
    int n = 0;
    for (const std::string& line : rt::Debug_Captured()) n += line.find(text) != std::string::npos;
    return n;
  }

  std::unique_ptr<TempWorkingDir> dir_;
};

TEST_F(SettingsTest, WithoutAFileEverySettingIsItsDefaultAndNothingIsSaid) {
  Settings_Load();
  EXPECT_EQ(Settings_Get(SETTINGS_LANGUAGE), 0);
  EXPECT_EQ(Settings_Get(SETTINGS_BORDER), 0);
  EXPECT_EQ(Settings_Get(SETTINGS_FULLSCREEN), 0);
  EXPECT_EQ(Settings_Get(SETTINGS_WINDOW_SCALE), 1);
  EXPECT_EQ(Settings_Get(SETTINGS_INTEGER_SCALING), 0);
  EXPECT_EQ(Settings_Get(SETTINGS_MUSIC_VOLUME), 100);
  EXPECT_EQ(Settings_Get(SETTINGS_SOUND_VOLUME), 100);
  EXPECT_EQ(Main(INPUT_CONFIRM, INPUT_TYPE_KEYBOARD), rt::Key_Letter('Z'));
  EXPECT_EQ(Main(INPUT_MENU, INPUT_TYPE_GAMEPAD), rt::kPadY);
  EXPECT_TRUE(rt::Debug_Captured().empty());
  EXPECT_FALSE(rt::File_Exists(Flag_GetSavePath(FLAG_SETTINGS)));  // nothing written yet
}

TEST_F(SettingsTest, AChangeIsAppliedSavedAndReadBackAtTheNextStart) {
  ASSERT_TRUE(Settings_Change(SETTINGS_LANGUAGE, 1));
  ASSERT_TRUE(Settings_Change(SETTINGS_MUSIC_VOLUME, 50));
  ASSERT_TRUE(Settings_Change(SETTINGS_SOUND_VOLUME, 0));
  ASSERT_TRUE(Settings_Change(SETTINGS_WINDOW_SCALE, 2));
  ASSERT_TRUE(Settings_Change(SETTINGS_INTEGER_SCALING, 1));
  EXPECT_EQ(Flag_GetInt(FLAG_DYNAMIC, DYNAMIC_LANGUAGE), 1);
  EXPECT_DOUBLE_EQ(rt::Audio_GetGroupVolume(rt::SoundGroup::kMusic), 0.5);
  EXPECT_DOUBLE_EQ(rt::Audio_GetGroupVolume(rt::SoundGroup::kSound), 0);
  EXPECT_EQ(rt::Window_GetScale(), 2);
  EXPECT_EQ(rt::Window_GetWidth(), 2 * rt::kFrameWidth);
  EXPECT_TRUE(rt::Graphics_IsIntegerScaling());

  // Values that no row offers are refused and change nothing.
  for (const auto& [slot, value] : {std::pair{SETTINGS_MUSIC_VOLUME, 55},
                                    {SETTINGS_MUSIC_VOLUME, 110},
                                    {SETTINGS_WINDOW_SCALE, 3},
                                    {SETTINGS_BORDER, 2},
                                    {SETTINGS_BINDING_0, 1}}) {
    EXPECT_FALSE(Settings_Change(slot, value)) << slot << " " << value;
  }
  EXPECT_EQ(Settings_Get(SETTINGS_MUSIC_VOLUME), 50);

  // A new start reads the file.
  Flag_Init();
  rt::Audio_SetGroupVolume(rt::SoundGroup::kMusic, 1);
  Settings_Load();
  Settings_Apply();
  EXPECT_EQ(Settings_Get(SETTINGS_LANGUAGE), 1);
  EXPECT_EQ(Flag_GetInt(FLAG_DYNAMIC, DYNAMIC_LANGUAGE), 1);
  EXPECT_DOUBLE_EQ(rt::Audio_GetGroupVolume(rt::SoundGroup::kMusic), 0.5);
  EXPECT_EQ(rt::Window_GetWidth(), 2 * rt::kFrameWidth);
}

TEST_F(SettingsTest, TheFileFollowsTheSaveFolder) {
  rt::SaveFolder_Set((dir_->dir() / "elsewhere").string());
  ASSERT_TRUE(Settings_Change(SETTINGS_BORDER, 1));
  EXPECT_TRUE(
      rt::File_Exists((dir_->dir() / "elsewhere/hollowmere_engine./flag/settings").string()));
  EXPECT_FALSE(rt::File_Exists("hollowmere_engine./flag/settings"));
}

// A damaged file gives every default and the flag store's one line; values out of range give
// their own defaults, the others are kept, with one line of the settings'.
TEST_F(SettingsTest, BadFilesGiveTheDefaultsAndOneDebugLine) {
  WriteSettingsFile("this is no table");
  Settings_Load();
  EXPECT_EQ(Settings_Get(SETTINGS_MUSIC_VOLUME), 100);
  EXPECT_EQ(rt::Debug_Captured().size(), 1u);
  EXPECT_EQ(Lines("was not loaded from damaged file"), 1);

  ASSERT_TRUE(Settings_Change(SETTINGS_SOUND_VOLUME, 30));
  ASSERT_TRUE(Settings_Change(SETTINGS_MUSIC_VOLUME, 70));
  Flag_Set(FLAG_SETTINGS, SETTINGS_MUSIC_VOLUME, 73);     // not a step
  Flag_Set(FLAG_SETTINGS, SETTINGS_WINDOW_SCALE, "big");  // not a number
  Flag_Set(FLAG_SETTINGS, SettingsControls_MainSlot(INPUT_UP, INPUT_TYPE_KEYBOARD),
           rt::kKeyEscape);  // the game's own key
  ASSERT_TRUE(Settings_Save());
  rt::Debug_ClearCaptured();
  Settings_Load();
  EXPECT_EQ(Settings_Get(SETTINGS_MUSIC_VOLUME), 100);
  EXPECT_EQ(Settings_Get(SETTINGS_WINDOW_SCALE), 1);
  EXPECT_EQ(Settings_Get(SETTINGS_SOUND_VOLUME), 30);
  EXPECT_EQ(Main(INPUT_UP, INPUT_TYPE_KEYBOARD), rt::kKeyUp);
  EXPECT_EQ(Lines("held 3 values out of range; their defaults are used."), 1);
  EXPECT_EQ(Lines("Settings file"), 1);
}

TEST_F(SettingsTest, ARebindSwapsWithTheBindingThatHeldTheKeyAndReachesTheButtons) {
  Input_BindDefaults();
  Settings_Load();
  // X was cancel's; confirm takes it and cancel gets Z.
  ASSERT_TRUE(SettingsControls_Rebind(INPUT_CONFIRM, INPUT_TYPE_KEYBOARD, rt::Key_Letter('X')));
  EXPECT_EQ(SettingsControls_Describe(INPUT_CONFIRM, INPUT_TYPE_KEYBOARD), "X, ENTER");
  EXPECT_EQ(SettingsControls_Describe(INPUT_CANCEL, INPUT_TYPE_KEYBOARD), "Z, SHIFT");
  Keys({{rt::Key_Letter('X'), true}});
  EXPECT_TRUE(Input_IsPressed(INPUT_CONFIRM));
  EXPECT_FALSE(Input_IsHeld(INPUT_CANCEL));
  Keys({{rt::Key_Letter('X'), false}, {rt::Key_Letter('Z'), true}});
  EXPECT_TRUE(Input_IsPressed(INPUT_CANCEL));
  Keys({{rt::Key_Letter('Z'), false}});

  // A key no binding held: the old main key is free afterwards.
  ASSERT_TRUE(SettingsControls_Rebind(INPUT_UP, INPUT_TYPE_KEYBOARD, rt::Key_Letter('W')));
  Keys({{rt::kKeyUp, true}});
  EXPECT_FALSE(Input_IsHeld(INPUT_UP));
  Keys({{rt::kKeyUp, false}});

  // The pad's main button; the keys are left alone.
  ASSERT_TRUE(SettingsControls_Rebind(INPUT_MENU, INPUT_TYPE_GAMEPAD, rt::kPadX));
  EXPECT_EQ(SettingsControls_Describe(INPUT_MENU, INPUT_TYPE_GAMEPAD), "X, START");
  EXPECT_EQ(Main(INPUT_CONFIRM, INPUT_TYPE_KEYBOARD), rt::Key_Letter('X'));

  // The function keys and Escape stay the game's.
  for (int key : {int{rt::kKeyEscape}, rt::Key_F(1), rt::Key_F(5), 0, int{rt::kKeyCount}}) {
    EXPECT_FALSE(SettingsControls_Rebind(INPUT_CONFIRM, INPUT_TYPE_KEYBOARD, key)) << key;
  }
  EXPECT_TRUE(SettingsControls_CanBind(INPUT_TYPE_KEYBOARD, rt::Key_F(6)));
  EXPECT_FALSE(SettingsControls_CanBind(INPUT_TYPE_GAMEPAD, rt::kGamepadButtonCount));

  // Kept in the file, and all back with a reset.
  Flag_Init();
  Settings_Load();
  EXPECT_EQ(Main(INPUT_UP, INPUT_TYPE_KEYBOARD), rt::Key_Letter('W'));
  SettingsControls_Reset();
  EXPECT_EQ(SettingsControls_Describe(INPUT_CONFIRM, INPUT_TYPE_KEYBOARD), "Z, ENTER");
  EXPECT_EQ(SettingsControls_Describe(INPUT_UP, INPUT_TYPE_GAMEPAD), "UP, STICKUP");
  Flag_Init();
  Settings_Load();
  EXPECT_EQ(Main(INPUT_UP, INPUT_TYPE_KEYBOARD), rt::kKeyUp);
}

}  // namespace
}  // namespace hm::testing
