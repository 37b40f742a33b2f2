#pragma once
// `char_sign`: a sign. It never turns; talked to, it shows its `text` in the dialog box and
// then starts encounter 0 with its entry animation (an undefined encounter only writes its
// debug line, and the player reads on).

#include <string>

#include "overworld/char.h"

namespace hm {

class char_sign : public character {
 public:
  RT_OBJECT_TYPE(char_sign, character, OBJ_CHAR_SIGN);
  std::string text;  // a typer string, set per placed sign

  void OnCreate() override;
  void OnUserEvent(int index) override;

 protected:
  // Queues `text` and opens the dialog box.
  void Say() const;
};

}  // namespace hm
