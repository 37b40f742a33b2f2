// The naming screen: entering and removing letters, the commands, the moves through the grid
// and the special names, driven through the title menu in its room.

#include "frontend/menu_naming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/field_screen.h"
#include "runtime/graphics/color.h"
#include "tests/frontend/menu_fixture.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

// Drives the naming screen one button press per frame and reads the outcome back from the menu's
// public fields and labels. The cursor is a pair: `_choice_naming` picks the letter grid (0) or
// the command row (1), and a separate index gives the place within each. Tests write those fields
// to place the cursor, then let a real frame handle the press. Done leads to the confirmation
// screen, where the special-name table decides the title and whether Yes can be chosen; the last
// test queries that table without a menu.
class MenuNamingTest : public MenuTest {
 protected:
  // The order matters: the base links the language packs and switches to an empty working folder.
  // Without a save there, confirm on the title screen leads to the grid, which is what BeginGame
  // relies on.
  void SetUp() override {
    MenuTest::SetUp();
    EnterMenu();
    BeginGame();
  }
};

// Capitals take indices 0 to 25 and small letters 26 to 51, in rows of seven that start afresh at
// 'a'. So 21 ('V') and 26 ('a') begin neighbouring rows across the gap, while 0 ('A') and 7 ('H')
// give the ordinary row distance to compare with.
TEST_F(MenuNamingTest, TheGridShowsFiftyTwoLettersAndHighlightsTheChosenOne) {
  const text_typer* grid = Menu()->_inst_naming_letters.get();
  ASSERT_NE(grid, nullptr);
  // Stops the test here on a wrong count, because the letters are dereferenced by index below.
  ASSERT_EQ(grid->_list_inst.size(), 52u);
  EXPECT_EQ(Typer_GetLetter(*grid, 0)->text, "A");
  EXPECT_EQ(Typer_GetLetter(*grid, 25)->text, "Z");
  EXPECT_EQ(Typer_GetLetter(*grid, 26)->text, "a");
  EXPECT_EQ(Typer_GetLetter(*grid, 51)->text, "z");
  // The lower half starts below a gap, and the last row stays above the commands.
  EXPECT_GT(Typer_GetLetter(*grid, 26)->y - Typer_GetLetter(*grid, 21)->y,
            Typer_GetLetter(*grid, 7)->y - Typer_GetLetter(*grid, 0)->y);
  EXPECT_LT(Typer_GetLetter(*grid, 51)->y, Menu()->_inst_naming_quit->y);
  EXPECT_EQ(LetterColor(Menu()->_inst_naming_letters, 0), rt::kColorYellow);
  EXPECT_EQ(LetterColor(Menu()->_inst_naming_letters, 1), rt::kColorWhite);
  // One press must recolour two letters: the one left behind and the one reached.
  Frame({INPUT_RIGHT});
  EXPECT_EQ(LetterColor(Menu()->_inst_naming_letters, 0), rt::kColorWhite);
  EXPECT_EQ(LetterColor(Menu()->_inst_naming_letters, 1), rt::kColorYellow);
}

// The seventh press is dropped: the name neither shifts nor has its last letter replaced.
TEST_F(MenuNamingTest, ASeventhLetterIsRefused) {
  Type("ABCDEFG");
  EXPECT_EQ(Menu()->_naming_name, "ABCDEF");
}

TEST_F(MenuNamingTest, CancelRemovesTheLastLetterAndDoesNothingOnAnEmptyName) {
  // With nothing to remove, cancel must not act as a way back to the title screen.
  Frame({INPUT_CANCEL});
  EXPECT_EQ(Menu()->_naming_name, "");
  EXPECT_EQ(Menu()->_menu, MENU_SCREEN_NAMING);
  Type("Ab");
  Frame({INPUT_CANCEL});
  EXPECT_EQ(Menu()->_naming_name, "A");
  // On the commands too, and Backspace does the same.
  Type("b");
  Menu()->_choice_naming = 1;
  Menu()->_choice_naming_command = MENU_COMMAND_BACKSPACE;
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Menu()->_naming_name, "A");
  // The cursor is still on the command row. The first cancel empties "A", the second meets an
  // empty name.
  Frame({INPUT_CANCEL});
  Frame({INPUT_CANCEL});
  EXPECT_EQ(Menu()->_naming_name, "");
}

