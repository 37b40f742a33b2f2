#pragma once
// `demo_recorder`: a running recording. At its creation it reseeds the random generator and
// keeps the seed; in every begin step, unless paused, it appends the game's frame rate and
// the state of each button of the demo's input list (demo.h) to its buffer. Demo_StopRecording
// stores the recording in DEMO_DATA; at game end the recorder lets its buffer go unstored. It
// lives across room changes until it is stopped or the game restarts; a restart cuts the
// recording short, and it is handed to the command line's demo (demo_launch.h), which may be
// waiting for it.

#include <string>

#include "demo/object_ids.h"
#include "runtime/data/byte_buffer.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

class demo_recorder : public rt::Instance {
 public:
  RT_OBJECT_TYPE(demo_recorder, rt::Instance, OBJ_DEMO_RECORDER);
  rt::ByteBuffer _buffer;    // the frames recorded so far
  double _frame_number = 0;  // frames recorded
  bool _paused = false;
  double _seed = 0;
  int _icon_show_tick = 0;

  static void DeclareFields(rt::FieldList<demo_recorder>& fields);

  void OnCreate() override;
  void OnBeginStep() override;
  void OnStep() override;
  void OnDraw() override {}
  void OnDrawGui() override;
  void OnGameEnd() override;
  void OnCleanUp() override;

  // The Base64 text of the recording so far: the header, with the input list as it stands,
  // and the frames.
  std::string Recording() const;
  // Stores Recording() as DEMO_DATA; the recorder is done and is destroyed next.
  void Store();

 private:
  bool _done = false;  // stored, or released at game end
};

}  // namespace hm
