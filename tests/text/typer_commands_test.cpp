// The command language: argument kinds, colour presets, macros, insert and if, escapes, the
// unterminated-command warning and refused values.

#include <array>
#include <ostream>
#include <string>

#include "core/flag.h"
#include "runtime/base/function.h"
#include "runtime/graphics/sprite.h"
#include "tests/text/typer_fixture.h"

namespace hm::testing {
namespace {

using Colors = std::array<int, 4>;
// Colours keep red in the low byte: `red` is 0x0000FF and `yellow` 0x00FFFF in the cases below.
constexpr int kWhite = 0xFFFFFF;

class TyperCommandTest : public TyperTest {
 protected:
  // The typer after its whole text was placed at once.
  static text_typer* Run(const std::string& text) {
    // The prefix lets the single Frame below place everything. It also becomes part of the typer's
    // text, so a test that compares the text or a warning quoting it calls Make itself.
    text_typer* t = Make("{instant true}" + text);
    Frame();
    return t;
  }
};

TEST_F(TyperCommandTest, ShadowTakesOnlyABoolean) {
  EXPECT_TRUE(Run("{shadow true}a")->_shadow);
  // A number is refused, not converted, so the shadow stays off; `if`, by contrast, treats true
  // and 1 as equal.
  EXPECT_FALSE(Run("{shadow 1}a")->_shadow);
  text_typer* t = Run("{shadow true}a{shadow false}b");
  const auto letters = Letters(*t);
  ASSERT_EQ(letters.size(), 2u);
  EXPECT_TRUE(letters[0]->shadow) << "letters keep the look they were placed with";
  EXPECT_FALSE(letters[1]->shadow);
}

// Parameterised cases carry a name for the test list instead of their raw bytes.
constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

// `name` becomes part of the test's name, so it must be unique within its list and hold only
// letters, digits and underscores.
struct PresetCase {
  const char* name;
  const char* commands;
  Colors text, shadow;
};
// Found by argument-dependent lookup, so it has to stay in the same namespace as PresetCase.
void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

class ColorPreset : public TyperCommandTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(ColorPreset, SetsTextAndShadowCorners) {
  // Commands alone place no letter; the "a" gives the last check one that must have taken over the
  // preset.
  text_typer* t = Run(std::string(GetParam().commands) + "a");
  EXPECT_EQ(t->_color_text, GetParam().text) << GetParam().commands;
  EXPECT_EQ(t->_color_shadow, GetParam().shadow) << GetParam().commands;
  ASSERT_EQ(Letters(*t).size(), 1u);
  EXPECT_EQ(Letters(*t)[0]->color_text, GetParam().text);
}

constexpr Colors kWhiteShadow{0x4F3131, 0x4F3131, 0x730F0F, 0x730F0F};
// Two corners are pale and two are strong: 0xC3FFFF has full red and green with blue at C3, and
// 0x3CFFFF lowers the blue to 3C.
constexpr Colors kYellowText{0xC3FFFF, 0xC3FFFF, 0x3CFFFF, 0x3CFFFF};
constexpr Colors kYellowShadow{0x004C4C, 0x004C4C, 0x004C4C, 0x004C4C};
constexpr Colors kRedText{0xC3C3FF, 0xC3C3FF, 0x3C3CFF, 0x3C3CFF};
constexpr Colors kRedShadow{0x00004C, 0x00004C, 0x00004C, 0x00004C};
constexpr Colors kAllWhite{kWhite, kWhite, kWhite, kWhite};

// Cases for ignored or unknown names first set yellow or red. Otherwise "nothing changed" and
// "became white" could not be told from a typer that was never coloured.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorPreset,
    ::testing::Values(
        PresetCase{"Yellow", "{color `yellow`}", kYellowText, kYellowShadow},
        PresetCase{"Red", "{color `red`}", kRedText, kRedShadow},
        // Any name outside the list is the white preset.
        PresetCase{"UnknownNameIsWhite", "{color `red`}{color `blue`}", kAllWhite, kWhiteShadow},
        // Black and the greys change nothing; a number is no name.
        PresetCase{"BlackKeepsThePreset", "{color `yellow`}{color `black`}", kYellowText,
                   kYellowShadow},
        PresetCase{"GreyKeepsThePreset", "{color `red`}{color `gray_dark`}", kRedText, kRedShadow},
        PresetCase{"NumberIsNoName", "{color `red`}{color 255}", kRedText, kRedShadow}),
    kCaseName);

TEST_F(TyperCommandTest, ColorLayersTakeOneOrFourColours) {
  struct Case {
    const char* command;
    Colors outline;
  };
  // One colour fills all four corners, and names and numbers may be mixed: 65280 is 0x00FF00, and
  // the 0 in the third case is black. The last case shows the starting outline, 0x6E6E6E, left as
  // it was.
  const Case cases[] = {
      {"{color_outline `red`}", {0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF}},
      {"{color_outline 65280}", {0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00}},
      {"{color_outline `red` `yellow` 0 `gray`}", {0x0000FF, 0x00FFFF, 0x000000, 0x808080}},
      // A word that is neither string nor number counts as white.
      {"{color_outline true}", kAllWhite},
      // Two colours are neither one nor four: nothing changes.
      {"{color_outline `red` `red`}", {0x6E6E6E, 0x6E6E6E, 0x6E6E6E, 0x6E6E6E}},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.command)->_color_outline, c.outline) << c.command;
}

