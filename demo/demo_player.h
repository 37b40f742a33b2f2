#pragma once
// `demo_player`: playback of the recording in DEMO_DATA. At its creation it reads the
// recording and seeds the random generator with the recorded seed; an unset DEMO_DATA makes
// it remove itself at once, and so does a damaged one, with one debug line, before it has
// touched the seed or any button. In every begin step, while frames are left and it is not
// paused, it forces the next frame's states as input overrides; after the last frame they stay
// as they are. Whenever it goes (Demo_StopPlaying, a restart, a direct destroy) it removes the
// overrides of its buttons; at game end it lets its buffer and list go. It lives across room
// changes.

#include <vector>

#include "demo/object_ids.h"
#include "runtime/data/byte_buffer.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

class demo_player : public rt::Instance {
 public:
  RT_OBJECT_TYPE(demo_player, rt::Instance, OBJ_DEMO_PLAYER);
  rt::ByteBuffer _buffer;  // the recording, its cursor on the next frame
  double _seed = 0;
  int _input_number = 0;
  std::vector<int> _input_list;  // the recorded buttons
  double _frame_number = 0;      // frames in the recording
  double _frame_current = 0;     // frames played
  bool _paused = false;
  int _fps = 0;  // the frame rate stored for the frame played last
  int _icon_show_tick = 0;

  static void DeclareFields(rt::FieldList<demo_player>& fields);

  bool Finished() const { return _frame_current >= _frame_number; }

  void OnCreate() override;
  void OnBeginStep() override;
  void OnStep() override;
  void OnDraw() override {}
  void OnDrawGui() override;
  void OnGameEnd() override;
  void OnCleanUp() override;
};

}  // namespace hm
