/*
 * Converts between typer text and values: strict number parsing for words and pack strings,
 * clamped whole numbers for int fields, and the display form of a value.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "text/typer_internal.h"

namespace hm::typer {

int ToInt(double value) {
  // NaN would pass through clamp, and casting it to int is undefined.
  if (std::isnan(value)) return 0;
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  // Floors toward minus infinity: -0.5 gives -1, while 1e12 is held at the int maximum.
  return static_cast<int>(std::clamp(std::floor(value), kLow, kHigh));
}

bool ParseNumber(std::string_view word, double* out) {
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value, std::chars_format::general);
  // Trailing characters reject the whole word, as in "12px", and the caller's value stays
  // untouched.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return false;
  *out = value;
  return true;
}

double ParseNumberWord(std::string_view word) {
  double value = 0;
  return ParseNumber(word, &value) ? value : 0;
}

std::string FormatValue(const rt::Value& v) {
  if (const std::string* s = std::get_if<std::string>(&v)) return *s;
  const double d = rt::Value_ToNumber(v);
  char buffer[400];
  if (d == std::floor(d)) {
    std::snprintf(buffer, sizeof buffer, "%.0f", d);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.2f", d);
  }
  return buffer;
}

}  // namespace hm::typer