TEST_F(TyperCommandTest, RefusedValuesLeaveTheSettingAlone) {
  struct Case {
    const char* text;
    int voice, font, speed, effect;
  };
  // The row without arguments shows the starting values: voice 0, font 0, speed 0, effect -1.
  // Voice 5 and font 3 are taken while 6 and 4 are refused, so these are the upper ends. -1 is a
  // valid voice but not a valid font. A quoted `0` is a string, so effect refuses it.
  const Case cases[] = {
      {"{voice 5}{font 3}{speed 4}{effect 0}", 5, 3, 4, 0},
      {"{voice 6}{font 4}{speed -1}{effect -2}", 0, 0, 0, -1},
      {"{voice -1}{font -1}{speed true}{effect `0`}", -1, 0, 0, -1},
      {"{voice}{font}{speed}{effect}", 0, 0, 0, -1},
      {"{voice VOICE.TYPER}{font FONT.BATTLE}", 1, 2, 0, -1},
      // Back to 0 after another value: 0 is a value like the others, not a refusal.
      {"{voice 3}{font 2}{speed 4}{effect 1}{voice 0}{font 0}{speed 0}{effect 0}", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const text_typer* t = Run(c.text);
    EXPECT_EQ(t->_voice, c.voice) << c.text;
    EXPECT_EQ(t->_font, c.font) << c.text;
    EXPECT_EQ(t->_speed, c.speed) << c.text;
    EXPECT_EQ(t->_effect, c.effect) << c.text;
  }
}

TEST_F(TyperCommandTest, OnlyEffectZeroShakes) {
  // A fraction is "a larger number", still, not rounded down to the shake.
  EXPECT_NE(Run("{effect 0.5}")->_effect, kLetterEffectShake);
  EXPECT_NE(Run("{effect 2}")->_effect, kLetterEffectShake);
  EXPECT_EQ(Run("{effect 0}")->_effect, kLetterEffectShake);
}

struct ShownCase {
  const char* name;
  const char* text;
  const char* shown;
};
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ShownText : public TyperCommandTest, public ::testing::WithParamInterface<ShownCase> {};

// Spaces make no letter, so no expected string contains one: `a b` shows as "ab".
TEST_P(ShownText, TypesThese) { EXPECT_EQ(Shown(*Run(GetParam().text)), GetParam().shown); }

// Inserted text is parsed again, not just typed: C holds `{insert 7}`, so inserting C runs that
// command and types 7. Whole numbers print without decimals, others with two.
INSTANTIATE_TEST_SUITE_P(
    Macros, ShownText,
    ::testing::Values(ShownCase{"DefinedNumber", "{define `N` 5}{insert N}", "5"},
                      ShownCase{"FractionWithTwoDecimals", "{define `N` 2.5}{insert N}", "2.50"},
                      ShownCase{"StringWithASpace", "{define `S` `a b`}{insert S}", "ab"},
                      ShownCase{"UndefinedIsZero", "{define `N` 5}{undefine `N`}{insert N}", "0"},
                      ShownCase{"InsertedCommandsRun", "{insert `{color \\`red\\`}x`}", "x"},
                      ShownCase{"MacroHoldingAnInsert", "{define `C` `{insert 7}`}{insert C}!",
                                "7!"},
                      ShownCase{"BooleanIsZero", "{define `B` true}{insert B}", "0"},
                      ShownCase{"ConstantByName", "{insert DIR.LEFT}", "180"}),
    kCaseName);

// A refused `if` types nothing, not even the branch its comparison would pick: `else` without a
// value drops the T although 1 equals 1. A number against a string is refused too, not counted as
// unequal, or the E would show.
INSTANTIATE_TEST_SUITE_P(
    If, ShownText,
    ::testing::Values(ShownCase{"EqualTakesThen", "{if 1 `==` 1 `T` `else` `E`}", "T"},
                      ShownCase{"UnequalTakesElse", "{if 1 `==` 2 `T` `else` `E`}", "E"},
                      ShownCase{"UnequalWithoutElseShowsNothing", "{if 1 `==` 2 `T`}", ""},
                      ShownCase{"MisspelledElseIsRefused", "{if 1 `==` 2 `T` `otherwise` `E`}", ""},
                      ShownCase{"NumberAgainstStringIsRefused", "{if 1 `==` `1` `T` `else` `E`}",
                                ""},
                      ShownCase{"UnknownOperatorIsRefused", "{if 1 `~` 1 `T` `else` `E`}", ""},
                      ShownCase{"ElseWithoutValueIsRefused", "{if 1 `==` 1 `T` `else`}", ""},
                      ShownCase{"TrueEqualsOne", "{if true `==` 1 `T`}", "T"},
                      ShownCase{"StringsCompareInOrder", "{if `abc` `<` `abd` 1}", "1"},
                      ShownCase{"ThenRunsCommands", "{if 3 `>=` 3 `{insert 4}`}", "4"},
                      ShownCase{"ElseTakesANumber", "{if 3 `!=` 3 `T` `else` 9}", "9"}),
    kCaseName);

// C++ halves the backslashes, so the typer reads `\{speed 2\}` in the first case. Inside backticks
// a closing brace is plain text and doesn't end the command.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ShownText,
    ::testing::Values(ShownCase{"EscapedBraces", "\\{speed 2\\}", "{speed2}"},
                      ShownCase{"EscapedBackslashAndAmpersand", "a\\\\b\\&", "a\\b&"},
                      ShownCase{"EscapedBacktickInAString", "{define `Q` `\\``}{insert Q}", "`"},
                      ShownCase{"TextAfterAStringIsDropped", "{define `Q` `x`yz}{insert Q}", "x"},
                      ShownCase{"BraceInsideAString", "{define `K` `a}b`}{insert K}", "a}b"},
                      ShownCase{"UnknownCommandIsSkipped", "{GAMEOVER_FADE}ok", "ok"},
                      ShownCase{"UnknownMacroIsZero", "{insert nonsense}", "0"}),
    kCaseName);

