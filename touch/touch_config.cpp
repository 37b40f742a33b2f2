#include "touch/touch_config.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

#include "runtime/base/debug.h"
#include "runtime/data/ini.h"
#include "runtime/graphics/graphics.h"
#include "touch/touch_layout.h"

namespace hm {
namespace {

// A finite decimal number and nothing else. Ini_GetReal would write a debug line per bad key;
// a file's faults are reported together in the one line Apply writes.
std::optional<double> ParseFinite(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

bool InRange(double value, double low, double high) { return value >= low && value <= high; }

bool IsPosition(TouchConfigKind kind) {
  return kind == TouchConfigKind::kButtonX || kind == TouchConfigKind::kButtonY ||
         kind == TouchConfigKind::kStickX || kind == TouchConfigKind::kStickY;
}

// Whether the controls can use `v` for the key. A position must keep its control touching the
// 640 x 480 screen at the control's size (read before any position), or no finger could reach
// it to drag it back.
bool Usable(const mobile_controls& c, TouchConfigKind kind, double v) {
  const double button_w = kTouchButtonWidth * c.button_scale;
  const double button_h = kTouchButtonHeight * c.button_scale;
  const double stick = kTouchStickSize * c.analog_scale;
  switch (kind) {
    case TouchConfigKind::kButtonX:
      return InRange(v, -button_w, rt::kFrameWidth);
    case TouchConfigKind::kButtonY:
      return InRange(v, -button_h, rt::kFrameHeight);
    case TouchConfigKind::kStickX:
      return InRange(v, -stick, rt::kFrameWidth);
    case TouchConfigKind::kStickY:
      return InRange(v, -stick, rt::kFrameHeight);
    case TouchConfigKind::kScale:
      return InRange(v, kTouchScaleMin, kTouchScaleMax);
    case TouchConfigKind::kLook:
      return v == 0 || v == 1;
    case TouchConfigKind::kOpacity:
      return InRange(v, kTouchOpacityMin, kTouchOpacityMax);
  }
  return false;
}

void AddName(std::string& list, const char* name) {
  list += (list.empty() ? "" : ", ") + std::string(name);
}

// One line for the file, which tells the keys it lacks from those whose values are unusable.
void Apply(mobile_controls& c, const rt::Ini& ini, const std::string& source) {
  std::string absent, unusable;
  for (const bool positions : {false, true}) {
    for (const TouchConfigKey& key : kTouchConfigKeys) {
      if (IsPosition(key.kind) != positions) continue;
      if (!rt::Ini_HasKey(ini, kTouchConfigSection, key.name)) {
        AddName(absent, key.name);
        continue;
      }
      const std::optional<double> value =
          ParseFinite(rt::Ini_GetString(ini, kTouchConfigSection, key.name));
      if (value && Usable(c, key.kind, *value)) {
        c.*key.field = *value;
      } else {
        AddName(unusable, key.name);
      }
    }
  }
  if (absent.empty() && unusable.empty()) return;
  std::string faults;
  if (!absent.empty()) faults = "does not set " + absent;
  if (!unusable.empty()) {
    faults += (faults.empty() ? "" : " and ") + std::string("has unusable values for ") + unusable;
  }
  rt::Debug_Log("Touch layout " + source + " " + faults + "; those keep their defaults.");
}

}  // namespace

bool TouchConfig_Load(mobile_controls& c, const std::string& path) {
  std::optional<rt::Ini> ini = rt::Ini_Load(path);
  if (!ini) return false;
  Apply(c, *ini, "\"" + path + "\"");
  return true;
}

void TouchConfig_Read(mobile_controls& c, const std::string& text, const std::string& source) {
  Apply(c, rt::Ini_Parse(text, source), source);
}

bool TouchConfig_Save(const mobile_controls& c, const std::string& path) {
  rt::Ini ini;
  for (const TouchConfigKey& key : kTouchConfigKeys)
    rt::Ini_SetReal(ini, kTouchConfigSection, key.name, c.*key.field);
  return rt::Ini_Save(ini, path);
}

}  // namespace hm
