/*
 * Guards the list of buttons and the single recorder or player that may exist. No pointer to
 * either is kept: each call looks the instance up by its object type, so a demo that ends by
 * itself is simply no longer found. Every change to the list is refused while a recorder exists,
 * whereas a player does not lock it.
 */
#include "demo/demo.h"

#include <algorithm>
#include <vector>

#include "demo/demo_player.h"
#include "demo/demo_recorder.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

// The recording stores the count and each button in one byte.
constexpr int kMaxInputId = 255;
// A separate limit is needed although no button is listed twice: the numbers 0 to 255 are 256
// different buttons, one more than the count byte can hold.
constexpr size_t kMaxInputs = 255;

// `_demo_input_list`.
std::vector<int>& InputList() {
  static std::vector<int> list;
  return list;
}

bool IsListed(int input) {
  const std::vector<int>& list = InputList();
  return std::find(list.begin(), list.end(), input) != list.end();
}

demo_recorder* Recorder() {
  return rt::Instance_Cast<demo_recorder>(rt::Instance_First(OBJ_DEMO_RECORDER));
}
demo_player* Player() {
  return rt::Instance_Cast<demo_player>(rt::Instance_First(OBJ_DEMO_PLAYER));
}

bool NoDemo() { return !Recorder() && !Player(); }

// The player may remove itself in its create handler; it was created all the same.
template <typename T>
bool Start() {
  // The object type must be registered first; otherwise starting fails just as it does while a
  // demo exists.
  if (!NoDemo() || !rt::ObjectType_Exists(T::kType)) return false;
  rt::Instance_Create<T>(0, 0);
  return true;
}

template <typename T>
bool SetPaused(T* demo, bool paused) {
  // Asking for the state the demo is already in counts as a refusal: pausing twice gives true,
  // then false.
  if (!demo || demo->_paused == paused) return false;
  demo->_paused = paused;
  return true;
}

}  // namespace

bool Demo_Init() {
  InputList().clear();
  return true;
}

bool Demo_Uninit() {
  InputList().clear();
  return true;
}

bool Demo_AddInput(int input) {
  if (Recorder() || input < 0 || input > kMaxInputId || IsListed(input) ||
      InputList().size() >= kMaxInputs) {
    return false;
  }
  InputList().push_back(input);
  return true;
}

bool Demo_RemoveInput(int input) {
  if (Recorder() || !IsListed(input)) return false;
  // Later buttons move down one position: removing 5 from 4, 5, 6 puts 6 at position 1.
  std::erase(InputList(), input);
  return true;
}

bool Demo_ClearInput() {
  if (Recorder()) return false;
  InputList().clear();
  return true;
}

int Demo_GetInput(int pos) {
  const std::vector<int>& list = InputList();
  return pos >= 0 && static_cast<size_t>(pos) < list.size() ? list[static_cast<size_t>(pos)] : -1;
}

int Demo_GetInputNumber() { return static_cast<int>(InputList().size()); }

bool Demo_StartRecording() { return Start<demo_recorder>(); }
bool Demo_StartPlaying() { return Start<demo_player>(); }

bool Demo_StopRecording() {
  demo_recorder* recorder = Recorder();
  if (!recorder) return false;
  // Store needs the live recorder, so it comes before the destroy; a recorder destroyed any other
  // way does not pass through this call.
  recorder->Store();
  rt::Instance_Destroy(recorder);
  return true;
}

bool Demo_StopPlaying() {
  demo_player* player = Player();
  if (!player) return false;
  rt::Instance_Destroy(player);
  return true;
}

bool Demo_PauseRecording() { return SetPaused(Recorder(), true); }
bool Demo_PausePlaying() { return SetPaused(Player(), true); }
bool Demo_ResumeRecording() { return SetPaused(Recorder(), false); }
bool Demo_ResumePlaying() { return SetPaused(Player(), false); }

bool Demo_IsRecording() { return Recorder() != nullptr; }
bool Demo_IsPlaying() { return Player() != nullptr; }
bool Demo_IsRecordingPaused() { return Recorder() && Recorder()->_paused; }
bool Demo_IsPlayingPaused() { return Player() && Player()->_paused; }

}  // namespace hm
