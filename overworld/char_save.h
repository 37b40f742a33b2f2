#pragma once
// `char_save`: a save point, always twinkling. Talked to, it says its `text` first when it has
// one, then heals the player fully (HP_MAX less pending karma), plays the heal sound and opens
// the save screen, which waits for that text to be read.
//
// Unlike a sign it starts no encounter: a save point is where the player rests.

#include "overworld/char_sign.h"

namespace hm {

class char_save : public char_sign {
 public:
  RT_OBJECT_TYPE(char_save, char_sign, OBJ_CHAR_SAVE);

  void OnCreate() override;
  void OnUserEvent(int index) override;

 private:
  int _sound_heal = -1;
};

}  // namespace hm