// Spaces make no letter, so the inserted string's space shows in the pen: the second letter
// sits one space further on.
TEST_F(TyperCommandTest, InsertedStringKeepsItsSpace) {
  text_typer* t = Run("{define `S` `a b`}{insert S}");
  const auto letters = Letters(*t);
  ASSERT_EQ(letters.size(), 2u);
  const int font = DialogFont();
  // With "a" and the space both 8 wide, the second letter stands at 16; had the space been lost,
  // it would stand at 8.
  EXPECT_DOUBLE_EQ(letters[1]->x, MeasureIn(font, "a", false) + MeasureIn(font, " ", false));
}

TEST_F(TyperCommandTest, UnterminatedCommandTypesWhatCameBeforeAndWarnsOnce) {
  const std::string text = "ab{speed 2";
  // Made without Run, because the warning quotes the whole text and must match it exactly. Typing
  // is therefore not instant, hence the ten frames.
  text_typer* t = Make(text);
  Frames(10);
  EXPECT_EQ(Shown(*t), "ab");
  EXPECT_TRUE(Typer_IsFinished(*t));
  int warnings = 0;
  for (const std::string& line : rt::Debug_Captured()) {
    if (line == "WARNING! Text typer command is not valid in \"" + text + "\"!") ++warnings;
  }
  // Exactly one, so a typer that met the broken command again on later frames and warned each time
  // would fail.
  EXPECT_EQ(warnings, 1);
}

TEST_F(TyperCommandTest, SelfInsertingMacroStopsAtTheTextLimit) {
  // Each insert adds an "x" and another insert of L, so the text would grow forever. The length
  // limit refuses an insert in the end, and the typer must still finish within Run's single frame.
  text_typer* t = Run("{define `L` `x{insert L}`}{insert L}");
  EXPECT_TRUE(Typer_IsFinished(*t));
  EXPECT_LE(t->text.size(), kTyperMaxTextLength);
  EXPECT_TRUE(rt::Debug_CapturedContains("Text typer insert refused"));
}

