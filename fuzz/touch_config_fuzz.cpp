// The touch layout reader on arbitrary text as touchconfig.ini: whatever it takes leaves
// controls the game can use, with the sizes, the opacity and the look within their limits
// and every control still touching the screen so a finger can drag it back.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "runtime/base/debug.h"
#include "runtime/graphics/graphics.h"
#include "touch/touch_config.h"
#include "touch/touch_layout.h"

namespace {

constexpr size_t kMaxInput = 8192;

bool Within(double v, double low, double high) { return v >= low && v <= high; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (rt::Debug_SetEcho(false), true);
  (void)ready;
  if (size > kMaxInput) return 0;
  hm::mobile_controls c;
  hm::TouchConfig_Read(c, std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  fuzz::Check(Within(c.button_scale, hm::kTouchScaleMin, hm::kTouchScaleMax), "button scale");
  fuzz::Check(Within(c.analog_scale, hm::kTouchScaleMin, hm::kTouchScaleMax), "stick scale");
  fuzz::Check(Within(c.controls_opacity, hm::kTouchOpacityMin, hm::kTouchOpacityMax), "opacity");
  fuzz::Check(c.joystick_type == 0 || c.joystick_type == 1, "stick look");
  const double bw = hm::kTouchButtonWidth * c.button_scale;
  const double bh = hm::kTouchButtonHeight * c.button_scale;
  for (const hm::TouchButton& b : hm::kTouchButtons) {
    fuzz::Check(Within(c.*b.x, -bw, rt::kFrameWidth) && Within(c.*b.y, -bh, rt::kFrameHeight),
                "a button on the screen");
  }
  const double stick = hm::kTouchStickSize * c.analog_scale;
  fuzz::Check(Within(c.analog_posx, -stick, rt::kFrameWidth) &&
                  Within(c.analog_posy, -stick, rt::kFrameHeight),
              "the stick on the screen");
  rt::Debug_ClearCaptured();
  return 0;
}
