#pragma once
// Feeds SDL's events into the input snapshot (window build). Events that are not input
// (window, quit, render resets) are passed to `other`.

#include <functional>

union SDL_Event;

namespace rt {

struct SdlInputHooks {
  std::function<void(const SDL_Event&)> other;
  // Maps window pixels to screen-space coordinates (touch and mouse). Identity when empty.
  std::function<void(double window_x, double window_y, double* gui_x, double* gui_y)> to_gui;
  // Window size in window units (what `to_gui` takes), for SDL's normalised finger
  // coordinates.
  std::function<void(int* w, int* h)> window_size;
};

// Drains SDL's queue. Returns false when the user asked to quit.
bool Input_PumpSdlEvents(const SdlInputHooks& hooks);

// The virtual-key code for an SDL keycode, or -1.
int Input_KeyFromSdl(int sdl_keycode);

}  // namespace rt
