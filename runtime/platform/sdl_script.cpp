/*
 * Plays one frame of a script into the window program, choosing the route by device: a virtual
 * joystick for the pad, SDL's event queue for window fingers, and the input snapshot for the rest.
 * The open pad handle is the shared state; while there is none, button and axis events are
 * dropped.
 */
#include "runtime/platform/sdl_script.h"

#include <SDL.h>

#include <algorithm>

#include "runtime/base/debug.h"
#include "runtime/graphics/graphics.h"
#include "runtime/input/input.h"

namespace rt {
namespace {

// The attached virtual pad: its open handle, through which its buttons and axes are set.
SDL_Joystick* g_pad = nullptr;

void AttachPad() {
  if (g_pad) return;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Scripted game controller";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  // On failure the handle stays null, so a later attach line tries again.
  g_pad = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  if (!g_pad) Debug_Log(std::string("The scripted pad could not be attached: ") + SDL_GetError());
}

void DetachPad() {
  if (!g_pad) return;
  // Read before the handle is closed. Device indexes can shift as pads come and go, so the loop
  // finds the pad by this id.
  const SDL_JoystickID id = SDL_JoystickInstanceID(g_pad);
  SDL_JoystickClose(g_pad);
  g_pad = nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
}

void PushFinger(const InputScriptEvent& e) {
  // Tells first contact from movement: touch, touch, release are sent as down, motion, up.
  static bool down = false;
  const int w = Window_GetWidth(), h = Window_GetHeight();
  SDL_Event event{};
  event.type = !e.down ? SDL_FINGERUP : down ? SDL_FINGERMOTION : SDL_FINGERDOWN;
  down = e.down;
  event.tfinger.timestamp = SDL_GetTicks();
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = 0;
  // SDL gives fingers as shares of the window.
  event.tfinger.x = static_cast<float>(std::clamp(e.x / std::max(1, w), 0.0, 1.0));
  // In a window 480 high, y 120 becomes 0.25. A point outside lands on the edge, and a height of 0
  // does not divide by zero.
  event.tfinger.y = static_cast<float>(std::clamp(e.y / std::max(1, h), 0.0, 1.0));
  event.tfinger.pressure = e.down ? 1.0f : 0.0f;
  SDL_PushEvent(&event);
}

}  // namespace

void SdlScript_Play(const InputScript& script, int64_t frame) {
  for (const InputScriptEvent& e : script.EventsOf(frame)) {
    switch (e.device) {
      case ScriptDevice::kPadPlug:
        e.down ? AttachPad() : DetachPad();
        break;
      case ScriptDevice::kPadButton:
        if (g_pad) SDL_JoystickSetVirtualButton(g_pad, e.key, e.down ? 1 : 0);
        break;
      case ScriptDevice::kPadAxis:
        // -1 to 1 becomes -32767 to 32767, which fits Sint16; the cast drops the fraction, so 0.5
        // gives 16383.
        if (g_pad) SDL_JoystickSetVirtualAxis(g_pad, e.key, static_cast<Sint16>(e.x * 32767));
        break;
      case ScriptDevice::kWindowFinger:
        PushFinger(e);
        break;
      case ScriptDevice::kKey:
      case ScriptDevice::kFinger:
        InputScript_InjectEvent(e);
        break;
    }
  }
}

void SdlScript_Stop() { DetachPad(); }

}  // namespace rt