TEST_F(TyperCommandTest, AStringPastTheTextLimitIsCutAtCreation) {
  // 1 MiB of two-byte letters, so the limit falls inside one: the cut keeps whole letters.
  std::string text;
  // 2^19 letters of two bytes each make 2^20 bytes.
  for (size_t i = 0; i < (size_t{1} << 19); ++i) text += "Ж";
  // Clears earlier output, so the count below covers only this creation.
  rt::Debug_ClearCaptured();
  text_typer* t = Typer_Create(0, 0, 0, text);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text.size(), kTyperMaxTextLength);
  EXPECT_EQ(t->text, text.substr(0, kTyperMaxTextLength));
  EXPECT_EQ(rt::Debug_Captured().size(), 1u);
  // The extra byte moves every letter to an odd offset, so an even limit now splits one. With a
  // limit of 10, "a" and four letters fill 9 bytes and the fifth would need 11, so the result is
  // one byte short of the limit.
  const std::string odd = "a" + text;
  EXPECT_EQ(Typer_Create(0, 0, 0, odd)->text.size(), kTyperMaxTextLength - 1);
  EXPECT_EQ(Typer_Create(0, 0, 0, "short")->text, "short");
}

TEST_F(TyperCommandTest, ScriptCallsAGameFunctionWithItsArguments) {
  // Static, so the lambda reaches it without a capture and it remains valid if the function stays
  // registered after the test. It also keeps its contents between runs, hence the clear.
  static std::vector<rt::Value> got;
  got.clear();
  rt::Function_Register("typer_test_probe", [](std::span<const rt::Value> args) -> rt::Value {
    // The span is only a view of the arguments, so they are copied to be checked after the call.
    got.assign(args.begin(), args.end());
    return 0.0;
  });
  Run("{script `typer_test_probe` 1 `two` true}");
  ASSERT_EQ(got.size(), 3u);
  // The function's name is not passed on: the first argument is the 1, which arrives as a double.
  EXPECT_EQ(got[0], rt::Value(1.0));
  EXPECT_EQ(got[1], rt::Value(std::string("two")));
  EXPECT_EQ(got[2], rt::Value(true));

  // Without this the three values from the first call would remain and hide that the next one
  // calls nothing.
  got.clear();
  Run("{script `typer_test_probe` 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16}");
  EXPECT_TRUE(got.empty()) << "more than 15 arguments call nothing";
  Run("{script `typer_test_probe` 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15}");
  EXPECT_EQ(got.size(), 15u);
}

TEST_F(TyperCommandTest, SoundPlaysOnceAndUnknownNamesDoNothing) {
  const int sound = rt::Sound_Find("snd_save");
  // The unknown name and the unknown number come after the real sound, so they must neither halt
  // the typer nor stop what is playing.
  Run("{sound `snd_save`}{sound `snd_no_such_sound`}{sound 99999}");
  EXPECT_TRUE(rt::Audio_IsPlaying(sound));
}

TEST_F(TyperCommandTest, SpriteLetterSitsAtThePenAndAdvancesItByItsWidth) {
  const int soul = rt::Sprite_Find("spr_battle_soul_red");
  // The missing sprite stands between the soul and the "a" to show that it makes no letter and
  // doesn't move the pen.
  text_typer* t = Run("{sprite `spr_battle_soul_red` 1}{sprite `spr_missing`}a");
  const auto letters = Letters(*t);
  ASSERT_EQ(letters.size(), 2u);
  EXPECT_EQ(letters[0]->sprite, soul);
  EXPECT_EQ(letters[0]->sprite_image, 1);
  EXPECT_TRUE(letters[0]->text.empty());
  const rt::Sprite* s = rt::Sprite_Get(soul);
  // A sprite is placed by its origin, so the offset puts its left edge at the pen. For a sprite 16
  // wide with its origin at 8, the letter is at 8 and the next one at 16.
  EXPECT_DOUBLE_EQ(letters[0]->x, s->xorigin);
  EXPECT_DOUBLE_EQ(letters[0]->y, s->yorigin);
  EXPECT_DOUBLE_EQ(letters[1]->x, s->width) << "dialog spacing is 0 in the English pack";
  EXPECT_EQ(t->_char_sprite, -1);
}

}  // namespace
}  // namespace hm::testing
