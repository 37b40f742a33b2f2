// Where letters go: pen advance and line breaks from the pack's font settings, the extent,
// clearing, a moved typer's letters, faces shifting the typer, and the boss's pose.

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/text/typer_fixture.h"
#include "text/character_port.h"
#include "text/face.h"
#include "text/lang.h"
#include "text/object_ids.h"

namespace hm::testing {
namespace {

// Checks where a typer puts its letters and what extent it reports for them. Run steps an instant
// typer through one frame, so a test can read the letters and the typer's fields straight away,
// while tests about pauses, clearing and faces call Make and step the frames themselves. Expected
// positions come from text measured in the letters' own font plus the loaded pack's spacing, so
// DialogFont, Width and LineAdvance must be called while the pack under test is loaded.
class TyperLayoutTest : public TyperTest {
 protected:
  static text_typer* Run(const std::string& text, double x = 0, double y = 0) {
    text_typer* t = Make("{instant true}" + text, x, y);
    Frame();
    return t;
  }
  // Dialog group at scale 1 in the English pack: spacing 0, line spacing 2.
  static double LineAdvance() {
    return MeasureIn(DialogFont(), " ", true) + std::stod(Lang_GetString("font.dialog.space.y"));
  }
  static double Width(const std::string& s) { return MeasureIn(DialogFont(), s, false); }
};

TEST_F(TyperLayoutTest, PenAdvancesByGlyphWidthSpacingAndScale) {
  text_typer* t = Run("{scale 2}{space_x 3}ab", 100, 50);
  const auto letters = Letters(*t);
  ASSERT_EQ(letters.size(), 2u);
  EXPECT_DOUBLE_EQ(letters[0]->x, 100);
  EXPECT_DOUBLE_EQ(letters[0]->y, 50);
  // Spacing is added before scaling, so the 3 counts as 6 pixels here.
  EXPECT_DOUBLE_EQ(letters[1]->x, 100 + (Width("a") + 3) * 2);
  EXPECT_DOUBLE_EQ(letters[0]->scale_x, 2);
  EXPECT_EQ(letters[0]->font, DialogFont());
  // The last letter's spacing belongs to the width too, which makes it the pen's end position and
  // not the right edge of the "b".
  EXPECT_DOUBLE_EQ(t->width, (Width("a") + 3) * 2 + (Width("b") + 3) * 2);
}

TEST_F(TyperLayoutTest, HeightIsTheTopOfTheLowestLine) {
  struct Case {
    const char* text;
    double lines;
  };
  // The count is of line breaks, not lines: "a&b&c" has two breaks and so two advances, "one line"
  // has none, and the empty last line of "a&&" still counts.
  const Case cases[] = {{"one line", 0}, {"a&b&c", 2}, {"a&&", 2}, {"{space_y 3}a&b", 1}};
  for (const Case& c : cases) {
    const text_typer* t = Run(c.text);
    const double extra = std::string(c.text).find("space_y") != std::string::npos ? 3 : 0;
    EXPECT_DOUBLE_EQ(t->height, c.lines * (LineAdvance() + extra)) << c.text;
  }
}

// The pack's scales and spacings shape the pen, and a value that is no finite number falls
// back to the neutral one (scale 1, spacing 0) instead of spreading letters to infinity.
TEST_F(TyperLayoutTest, PenFollowsThePacksFontSettingsAndRefusesNonNumbers) {
  {
    // The pack's files are written relative to this directory, so it has to stay in place until
    // the strings are loaded.
    TempWorkingDir pack_dir;
    std::filesystem::create_directories("locale/p");
    std::ofstream("locale/list.txt") << "p\n";
    std::ofstream("locale/p/string.txt") << "s.json\n";
    // Letter spacing is keyed per font entry (font.dialog.0.space.x) but line spacing per group
    // (font.dialog.space.y). 1e999 is too large for a double, so it stands for overflow next to
    // the spelled-out nan and inf.
    std::ofstream("locale/p/s.json") << R"({
      "font.dialog.0": "dialog", "font.dialog.0.scale.x": "2", "font.dialog.0.scale.y": "3",
      "font.dialog.0.space.x": "1.5", "font.dialog.space.y": "4",
      "font.menu.0": "dialog", "font.menu.0.scale.x": "nan", "font.menu.0.scale.y": "inf",
      "font.menu.0.space.x": "1e999", "font.menu.space.y": "-inf"})";
    Lang_ClearString();
    ASSERT_TRUE(Lang_LoadList());
    ASSERT_TRUE(Lang_LoadString(0));
  }
  // Measured after the load because DialogFont looks its name up in the current pack. Both groups
  // name the same font, so one measurement serves both cases.
  const double space_h = MeasureIn(DialogFont(), " ", true);
  struct Case {
    const char* text;
    double scale_x, scale_y, second_x, line_y;
  };
  const Case cases[] = {
      {"ab&c", 2, 3, (Width("a") + 1.5) * 2, (space_h + 4) * 3},
      {"{font 1}ab&c", 1, 1, Width("a"), space_h},
  };
  for (const Case& c : cases) {
    const auto letters = Letters(*Run(c.text));
    ASSERT_EQ(letters.size(), 3u) << c.text;
    EXPECT_DOUBLE_EQ(letters[0]->scale_x, c.scale_x) << c.text;
    EXPECT_DOUBLE_EQ(letters[0]->scale_y, c.scale_y) << c.text;
    EXPECT_DOUBLE_EQ(letters[1]->x, c.second_x) << c.text;
    EXPECT_DOUBLE_EQ(letters[2]->y, c.line_y) << c.text;
  }
}

