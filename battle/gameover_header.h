#pragma once
// `gameover_header`: the title of the game-over screen (frame 0 English, 1 Russian). While
// `ready` is 1 it fades in; at full opacity it tells `gameover` (`check`), types one of the
// five messages when no typer is on screen, and sets `ready` to -1. `gameover` sets `ready` to
// 0 once the message is gone; the title then fades out and, at 0, sets `checkGMOver`.

#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

// Where the title and the message stand.
constexpr double kGameoverHeaderX = 320;
constexpr double kGameoverHeaderY = 120;
constexpr double kGameoverMessageX = 120;
constexpr double kGameoverMessageY = 320;
constexpr double kGameoverMessageDepth = -200;

class gameover_header : public rt::Instance {
 public:
  RT_OBJECT_TYPE(gameover_header, rt::Instance, OBJ_GAMEOVER_HEADER);
  int ready = 1;     // 1 fading in, -1 shown, 0 fading out
  int bgm_slot = 0;  // the music slot of the screen

  static void DeclareFields(rt::FieldList<gameover_header>& fields);
  void OnCreate() override;
  void OnStep() override;
};

}  // namespace hm
