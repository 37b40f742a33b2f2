// The two-option selection: switching with left and right and its sounds, confirming into the
// flag and the macro, and the soul cursor on screen (the picture is kept for people to see).

#include <filesystem>
#include <string>

#include "core/flag.h"
#include "runtime/graphics/sprite.h"
#include "tests/text/typer_fixture.h"
#include "text/lang.h"

namespace hm::testing {
namespace {

// `&` starts a second line, so both answers sit there, three spaces apart. `{choice 0}` and
// `{choice 1}` mark the cursor places, `TMP` names the macro that receives the answer, and the
// pause holds the typer until confirm.
constexpr const char* kPrompt =
    "{gui true}{scale 2}Take it?&{choice 0}Yes   {choice 1}No{choice `TMP`}{pause}";

class TyperChoiceTest : public TyperTest {
 protected:
  static bool Played(const char* name) { return rt::Audio_IsPlaying(rt::Sound_Find(name)); }
  // Silences earlier sounds first, so Played reports only what this one frame started.
  static void Press(int input) {
    rt::Audio_StopAll();
    Frame({input});
  }
};

TEST_F(TyperChoiceTest, LeftAndRightSwitchOnlyTowardTheOtherOption) {
  text_typer* t = Make(kPrompt);
  Frame({INPUT_CANCEL});
  ASSERT_EQ(t->_choice, 0);
  struct Step {
    int input, choice;
    bool sound;
  };
  // The steps share one typer, so each starts from the option the step before left: 0, 0, 1, 1, 1,
  // 0. Reordering them changes the expected values.
  const Step steps[] = {{INPUT_LEFT, 0, false},
                        {INPUT_RIGHT, 1, true},
                        {INPUT_RIGHT, 1, false},
                        {INPUT_UP, 1, false},
                        {INPUT_LEFT, 0, true}};
  for (const Step& s : steps) {
    Press(s.input);
    EXPECT_EQ(t->_choice, s.choice) << s.input;
    EXPECT_EQ(Played("snd_menu_switch"), s.sound) << s.input;
  }
}

TEST_F(TyperChoiceTest, ConfirmEndsThePauseAndStoresTheOption) {
  for (int option : {0, 1}) {
    // -4 is neither option, so a value left in the flag can't pass for a stored 0 or 1.
    Flag_Set(FLAG_TEMP, TEMP_TYPER_CHOICE, -4);
    text_typer* t = Make(kPrompt);
    Frame({INPUT_CANCEL});
    if (option == 1) Press(INPUT_RIGHT);
    Press(INPUT_CONFIRM);
    EXPECT_EQ(t->_choice, -1);
    EXPECT_FALSE(t->_paused);
    EXPECT_TRUE(Played("snd_menu_confirm"));
    EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_TYPER_CHOICE), option);
    EXPECT_EQ(t->_map_macro.at("TMP"), rt::Value(static_cast<double>(option)));
    // Removed before the next pass, so only one typer meets the next presses.
    rt::Instance_Destroy(t);
  }
}

TEST_F(TyperChoiceTest, ChoiceWithoutMacroWritesOnlyTheFlag) {
  text_typer* t = Make("{choice}{pause}");
  Frame();
  Press(INPUT_RIGHT);
  Press(INPUT_CONFIRM);
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_TYPER_CHOICE), 1);
  // The count covers the macros a new typer starts with; adding a built-in one means raising it.
  EXPECT_EQ(t->_map_macro.size(), 13u) << "only the initial macros";
}

TEST_F(TyperChoiceTest, CursorMarksSitBeforeEachAnswer) {
  text_typer* t = Make(kPrompt, 60, 340);
  Frame({INPUT_CANCEL});
  const double space_w = MeasureIn(DialogFont(), " ", false) * 2;
  const double space_h = MeasureIn(DialogFont(), " ", true) * 2;
  const double line =
      (MeasureIn(DialogFont(), " ", true) + std::stod(Lang_GetString("font.dialog.space.y"))) * 2;
  // Marks are relative to the typer's position, so 60 and 340 don't appear here. The pen is at 0
  // on the new line and the mark lies one space to its left.
  EXPECT_DOUBLE_EQ(t->_choice_x[0], -space_w);
  EXPECT_DOUBLE_EQ(t->_choice_y[0], line + space_h / 2);
  // With "Yes" 24 wide and a space 8, the pen is at (24 + 3 * 8) * 2 = 96 and the mark at 96 - 16
  // = 80.
  const double yes =
      (MeasureIn(DialogFont(), "Yes", false) + 3 * MeasureIn(DialogFont(), " ", false)) * 2;
  EXPECT_DOUBLE_EQ(t->_choice_x[1], yes - space_w);
}

class TyperChoiceScreenTest : public TyperChoiceTest {
 protected:
  void SetUp() override {
    TyperChoiceTest::SetUp();
    rt::Renderer_Set(&renderer_);
  }
  // The runtime is given a pointer to this, so it is a fixture member: it outlives the test body
  // and TearDown.
  rt::GraphicsRenderer renderer_;
};

TEST_F(TyperChoiceScreenTest, SoulCursorIsDrawnAtTheHighlightedOption) {
  text_typer* t = Make(kPrompt, 60, 340);
  // The boss's comic font beside it, for people looking at the picture.
  Make("{instant true}{gui true}{font comicsans}{color `yellow`}* Heh. Муррик ждёт.", 60, 100);
  Frame({INPUT_CANCEL});
  Press(INPUT_RIGHT);
  const auto dir = std::filesystem::temp_directory_path() / "hm_text_tests";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(rt::Graphics_SaveScreenshot((dir / "typer_choice.png").string()));

  // The soul's centre at the marked place is red; the place of the other option is not.
  const int cx = static_cast<int>(t->x + t->_choice_x[1]);
  const int cy = static_cast<int>(t->y + t->_choice_y[1]);
  const rt::Rgba at_cursor = rt::Graphics_ReadPixel(cx, cy);
  EXPECT_GT(at_cursor.r, 200);
  EXPECT_LT(at_cursor.g, 60);
  const rt::Rgba at_other = rt::Graphics_ReadPixel(static_cast<int>(t->x + t->_choice_x[0]),
                                                   static_cast<int>(t->y + t->_choice_y[0]));
  // White text fails on green and a dark background on red, so only a soul drawn here too would
  // trip this.
  EXPECT_FALSE(at_other.r > 200 && at_other.g < 60);
}

}  // namespace
}  // namespace hm::testing
