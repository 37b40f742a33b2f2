#pragma once
// The naming screen's rules, apart from the screen itself: the 52-letter grid (A to Z, then a
// to z, in reading order), where up and down lead from each letter and command, and the
// special names the confirmation reacts to.

#include <string>
#include <string_view>

#include "player/player.h"

namespace hm {

constexpr int kMenuNamingLetterCount = 52;
// The longest name the grid lets the player enter: the longest a save holds.
constexpr size_t kMenuNameMaxLength = kPlayerNameMaxLength;

// The commands under the grid, left to right.
constexpr int MENU_COMMAND_QUIT = 0;
constexpr int MENU_COMMAND_BACKSPACE = 1;
constexpr int MENU_COMMAND_DONE = 2;

// The grid's letters as the label shows them: rows of 7 (5 for the fourth and the last),
// upper case, a gap, lower case. `gap_space_y` is the line spacing of the gap's line breaks,
// `space_y` that of the others.
std::string Menu_NamingGridText(double space_y, double gap_space_y);
// The letter at `index` (0 to 51) as text; "" outside the grid.
std::string Menu_NamingLetter(int index);

// Where up or down leads: a letter of the grid, or a command.
struct MenuNamingTarget {
  bool command = false;
  int index = 0;  // the letter, or the command
  bool operator==(const MenuNamingTarget&) const = default;
};
MenuNamingTarget Menu_NamingUpFromLetter(int letter);
MenuNamingTarget Menu_NamingDownFromLetter(int letter);
// From a command, up leads into the lower-case rows and down to the top row.
int Menu_NamingUpFromCommand(int command);
int Menu_NamingDownFromCommand(int command);

// The confirmation a name gets: the pack key of its title and whether it may be taken. Names
// are compared in lower case; a name in no row of the table gets the plain title.
struct MenuNameCheck {
  std::string title_key;
  bool allowed = true;
};
MenuNameCheck Menu_CheckName(std::string_view name);

}  // namespace hm