// The battle group (the speech bubbles) has no pack keys for its line spacing: its lines
// stand the font's space height plus 2 apart, letters 1 apart.
TEST_F(TyperLayoutTest, BattleGroupLinesStandTwoApart) {
  const auto letters = Letters(*Run("{font 2}ab&c"));
  ASSERT_EQ(letters.size(), 3u);
  // The font is taken from a placed letter, since DialogFont would give the dialog group's font.
  const int font = letters[0]->font;
  EXPECT_DOUBLE_EQ(letters[1]->x, MeasureIn(font, "a", false) + 1);
  EXPECT_DOUBLE_EQ(letters[2]->y, MeasureIn(font, " ", true) + 2);
}

TEST_F(TyperLayoutTest, WidthIsTheWidestLineWithSpaces) {
  const text_typer* t = Run("ab &a");
  // The first line wins, and its trailing space counts although nothing visible follows it before
  // the break.
  EXPECT_DOUBLE_EQ(t->width, Width("a") + Width("b") + Width(" "));
}

TEST_F(TyperLayoutTest, ClearRemovesLettersAndKeepsTheExtent) {
  text_typer* t = Make("abc&def{pause}{clear}x");
  // Without the instant command, the cancel press is what brings all six letters out in this one
  // frame, up to the pause.
  Frame({INPUT_CANCEL});
  const double width = t->width;
  const double height = t->height;
  // A copy of the ids, because the typer's own list changes once the text is cleared.
  const auto before = t->_list_inst;
  ASSERT_EQ(before.size(), 6u);
  // Confirm ends the pause, and the clear and the "x" after it are both carried out within the
  // same frame.
  Frame({INPUT_CONFIRM});
  for (int id : before) EXPECT_EQ(rt::Instance_Find(id), nullptr);
  ASSERT_EQ(Letters(*t).size(), 1u);
  EXPECT_DOUBLE_EQ(Letters(*t)[0]->x, 0) << "the pen is back at the top-left";
  EXPECT_DOUBLE_EQ(Letters(*t)[0]->y, 0);
  // The extent still covers the removed lines although just "x" is left.
  EXPECT_DOUBLE_EQ(t->width, width);
  EXPECT_DOUBLE_EQ(t->height, height);
}

// Moves the typer in its normal step, before the typer's end step.
constexpr int kMoverType = 9950;
struct typer_mover : rt::Instance {
  RT_OBJECT_TYPE(typer_mover, rt::Instance, kMoverType);
  int target = rt::kNoInstance;
  void OnStep() override {
    // Looked up by id each step, so a target that is unset or already gone is skipped.
    if (rt::Instance* t = rt::Instance_Find(target)) t->x += 10, t->y += 5;
  }
  void OnDraw() override {}
};

