#pragma once
// `char_box`: a storage box standing in the field. Talked to, it asks whether to use the box
// (Yes or No, chosen with the typer's two-option choice) and takes the player's general
// `moveable` away while it waits for the answer (`gra` is 1 meanwhile). Yes closes the
// question and opens the box screen for box 0, which gives `moveable` back when it closes; No
// closes the question and gives it back at once. It never turns to face the player.

#include <string>

#include "overworld/char.h"

namespace hm {

// TEMP_TYPER_CHOICE while no answer has been given.
constexpr double kCharBoxNoAnswer = -4;

class char_box : public character {
 public:
  RT_OBJECT_TYPE(char_box, character, OBJ_CHAR_BOX);
  int gra = 0;  // 1 while the question waits for an answer

  static void DeclareFields(rt::FieldList<char_box>& fields);

  void OnCreate() override;
  void OnStep() override;
  void OnUserEvent(int index) override;
};

// The question: the prompt, a blank line, and the two answers with the choice's marks, then
// the selection into the macro TMP and a pause.
std::string CharBox_Prompt();

}  // namespace hm