TEST_F(MenuNamingTest, DoneWithAnEmptyNameDoesNothing) {
  PressDone();
  EXPECT_EQ(Menu()->_menu, MENU_SCREEN_NAMING);
  // A null label shows that the confirmation screen was never built.
  EXPECT_EQ(Menu()->_inst_confirm_title.get(), nullptr);
}

TEST_F(MenuNamingTest, QuitKeepsTheNameForTheNextVisitToTheGrid) {
  Type("Ode");
  Menu()->_choice_naming = 1;
  Menu()->_choice_naming_command = MENU_COMMAND_QUIT;
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Menu()->_menu, MENU_SCREEN_TITLE);
  // Leaving a screen drops its labels, so the grid is gone and the title's choices are built
  // again.
  EXPECT_EQ(Menu()->_inst_naming_letters.get(), nullptr);
  EXPECT_NE(Menu()->_inst_begin.get(), nullptr);
  BeginGame();
  EXPECT_EQ(Menu()->_naming_name, "Ode");
}

TEST_F(MenuNamingTest, UpFromAOrBReachesQuitAndUpFromQuitReturnsToSmallV) {
  for (int letter : {0, 1}) {
    SCOPED_TRACE(letter);
    // The previous pass ends on the small 'v', so the cursor has to be put back on the grid.
    Menu()->_choice_naming = 0;
    Menu()->_choice_naming_letter = letter;
    Frame({INPUT_UP});
    EXPECT_EQ(Menu()->_choice_naming, 1);
    EXPECT_EQ(Menu()->_choice_naming_command, MENU_COMMAND_QUIT);
    EXPECT_EQ(LabelColor(Menu()->_inst_naming_quit), rt::kColorYellow);
    // While a command is chosen, no highlight may stay on the letter the cursor came from.
    EXPECT_EQ(LetterColor(Menu()->_inst_naming_letters, static_cast<size_t>(letter)),
              rt::kColorWhite);
    Frame({INPUT_UP});
    EXPECT_EQ(Menu()->_choice_naming, 0);
    // 47 is 26 + 21, the small 'v'. Both starting letters end here, so the way back does not
    // depend on where the cursor came from.
    EXPECT_EQ(Menu()->_choice_naming_letter, 47);
  }
}

// Every row of the up and down table, pressed in the real grid.
struct GridMove {
  std::string from;  // a letter, or a command's name
  int button;
  std::string to;
};

// Reads the cursor back in the notation PutAt accepts, so a table row can be compared as text.
std::string Place(const menu& m) {
  if (m._choice_naming == 1) {
    // Indexed by the command value, so the order must match the MENU_COMMAND constants, as must
    // the list in PutAt.
    const char* names[] = {"Quit", "Backspace", "Done"};
    return names[m._choice_naming_command];
  }
  return Menu_NamingLetter(m._choice_naming_letter);
}

// Compares whole command names first; otherwise "Done" would be taken for the letter 'D'.
void PutAt(menu& m, const std::string& place) {
  const std::vector<std::string> commands = {"Quit", "Backspace", "Done"};
  for (size_t c = 0; c < commands.size(); ++c) {
    if (place == commands[c]) {
      m._choice_naming = 1;
      m._choice_naming_command = static_cast<int>(c);
      return;
    }
  }
  const char c = place[0];
  m._choice_naming = 0;
  // Small letters follow the capitals in the character set, so one comparison separates them: "V"
  // gives 21, "v" gives 26 + 21 = 47.
  m._choice_naming_letter = c >= 'a' ? 26 + (c - 'a') : c - 'A';
}

