#include "touch/touch_settings.h"

#include <algorithm>
#include <cmath>

#include "touch/touch_layout.h"

namespace hm {
namespace {

bool Within(double v, double low, double high) { return v >= low && v <= high; }

// One step up or down, kept within the limits. Steps of 0.1 and 0.05 are not exact in binary,
// so the sum is rounded to a millionth: thirty steps from 1 land on 4, not just below it.
void Step(double& value, double step, double low, double high) {
  if ((step < 0 && value <= low) || (step > 0 && value >= high)) return;
  value = std::clamp(std::round((value + step) * 1e6) / 1e6, low, high);
}

// The fields as a new instance has them.
const mobile_controls& Defaults() {
  static const mobile_controls defaults;
  return defaults;
}

}  // namespace

void TouchSettings_Tap(mobile_controls& c, double tx, double ty) {
  if (Within(tx, kTouchResetX, kTouchResetX + kTouchResetWidth) &&
      Within(ty, kTouchResetY, kTouchResetY + kTouchResetHeight)) {
    for (const TouchButton& b : kTouchButtons) {
      c.*b.x = Defaults().*b.x;
      c.*b.y = Defaults().*b.y;
    }
    return;
  }
  const bool left = Within(tx, kTouchArrowsX, kTouchArrowLeftEnd);
  const bool right = Within(tx, kTouchArrowRightStart, kTouchArrowRightEnd);
  if (!left && !right) return;
  const double sign = right ? 1 : -1;
  auto on_row = [ty](double row) { return Within(ty, row, row + kTouchRowHeight); };
  if (on_row(kTouchRowButtonScale)) {
    Step(c.button_scale, sign * kTouchScaleStep, kTouchScaleMin, kTouchScaleMax);
  } else if (on_row(kTouchRowStickScale)) {
    Step(c.analog_scale, sign * kTouchScaleStep, kTouchScaleMin, kTouchScaleMax);
  } else if (on_row(kTouchRowLook)) {
    c.joystick_type = right ? 1 : 0;
  } else if (on_row(kTouchRowOpacity)) {
    Step(c.controls_opacity, sign * kTouchOpacityStep, kTouchOpacityMin, kTouchOpacityMax);
  }
}

}  // namespace hm
