/*
 * Queues device events and applies them once per frame, in arrival order, to one shared state that
 * the query functions read. The inject functions only append to the queue. Input_BeginFrame clears
 * the previous frame's press and release marks, applies the events, and works out which keys are
 * held by touch from the fingers and areas. Area changes take effect at once in the list, but
 * reach the keys only at the next Input_BeginFrame.
 */
#include "runtime/input/input.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "runtime/input/keys.h"
#include "runtime/input/pad.h"

namespace rt {
namespace {

// A button is down while any of its sources (keyboard, touch area) holds it.
constexpr uint8_t kSourceDevice = 1;
constexpr uint8_t kSourceTouch = 2;

// One bit per source that holds the button, plus the edges seen this frame. Both edges can be set
// together when a button goes down and up between two snapshots.
struct ButtonState {
  uint8_t sources = 0;
  bool pressed = false;
  bool released = false;

  bool down() const { return sources != 0; }
  void Apply(uint8_t source, bool now_down) {
    // Edges come from the combined state, not from one source. With keyboard and touch both
    // holding, sources is 3; a key-up leaves 2, so the button stays down and no release is marked.
    // A repeated down event marks no second press.
    const bool before = down();
    sources = now_down ? (sources | source) : (sources & ~source);
    if (!before && down()) pressed = true;
    if (before && !down()) released = true;
  }
  void NewFrame() { pressed = released = false; }
};

enum class EventKind { Key, Pad, PadAxis, PadConnected, Mouse, MouseMove, Touch, TouchScreen };

// One shape for every kind, so fields are shared: button also carries a key code or axis number, x
// an axis value, and down also means connected or present.
struct Event {
  EventKind kind;
  int device;
  int button;
  bool down;
  long long finger;
  double x, y;
};

struct Finger {
  long long id;
  double x, y;
};

struct TouchArea {
  int handle;
  int key;
  double x1, y1, x2, y2;
  // Takes the corners in any order, and the edges count as inside.
  bool Contains(double px, double py) const {
    return px >= std::min(x1, x2) && px <= std::max(x1, x2) && py >= std::min(y1, y2) &&
           py <= std::max(y1, y2);
  }
};

struct Pad {
  bool connected = false;
  std::array<ButtonState, kGamepadButtonCount> buttons{};
  std::array<double, kPadAxisCount> axes{};
};

struct InputState {
  std::vector<Event> pending;
  std::array<ButtonState, kKeyCount> keys{};
  std::map<int, Pad> pads;
  std::array<ButtonState, kMouseButtonCount> mouse{};
  double mouse_x = 0, mouse_y = 0;
  std::vector<Finger> fingers;      // in order of touching down
  double touch_x = 0, touch_y = 0;  // the first finger, or where it was last
  bool touch_pressed = false;
  bool touch_screen = false;
  std::vector<TouchArea> areas;
  int next_area = 1;
};

InputState& State() {
  static InputState state;
  return state;
}

ButtonState* KeyState(int key) {
  return key >= 0 && key < kKeyCount ? &State().keys[static_cast<size_t>(key)] : nullptr;
}

// Looks the pad up without creating it, so asking about an unknown pad gives null and leaves the
// map unchanged.
ButtonState* PadButton(int pad, int button) {
  if (button < 0 || button >= kGamepadButtonCount) return nullptr;
  auto found = State().pads.find(pad);
  return found == State().pads.end() ? nullptr
                                     : &found->second.buttons[static_cast<size_t>(button)];
}

ButtonState* MouseState(int button) {
  return button >= 0 && button < kMouseButtonCount ? &State().mouse[static_cast<size_t>(button)]
                                                   : nullptr;
}

// The left stick holds the button of each direction it is pushed past the dead zone in.
void ApplyStick(Pad& pad) {
  const double x = pad.axes[kPadAxisLeftX], y = pad.axes[kPadAxisLeftY];
  pad.buttons[kPadStickLeft].Apply(kSourceDevice, x <= -kStickDeadZone);
  pad.buttons[kPadStickRight].Apply(kSourceDevice, x >= kStickDeadZone);
  pad.buttons[kPadStickUp].Apply(kSourceDevice, y <= -kStickDeadZone);
  pad.buttons[kPadStickDown].Apply(kSourceDevice, y >= kStickDeadZone);
}

void ApplyTouch(const Event& e) {
  InputState& s = State();
  std::vector<Finger>& fingers = s.fingers;
  auto found = std::find_if(fingers.begin(), fingers.end(),
                            [&](const Finger& f) { return f.id == e.finger; });
  if (!e.down) {
    if (found != fingers.end()) fingers.erase(found);
  } else if (found != fingers.end()) {
    // A down event for a known finger is a move: it keeps its place in the order and marks no
    // press.
    found->x = e.x;
    found->y = e.y;
  } else {
    fingers.push_back({e.finger, e.x, e.y});
    if (fingers.size() == 1) s.touch_pressed = true;
  }
  // When the first finger lifts, the next oldest takes over the reported position. When none is
  // left, the old position stays; the coordinates of the lift event itself are not used.
  if (!fingers.empty()) {
    s.touch_x = fingers.front().x;
    s.touch_y = fingers.front().y;
  }
}

void Apply(const Event& e) {
  InputState& s = State();
  switch (e.kind) {
    case EventKind::Key:
      if (ButtonState* b = KeyState(e.button)) b->Apply(kSourceDevice, e.down);
      break;
    case EventKind::PadConnected:
      s.pads[e.device].connected = e.down;
      if (!e.down) {
        // Letting go through Apply marks held buttons as released, so the game sees the release in
        // the frame the pad disappears. The pad's entry stays in the map.
        for (ButtonState& b : s.pads[e.device].buttons) b.Apply(kSourceDevice, false);
        s.pads[e.device].axes = {};
      }
      break;
    case EventKind::PadAxis:
      if (e.button >= 0 && e.button < kPadAxisCount) {
        Pad& pad = s.pads[e.device];
        // Input from a pad that was never announced also counts as a connection.
        pad.connected = true;
        pad.axes[static_cast<size_t>(e.button)] = e.x;
        ApplyStick(pad);
      }
      break;
    case EventKind::Pad:
      // This must come before PadButton, which finds only pads already in the map; the indexing
      // here creates the entry.
      s.pads[e.device].connected = true;
      if (ButtonState* b = PadButton(e.device, e.button)) b->Apply(kSourceDevice, e.down);
      break;
    case EventKind::Mouse:
      if (ButtonState* b = MouseState(e.button)) b->Apply(kSourceDevice, e.down);
      break;
    case EventKind::MouseMove:
      s.mouse_x = e.x;
      s.mouse_y = e.y;
      break;
    case EventKind::Touch:
      ApplyTouch(e);
      break;
    case EventKind::TouchScreen:
      s.touch_screen = e.down;
      break;
  }
}

// Sets the touch source of every key that has an area from the fingers now on the screen.
void UpdateTouchKeys() {
  InputState& s = State();
  std::array<bool, kKeyCount> touched{};
  std::array<bool, kKeyCount> has_area{};
  for (const TouchArea& a : s.areas) {
    // Such an area may be registered, but its key would index outside the arrays.
    if (a.key < 0 || a.key >= kKeyCount) continue;
    has_area[static_cast<size_t>(a.key)] = true;
    for (const Finger& f : s.fingers) {
      if (a.Contains(f.x, f.y)) touched[static_cast<size_t>(a.key)] = true;
    }
  }
  for (size_t k = 0; k < s.keys.size(); ++k) {
    // Keys whose areas were removed let go of their touch source too.
    if (has_area[k] || (s.keys[k].sources & kSourceTouch))
      s.keys[k].Apply(kSourceTouch, touched[k]);
  }
}

void Push(const Event& e) { State().pending.push_back(e); }

bool Down(const ButtonState* b) { return b && b->down(); }
bool Pressed(const ButtonState* b) { return b && b->pressed; }
bool Released(const ButtonState* b) { return b && b->released; }

template <typename Test>
bool AnyPad(Test test) {
  for (const auto& [index, pad] : State().pads) {
    if (test(pad)) return true;
  }
  return false;
}

// One pad's button, or with kAnyGamepad the same button of every pad.
bool PadTest(int pad, int button, bool (*test)(const ButtonState*)) {
  if (pad != kAnyGamepad) return test(PadButton(pad, button));
  // Disconnected pads need no filter: their buttons were let go on disconnect, and at most a
  // release from that same frame still shows.
  for (const auto& [index, p] : State().pads) {
    if (test(PadButton(index, button))) return true;
  }
  return false;
}

}  // namespace

void Input_InjectKey(int key, bool down) { Push({EventKind::Key, 0, key, down, 0, 0, 0}); }
void Input_InjectGamepadButton(int pad, int button, bool down) {
  Push({EventKind::Pad, pad, button, down, 0, 0, 0});
}
void Input_InjectGamepadAxis(int pad, int axis, double value) {
  Push({EventKind::PadAxis, pad, axis, false, 0, std::clamp(value, -1.0, 1.0), 0});
}
void Input_InjectGamepadConnected(int pad, bool connected) {
  Push({EventKind::PadConnected, pad, 0, connected, 0, 0, 0});
}
void Input_InjectMouseButton(int button, bool down) {
  Push({EventKind::Mouse, 0, button, down, 0, 0, 0});
}
void Input_InjectMouseMove(double gui_x, double gui_y) {
  Push({EventKind::MouseMove, 0, 0, false, 0, gui_x, gui_y});
}
void Input_InjectTouch(long long finger, double gui_x, double gui_y, bool down) {
  Push({EventKind::Touch, 0, 0, down, finger, gui_x, gui_y});
}
void Input_InjectTouchScreen(bool present) {
  Push({EventKind::TouchScreen, 0, 0, present, 0, 0, 0});
}

void Input_BeginFrame() {
  InputState& s = State();
  // Edges must be cleared before the queue is applied, or the new ones would be lost. What is held
  // carries over.
  for (ButtonState& b : s.keys) b.NewFrame();
  for (auto& [index, pad] : s.pads) {
    for (ButtonState& b : pad.buttons) b.NewFrame();
  }
  for (ButtonState& b : s.mouse) b.NewFrame();
  s.touch_pressed = false;
  for (const Event& e : s.pending) {
    // Events are applied one at a time, so a down and an up of the same key in one queue mark both
    // edges and leave the key up.
    Apply(e);
    // A finger that taps an area within one frame still presses its key.
    if (e.kind == EventKind::Touch) UpdateTouchKeys();
  }
  s.pending.clear();
  // Runs once more even without touch events, because areas may have been added or removed since
  // the last frame under a resting finger.
  UpdateTouchKeys();
}

// Area handles start again at 1, so a handle kept from before the reset may match a new area.
void Input_Reset() { State() = InputState(); }

bool Keyboard_Check(int key) { return Down(KeyState(key)); }
bool Keyboard_CheckPressed(int key) { return Pressed(KeyState(key)); }
bool Keyboard_CheckReleased(int key) { return Released(KeyState(key)); }
// Counts keys held through touch areas as well as those held on the keyboard.
bool Keyboard_CheckAny() {
  for (const ButtonState& b : State().keys) {
    if (b.down()) return true;
  }
  return false;
}

bool Gamepad_IsConnected(int pad) {
  if (pad == kAnyGamepad) return AnyPad([](const Pad& p) { return p.connected; });
  auto found = State().pads.find(pad);
  return found != State().pads.end() && found->second.connected;
}
bool Gamepad_Check(int pad, int button) { return PadTest(pad, button, &Down); }
bool Gamepad_CheckPressed(int pad, int button) { return PadTest(pad, button, &Pressed); }
bool Gamepad_CheckReleased(int pad, int button) { return PadTest(pad, button, &Released); }
double Gamepad_GetAxis(int pad, int axis) {
  auto found = State().pads.find(pad);
  if (found == State().pads.end() || axis < 0 || axis >= kPadAxisCount) return 0;
  return found->second.axes[static_cast<size_t>(axis)];
}

bool Mouse_Check(int button) { return Down(MouseState(button)); }
bool Mouse_CheckPressed(int button) { return Pressed(MouseState(button)); }
bool Mouse_CheckReleased(int button) { return Released(MouseState(button)); }
double Mouse_GetX() { return State().mouse_x; }
double Mouse_GetY() { return State().mouse_y; }

int Touch_AddArea(int key, double x1, double y1, double x2, double y2) {
  InputState& s = State();
  // Handles count up and are not reused after a removal, so an old handle cannot remove a newer
  // area until Input_Reset restarts the count.
  const int handle = s.next_area++;
  s.areas.push_back({handle, key, x1, y1, x2, y2});
  return handle;
}

// A key held through this area stays down until the next Input_BeginFrame, which then marks its
// release unless another source or area holds it. False means no area has this handle.
bool Touch_RemoveArea(int handle) {
  std::vector<TouchArea>& areas = State().areas;
  auto found = std::find_if(areas.begin(), areas.end(),
                            [&](const TouchArea& a) { return a.handle == handle; });
  if (found == areas.end()) return false;
  areas.erase(found);
  return true;
}

// As with a single removal, keys held by touch let go at the next Input_BeginFrame.
void Touch_ClearAreas() { State().areas.clear(); }

bool Touch_IsActive() { return !State().fingers.empty(); }
double Touch_GetX() { return State().touch_x; }
double Touch_GetY() { return State().touch_y; }
bool Touch_CheckPressed() { return State().touch_pressed; }
bool Touch_HasScreen() { return State().touch_screen; }

}  // namespace rt
