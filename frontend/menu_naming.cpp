#include "frontend/menu_naming.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "text/lang_keys.h"

namespace hm {
namespace {

constexpr int kUpperCount = 26;
constexpr int kRowLength = 7;
constexpr std::string_view kUpperRows[] = {"ABCDEFG", "HIJKLMN", "OPQRSTU", "VWXYZ"};
constexpr std::string_view kLowerRows[] = {"abcdefg", "hijklmn", "opqrstu", "vwxyz"};

// A move either lands on a command or adds an offset to the letter index.
struct Step {
  bool command;
  int value;
};
constexpr Step Offset(int offset) { return {false, offset}; }
constexpr Step Command(int command) { return {true, command}; }

// The letters whose up or down is not simply one row (7 letters) away: the top row leads to
// the commands, the short rows (V to Z, v to z) and their neighbours line up with the rows
// across the gap, and the bottom rows lead down to the commands.
struct Exception {
  int first, last;
  Step up, down;
};
constexpr Exception kExceptions[] = {
    {0, 1, Command(MENU_COMMAND_QUIT), Offset(7)},
    {2, 4, Command(MENU_COMMAND_BACKSPACE), Offset(7)},
    {5, 6, Command(MENU_COMMAND_DONE), Offset(7)},
    {19, 20, Offset(-7), Offset(12)},
    {21, 25, Offset(-7), Offset(5)},
    {26, 30, Offset(-5), Offset(7)},
    {31, 32, Offset(-12), Offset(7)},
    {45, 46, Offset(-7), Command(MENU_COMMAND_DONE)},
    {47, 48, Offset(-7), Command(MENU_COMMAND_QUIT)},
    {49, 51, Offset(-7), Command(MENU_COMMAND_BACKSPACE)},
};

MenuNamingTarget Apply(int letter, Step step) {
  if (step.command) return {true, step.value};
  return {false, letter + step.value};
}

const Exception* ExceptionFor(int letter) {
  for (const Exception& e : kExceptions) {
    if (letter >= e.first && letter <= e.last) return &e;
  }
  return nullptr;
}

// Command -> letter, for up (into v, x, t) and for down (onto A, C, F).
constexpr std::array<int, 3> kUpFromCommand = {47, 49, 45};
constexpr std::array<int, 3> kDownFromCommand = {0, 2, 5};

int FromCommand(const std::array<int, 3>& table, int command) {
  const int clamped = std::clamp(command, 0, static_cast<int>(table.size()) - 1);
  return table[static_cast<size_t>(clamped)];
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string SpaceY(double value) {
  char number[32];
  std::snprintf(number, sizeof number, "%g", value);
  return std::string("{space_y ") + number + "}";
}

}  // namespace

std::string Menu_NamingGridText(double space_y, double gap_space_y) {
  std::string text = SpaceY(space_y);
  auto add_rows = [&text](const auto& rows) {
    for (size_t r = 0; r < std::size(rows); ++r) {
      if (r > 0) text += "&";
      text += rows[r];
    }
  };
  add_rows(kUpperRows);
  text += SpaceY(gap_space_y) + "&&" + SpaceY(space_y);
  add_rows(kLowerRows);
  return text;
}

std::string Menu_NamingLetter(int index) {
  if (index < 0 || index >= kMenuNamingLetterCount) return "";
  const char first = index < kUpperCount ? 'A' : 'a';
  return std::string(1, static_cast<char>(first + index % kUpperCount));
}

MenuNamingTarget Menu_NamingUpFromLetter(int letter) {
  const Exception* e = ExceptionFor(letter);
  return Apply(letter, e ? e->up : Offset(-kRowLength));
}

MenuNamingTarget Menu_NamingDownFromLetter(int letter) {
  const Exception* e = ExceptionFor(letter);
  return Apply(letter, e ? e->down : Offset(kRowLength));
}

int Menu_NamingUpFromCommand(int command) { return FromCommand(kUpFromCommand, command); }

int Menu_NamingDownFromCommand(int command) { return FromCommand(kDownFromCommand, command); }

MenuNameCheck Menu_CheckName(std::string_view name) {
  const std::string lower = Lower(name);
  for (const LangSpecialName& row : kLangSpecialNames) {
    for (std::string_view candidate : row.names) {
      if (!candidate.empty() && candidate == lower) {
        return {LangKey_SpecialNameTitle(row), row.allowed};
      }
    }
  }
  return {std::string(kLangMenuConfirmTitle), true};
}

}  // namespace hm