// Rows hold seven letters, but the last row of each half holds five. From 'T' (19, sixth column)
// there is nothing below in V to Z, so down skips to 'f' (31); from 't' it goes straight to Done.
TEST_F(MenuNamingTest, UpAndDownFollowTheGridTable) {
  const GridMove moves[] = {
      {"A", INPUT_DOWN, "H"},         {"C", INPUT_UP, "Backspace"},   {"E", INPUT_UP, "Backspace"},
      {"F", INPUT_UP, "Done"},        {"G", INPUT_UP, "Done"},        {"H", INPUT_UP, "A"},
      {"O", INPUT_DOWN, "V"},         {"S", INPUT_DOWN, "Z"},         {"T", INPUT_DOWN, "f"},
      {"U", INPUT_DOWN, "g"},         {"T", INPUT_UP, "M"},           {"V", INPUT_DOWN, "a"},
      {"Z", INPUT_DOWN, "e"},         {"V", INPUT_UP, "O"},           {"a", INPUT_UP, "V"},
      {"e", INPUT_UP, "Z"},           {"a", INPUT_DOWN, "h"},         {"f", INPUT_UP, "T"},
      {"g", INPUT_UP, "U"},           {"g", INPUT_DOWN, "n"},         {"m", INPUT_UP, "f"},
      {"o", INPUT_DOWN, "v"},         {"s", INPUT_DOWN, "z"},         {"t", INPUT_DOWN, "Done"},
      {"u", INPUT_DOWN, "Done"},      {"v", INPUT_DOWN, "Quit"},      {"w", INPUT_DOWN, "Quit"},
      {"x", INPUT_DOWN, "Backspace"}, {"z", INPUT_DOWN, "Backspace"}, {"v", INPUT_UP, "o"},
      {"Backspace", INPUT_UP, "x"},   {"Done", INPUT_UP, "t"},        {"Quit", INPUT_DOWN, "A"},
      {"Backspace", INPUT_DOWN, "C"}, {"Done", INPUT_DOWN, "F"},
  };
  for (const GridMove& move : moves) {
    SCOPED_TRACE(move.from + (move.button == INPUT_UP ? " up" : " down"));
    // Each row sets its own start, so one wrong move does not spoil the rows after it.
    PutAt(*Menu(), move.from);
    Frame({move.button});
    EXPECT_EQ(Place(*Menu()), move.to);
  }
}

// Sideways moves step the index by one, so 'G' (6) leads to 'H' (7) on the next row. The letters
// and the commands are separate runs: right from 'z' does not enter the command row.
TEST_F(MenuNamingTest, LeftAndRightRunAcrossRowsAndStopAtBothEnds) {
  PutAt(*Menu(), "G");
  Frame({INPUT_RIGHT});
  EXPECT_EQ(Place(*Menu()), "H");
  PutAt(*Menu(), "A");
  Frame({INPUT_LEFT});
  EXPECT_EQ(Place(*Menu()), "A");
  PutAt(*Menu(), "z");
  Frame({INPUT_RIGHT});
  EXPECT_EQ(Place(*Menu()), "z");
  PutAt(*Menu(), "Quit");
  Frame({INPUT_LEFT});
  EXPECT_EQ(Place(*Menu()), "Quit");
  PutAt(*Menu(), "Done");
  Frame({INPUT_RIGHT});
  EXPECT_EQ(Place(*Menu()), "Done");
  Frame({INPUT_LEFT});
  EXPECT_EQ(Place(*Menu()), "Backspace");
}

TEST_F(MenuNamingTest, AForbiddenNameShowsItsTitleAndAGreyYesThatCannotBeChosen) {
  Type("murrik");
  PressDone();
  ASSERT_EQ(Menu()->_menu, MENU_SCREEN_CONFIRM);
  EXPECT_FALSE(Menu()->_confirm_valid);
  EXPECT_EQ(Menu()->_confirm_title, Lang_GetString("menu.confirm.title.murrik"));
  // The comparison above would also hold if both strings were empty.
  EXPECT_FALSE(Menu()->_confirm_title.empty());
  EXPECT_EQ(Menu()->_inst_confirm_title->text, kMenuPrefix + Menu()->_confirm_title);
  EXPECT_EQ(LabelColor(Menu()->_inst_confirm_yes), rt::Color_Make(64, 64, 64));
  EXPECT_EQ(LabelColor(Menu()->_inst_confirm_no), rt::kColorYellow);
  // The cursor starts on No, and right must neither move it nor light the grey Yes.
  Frame({INPUT_RIGHT});
  EXPECT_EQ(Menu()->_choice_confirm, 0);
  EXPECT_EQ(LabelColor(Menu()->_inst_confirm_yes), rt::Color_Make(64, 64, 64));
  // No returns to the grid with the name kept.
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Menu()->_menu, MENU_SCREEN_NAMING);
  EXPECT_EQ(Menu()->_naming_name, "murrik");
  EXPECT_EQ(Menu()->_inst_confirm_yes.get(), nullptr);
}

TEST_F(MenuNamingTest, AnAllowedSpecialNameCanBeChosen) {
  Type("Ghost");
  PressDone();
  ASSERT_EQ(Menu()->_menu, MENU_SCREEN_CONFIRM);
  EXPECT_TRUE(Menu()->_confirm_valid);
  // The name was typed as "Ghost" but finds the key in small letters, so case does not matter on
  // this path.
  EXPECT_EQ(Menu()->_confirm_title, Lang_GetString("menu.confirm.title.ghost"));
  Frame({INPUT_RIGHT});
  EXPECT_EQ(Menu()->_choice_confirm, 1);
  EXPECT_EQ(LabelColor(Menu()->_inst_confirm_yes), rt::kColorYellow);
  EXPECT_EQ(LabelColor(Menu()->_inst_confirm_no), rt::kColorWhite);
  Frame({INPUT_LEFT});
  EXPECT_EQ(Menu()->_choice_confirm, 0);
}

