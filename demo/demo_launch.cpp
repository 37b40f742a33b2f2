#include "demo/demo_launch.h"

#include "core/flag.h"
#include "core/input.h"
#include "demo/demo.h"
#include "demo/object_ids.h"
#include "runtime/base/debug.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

struct LaunchState {
  DemoLaunch request = DemoLaunch::kNone;
  bool begun = false;
  bool finished = false;
  int recorder_id = rt::kNoInstance;
  bool cut_saved = false;  // a restart ended the recording, which was saved then
};

LaunchState& State() {
  static LaunchState state;
  return state;
}

void BeginRecording() {
  for (int input = INPUT_UP; input <= INPUT_MENU; ++input) Demo_AddInput(input);
  Demo_StartRecording();
  const rt::Instance* recorder = rt::Instance_First(OBJ_DEMO_RECORDER);
  State().recorder_id = recorder ? recorder->id() : rt::kNoInstance;
}

void BeginPlaying() {
  Flag_Load(FLAG_DEMO);
  Demo_StartPlaying();
}

bool SaveRecording() {
  LaunchState& s = State();
  if (rt::Instance_Exists(s.recorder_id)) {
    Demo_StopRecording();
    return Flag_Save(FLAG_DEMO);
  }
  if (s.cut_saved) return true;
  rt::Debug_Log("No demo was recorded; the demo file was not written.");
  return false;
}

}  // namespace

void DemoLaunch_Set(DemoLaunch launch) {
  State() = LaunchState();
  State().request = launch;
}

void DemoLaunch_Begin() {
  LaunchState& s = State();
  if (s.begun) return;
  s.begun = true;
  if (s.request == DemoLaunch::kRecord) BeginRecording();
  if (s.request == DemoLaunch::kPlay) BeginPlaying();
}

bool DemoLaunch_Finish() {
  LaunchState& s = State();
  if (s.finished || s.request == DemoLaunch::kNone) return false;
  s.finished = true;
  if (s.request == DemoLaunch::kRecord) return SaveRecording();
  Demo_StopPlaying();
  return true;
}

// The flag tables of the game the recording belonged to still stand (a restart rebuilds them
// after every instance is gone), so the recording is saved through them now; the next game
// starts without it, as its replay will.
void DemoLaunch_RecordingCut(int recorder_id, const std::string& recording) {
  LaunchState& s = State();
  if (s.request != DemoLaunch::kRecord || recorder_id != s.recorder_id || s.finished) return;
  Flag_Set(FLAG_DEMO, DEMO_DATA, recording);
  s.cut_saved = Flag_Save(FLAG_DEMO);
}

}  // namespace hm