TEST_F(TyperLayoutTest, MovedTyperLettersFollowInTheSameFrame) {
  text_typer* t = Run("ab", 20, 30);
  // The gap between the letters is kept to show that the move shifts them together: the typer goes
  // from (20, 30) to (30, 35) and the second letter stays this far from it.
  const double offset = Letters(*t)[1]->x - t->x;
  rt::ObjectType_Declare<typer_mover>();
  auto* mover = static_cast<typer_mover*>(rt::Instance_Create(0, 0, kMoverType));
  mover->target = t->id();
  Frame();
  EXPECT_DOUBLE_EQ(t->x, 30);
  EXPECT_DOUBLE_EQ(Letters(*t)[0]->x, 30);
  EXPECT_DOUBLE_EQ(Letters(*t)[0]->y, 35);
  EXPECT_DOUBLE_EQ(Letters(*t)[1]->x - t->x, offset);
}

TEST_F(TyperLayoutTest, OverridesAreForcedIntoEveryLetterEachFrame) {
  text_typer* t = Run("ab");
  // Set once both letters exist, so the next frame has to change letters already placed.
  t->override_alpha_enabled = true;
  t->override_alpha = 0.25;
  t->override_color_text_enabled = true;
  t->override_color_text = {1, 2, 3, 4};
  Frame();
  for (const text_single* letter : Letters(*t)) {
    EXPECT_DOUBLE_EQ(letter->alpha, 0.25);
    EXPECT_EQ(letter->color_text, (std::array<int, 4>{1, 2, 3, 4}));
  }
}

TEST_F(TyperLayoutTest, FaceShiftsTheTyperAndItsLettersAndTalksWhileTyping) {
  rt::ObjectType_Declare<face>();
  text_typer* t = Make("{scale 2}{gui true}ab{face 0}{face_emotion 3}cd{pause}{face -1}e", 100, 50);
  // Typed at normal speed: two frames bring "ab", and the third runs the face commands. At scale 2
  // the typer then moves from 100 to 100 + 116 = 216, taking "ab" along, and the portrait stands
  // at (216 - 70, 50 + 50) = (146, 100).
  Frames(2);
  ASSERT_EQ(Letters(*t).size(), 2u);
  Frame();
  EXPECT_DOUBLE_EQ(t->x, 100 + 58 * 2);
  EXPECT_DOUBLE_EQ(Letters(*t)[0]->x, 100 + 58 * 2);
  auto* portrait = rt::Instance_Find<face>(t->_face);
  ASSERT_NE(portrait, nullptr);
  EXPECT_DOUBLE_EQ(portrait->x, t->x - 35 * 2);
  EXPECT_DOUBLE_EQ(portrait->y, t->y + 25 * 2);
  EXPECT_EQ(portrait->emotion, 3);
  EXPECT_TRUE(portrait->gui);
  EXPECT_TRUE(portrait->talking);
  Frames(3);
  EXPECT_TRUE(t->_paused);
  EXPECT_FALSE(portrait->talking) << "a paused typer does not talk";
  // The id is saved first because the portrait is destroyed in the next frame and its pointer must
  // not be used after that.
  const int face_id = portrait->id();
  // Resuming reaches {face -1}, which removes the portrait and takes back the shift of 116.
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(rt::Instance_Find(face_id), nullptr);
  EXPECT_DOUBLE_EQ(t->x, 100);
  EXPECT_DOUBLE_EQ(Letters(*t)[0]->x, 100);
}

TEST_F(TyperLayoutTest, FaceCommandsDoNothingWithoutAFaceType) {
  // No face type is declared in this test, so no portrait is created and the typer must not shift
  // to make room for one.
  text_typer* t = Run("{face 0}a{face -1}", 100, 0);
  EXPECT_DOUBLE_EQ(t->x, 100);
  EXPECT_EQ(t->_face, rt::kNoInstance);
}

TEST_F(TyperLayoutTest, MurrikSetsThePoseThroughTheBossPort) {
  Run("{murrik 2}");  // no boss layer: nothing happens
  // Static so that the lambda can write to it without a capture.
  static double pose = 0;
  BossPosePort_Set([](double p) { pose = p; });
  Run("{murrik 4}");
  // Taken out again so that the lambda does not stay installed for later tests.
  BossPosePort_Set(nullptr);
  EXPECT_EQ(pose, 4);
}

}  // namespace
}  // namespace hm::testing
