// The colour names of the typer language.

#include <array>
#include <utility>

#include "runtime/graphics/color.h"
#include "text/lang.h"

namespace hm {

// Searches a small compile-time table for the whole name, case included, so "gray" does not match
// "gray_dark". A name the table lacks, such as "Red", gives white, which a caller cannot tell from
// a real "white".
int GetColorFromString(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, int>, 7> kColors = {{
      {"white", rt::Color_Make(255, 255, 255)},
      {"black", rt::Color_Make(0, 0, 0)},
      {"red", rt::Color_Make(255, 0, 0)},
      {"yellow", rt::Color_Make(255, 255, 0)},
      {"gray", rt::Color_Make(128, 128, 128)},
      {"gray_dark", rt::Color_Make(64, 64, 64)},
      {"gray_light", rt::Color_Make(192, 192, 192)},
  }};
  for (const auto& [color_name, color] : kColors) {
    if (color_name == name) return color;
  }
  return rt::kColorWhite;
}

}  // namespace hm
