#pragma once
// `gameover`: the game-over screen, the one instance of `room_gameover`. It shows the heart
// where the soul died, breaks it, throws its shards (`gameover_shard`), starts the game-over
// music and brings in the title (`gameover_header`), which types one of five encouraging
// messages. Once the message has been read and the title has faded out again, it restarts the
// game, loading the save of slot 0 first when there is one.

#include <string>

#include "battle/object_ids.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"

namespace hm {

class gameover_header;

class gameover : public rt::Instance {
 public:
  RT_OBJECT_TYPE(gameover, rt::Instance, OBJ_GAMEOVER);
  // Set by the title: `check` once it has faded in (the message is on screen), `checkGMOver`
  // once it has faded out again.
  bool check = false;
  bool checkGMOver = false;
  int _mode = 0;
  // The player's name when the screen began, put back before a restart without a save.
  std::string _old_name;
  rt::InstanceRef<gameover_header> header;

  static void DeclareFields(rt::FieldList<gameover>& fields);
  void OnCreate() override;
  void OnAlarm(int index) override;
  void OnStep() override;

 private:
  void Restart();
  // Found at creation.
  int sound_break_0_ = -1, sound_break_1_ = -1, music_ = -1;
};

// The running game-over screen, or nullptr.
gameover* Gameover_Get();

}  // namespace hm
