/*
 * Turns the fields of `mobile_controls` into touch rectangles, sizes scaled but positions taken as
 * they are. Nothing is kept between calls, so a moved or resized control needs a fresh call.
 */
#include "touch/touch_areas.h"

#include "touch/touch_layout.h"

namespace hm {

std::array<TouchArea, kTouchAreaCount> TouchControls_Areas(const mobile_controls& c) {
  const double s = c.button_scale;
  const double bw = kTouchButtonWidth * s, bh = kTouchButtonHeight * s;
  const double a = c.analog_scale;
  const double ax = c.analog_posx, ay = c.analog_posy;
  const double base = kTouchStickSize * a;
  const double back = c.arrowkeys_back_area_size * a;
  const double strip = c.arrowkeys_area_size * a + back;  // the strip and its reach outside
  const double reach = back + base + back;                // the whole stick area across
  // Both start inside the base, so their strips end at the stick area's outer edge: ax + base +
  // back across.
  const double far = ax + base - c.arrowkeys_area_size * a;
  const double low = ay + base - c.arrowkeys_area_size * a;

  std::array<TouchArea, kTouchAreaCount> areas{};
  // The fills must total kTouchAreaCount: 6 buttons + 4 strips + stick + 6 handles + stick handle
  // + settings = 19. Another button adds two, and without a larger count would write past the
  // array.
  int n = 0;
  for (const TouchButton& b : kTouchButtons) areas[n++] = {b.key, c.*b.x, c.*b.y, bw, bh, false};
  areas[n++] = {rt::kKeyUp, ax - back, ay - back, reach, strip, false};
  areas[n++] = {rt::kKeyRight, far, ay - back, strip, reach, false};
  areas[n++] = {rt::kKeyLeft, ax - back, ay - back, strip, reach, false};
  areas[n++] = {rt::kKeyDown, ax - back, low, reach, strip, false};
  areas[n++] = {kTouchKeyStick, ax - back, ay - back, reach, reach, false};
  for (const TouchButton& b : kTouchButtons) areas[n++] = {b.handle, c.*b.x, c.*b.y, bw, bh, true};
  areas[n++] = {kTouchKeyHandleStick, ax, ay, base, base, true};
  areas[n++] = {kTouchKeySettings,        c.settingsx, c.settingsy, kTouchSettingsWidth * s,
                kTouchSettingsHeight * s, true};
  return areas;
}

}  // namespace hm
