#include "runtime/input/sdl_input.h"

#include <SDL.h>

#include <array>
#include <map>

#include "runtime/base/debug.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"

namespace rt {
namespace {

// An open controller: the pad index the game sees for it, and the axis values last passed on.
struct Controller {
  SDL_GameController* pad;
  int index;
  std::array<Sint16, SDL_CONTROLLER_AXIS_MAX> axes;
};

// Open controllers by SDL joystick instance id.
std::map<SDL_JoystickID, Controller>& Controllers() {
  static std::map<SDL_JoystickID, Controller> controllers;
  return controllers;
}

int FreePadIndex() {
  for (int index = 0;; ++index) {
    bool used = false;
    for (const auto& [id, entry] : Controllers()) used |= entry.index == index;
    if (!used) return index;
  }
}

void OpenController(int device_index) {
  SDL_GameController* pad = SDL_GameControllerOpen(device_index);
  if (!pad) return;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (Controllers().count(id)) return;
  const int index = FreePadIndex();
  Controllers()[id] = {pad, index, {}};
  Input_InjectGamepadConnected(index, true);
  Debug_Log("Gamepad " + std::to_string(index) + " connected.");
}

void CloseController(SDL_JoystickID id) {
  auto found = Controllers().find(id);
  if (found == Controllers().end()) return;
  Input_InjectGamepadConnected(found->second.index, false);
  SDL_GameControllerClose(found->second.pad);
  Controllers().erase(found);
}

int PadIndex(SDL_JoystickID id) {
  auto found = Controllers().find(id);
  return found == Controllers().end() ? -1 : found->second.index;
}

// The sticks and triggers are read from each controller's state rather than from its motion
// events: SDL takes the first value a joystick driver reports for an axis as its resting value
// and sends no event for it, and a driver that reports nothing as the pad opens (the browser's)
// makes that first value the first push of the stick, which is then lost. The state holds it.
void ReadControllerAxes() {
  for (auto& [id, controller] : Controllers()) {
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
      const Sint16 value =
          SDL_GameControllerGetAxis(controller.pad, static_cast<SDL_GameControllerAxis>(axis));
      Sint16& last = controller.axes[static_cast<size_t>(axis)];
      if (value == last) continue;
      last = value;
      Input_InjectGamepadAxis(controller.index, axis, value / 32767.0);
    }
  }
}

void ToGui(const SdlInputHooks& hooks, double wx, double wy, double* gx, double* gy) {
  if (hooks.to_gui) {
    hooks.to_gui(wx, wy, gx, gy);
  } else {
    *gx = wx;
    *gy = wy;
  }
}

// SDL 2 sends no event when a touch screen comes or goes, so the devices are counted at every
// pump; touchpads report themselves as indirect devices and do not count.
void UpdateTouchScreen() {
  // Remembers the last state sent, so only a change is injected. It starts as false, like the flag
  // in the input state.
  static bool reported = false;
  bool present = false;
  for (int i = 0; i < SDL_GetNumTouchDevices() && !present; ++i) {
    present = SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT;
  }
  if (present == reported) return;
  reported = present;
  Input_InjectTouchScreen(present);
}

}  // namespace

// The first tests rely on SDL numbering these keycodes in unbroken runs. Left and right modifiers
// become one code, as do both Enter keys.
int Input_KeyFromSdl(int code) {
  if (code >= SDLK_a && code <= SDLK_z) return kKeyA + (code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return kKey0 + (code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return kKeyF1 + (code - SDLK_F1);
  // Keypad 1 to 9 become 97 to 105, so keypad 3 gives 97 + 2 = 99. Keypad 0 follows 9 in SDL's
  // numbering and needs its own case below.
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return 97 + (code - SDLK_KP_1);
  switch (code) {
    case SDLK_KP_0:
      return 96;
    case SDLK_BACKSPACE:
      return kKeyBackspace;
    case SDLK_TAB:
      return kKeyTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return kKeyEnter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return kKeyShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return kKeyControl;
    case SDLK_LALT:
    case SDLK_RALT:
      return kKeyAlt;
    case SDLK_PAUSE:
      return kKeyPause;
    case SDLK_ESCAPE:
      return kKeyEscape;
    case SDLK_SPACE:
      return kKeySpace;
    case SDLK_PAGEUP:
      return kKeyPageUp;
    case SDLK_PAGEDOWN:
      return kKeyPageDown;
    case SDLK_END:
      return kKeyEnd;
    case SDLK_HOME:
      return kKeyHome;
    case SDLK_LEFT:
      return kKeyLeft;
    case SDLK_UP:
      return kKeyUp;
    case SDLK_RIGHT:
      return kKeyRight;
    case SDLK_DOWN:
      return kKeyDown;
    case SDLK_INSERT:
      return kKeyInsert;
    case SDLK_DELETE:
      return kKeyDelete;
    default:
      return -1;
  }
}

bool Input_PumpSdlEvents(const SdlInputHooks& hooks) {
  UpdateTouchScreen();
  bool keep_running = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        keep_running = false;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (!e.key.repeat) {
          const int key = Input_KeyFromSdl(e.key.keysym.sym);
          if (key >= 0) Input_InjectKey(key, e.type == SDL_KEYDOWN);
        }
        break;
      case SDL_CONTROLLERDEVICEADDED:
        OpenController(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(e.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        const int pad = PadIndex(e.cbutton.which);
        if (pad >= 0)
          Input_InjectGamepadButton(pad, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      }
      case SDL_CONTROLLERAXISMOTION:
        break;  // read from the controllers' state once the events are in (ReadControllerAxes)
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events too; SDL's copies of them would press twice.
        if (e.button.which != SDL_TOUCH_MOUSEID) {
          Input_InjectMouseButton(e.button.button, e.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
      case SDL_MOUSEMOTION: {
        double gx = 0, gy = 0;
        ToGui(hooks, e.motion.x, e.motion.y, &gx, &gy);
        Input_InjectMouseMove(gx, gy);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int w = 640, h = 480;
        if (hooks.window_size) hooks.window_size(&w, &h);
        double gx = 0, gy = 0;
        ToGui(hooks, e.tfinger.x * w, e.tfinger.y * h, &gx, &gy);
        Input_InjectTouch(static_cast<long long>(e.tfinger.fingerId), gx, gy,
                          e.type != SDL_FINGERUP);
        break;
      }
      default:
        if (hooks.other) hooks.other(e);
        break;
    }
  }
  ReadControllerAxes();
  return keep_running;
}

}  // namespace rt