// Titles of two lines stand higher, so the name's glide, which starts at (280, 110), never
// runs over their last line; a title of one line stays where it is.
TEST_F(MenuNamingTest, EveryConfirmationTitleEndsAboveTheGlidingName) {
  for (const LangSpecialName& row : kLangSpecialNames) {
    SCOPED_TRACE(row.key);
    // Set directly, since only the title matters here; the names of a row share one title, so the
    // first is enough.
    Menu()->_naming_name = std::string(row.names[0]);
    PressDone();
    ASSERT_EQ(Menu()->_menu, MENU_SCREEN_CONFIRM);
    // The frame that opens the screen has not moved the name yet, so this is the top of its glide
    // and the tightest spot for the title.
    EXPECT_DOUBLE_EQ(Menu()->_confirm_name_y, 110);
    EXPECT_LT(FieldLabel_Bottom(Menu()->_inst_confirm_title), Menu()->_confirm_name_y);
    EXPECT_GE(Menu()->_inst_confirm_title->y, 0);
    Frame({INPUT_CONFIRM});  // No: back to the grid
    ASSERT_EQ(Menu()->_menu, MENU_SCREEN_NAMING);
  }
  // An ordinary name gets the plain one-line title, which shows the unraised height.
  Menu()->_naming_name = "Lira";
  PressDone();
  EXPECT_DOUBLE_EQ(Menu()->_inst_confirm_title->y, 60);
}

// Every special name can be entered on the grid: six letters at most, each one on it.
TEST_F(MenuNamingTest, EverySpecialNameCanBeTypedOnTheGrid) {
  for (const LangSpecialName& row : kLangSpecialNames) {
    for (std::string_view name : row.names) {
      // Rows have a fixed number of name slots; an unused one is empty.
      if (name.empty()) continue;
      SCOPED_TRACE(std::string(name));
      // Type appends to the current name, so leftovers would count towards the six letters.
      Menu()->_naming_name.clear();
      Type(std::string(name));
      EXPECT_EQ(Menu()->_naming_name, name);
    }
  }
}

TEST_F(MenuNamingTest, AnOrdinaryNameGetsThePlainTitle) {
  Type("Lira");
  PressDone();
  EXPECT_TRUE(Menu()->_confirm_valid);
  EXPECT_EQ(Menu()->_confirm_title, Lang_GetString(kLangMenuConfirmTitle));
}

// The table the game ships: 12 rows, 14 names, 7 forbidding, every name matched whatever its
// case, every title in both packs (the pack test checks the keys).
TEST(MenuSpecialNames, EveryNameMatchesInEveryCaseWithItsRowsTitle) {
  int names = 0, forbidding = 0;
  for (const LangSpecialName& row : kLangSpecialNames) {
    // Counted per row, whereas `names` counts every filled slot, so a forbidding row with two
    // names adds one here.
    forbidding += row.allowed ? 0 : 1;
    for (std::string_view name : row.names) {
      if (name.empty()) continue;
      ++names;
      std::string upper(name), mixed(name);
      // Works only because the table's names are all small letters: 'g' becomes 'G'.
      for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
      mixed[0] = upper[0];
      for (const std::string& form : {std::string(name), upper, mixed}) {
        SCOPED_TRACE(form);
        const MenuNameCheck check = Menu_CheckName(form);
        EXPECT_EQ(check.title_key, LangKey_SpecialNameTitle(row));
        EXPECT_EQ(check.allowed, row.allowed);
      }
    }
  }
  EXPECT_EQ(kLangSpecialNames.size(), 12u);
  EXPECT_EQ(names, 14);
  EXPECT_EQ(forbidding, 7);
  // One letter more than a special name is an ordinary name: the whole name must match, not its
  // beginning.
  EXPECT_EQ(Menu_CheckName("murrikk").title_key, kLangMenuConfirmTitle);
  // The check itself accepts an empty name; it is the Done command that refuses it.
  EXPECT_TRUE(Menu_CheckName("").allowed);
}

}  // namespace
}  // namespace hm::testing
