#pragma once
// A loosely typed value: what game functions take and return, and what flag tables and
// serialised maps store. Booleans are kept apart from numbers only where a caller needs it.

#include <string>
#include <variant>

namespace rt {

using Value = std::variant<double, std::string, bool>;

inline bool Value_IsNumber(const Value& v) { return !std::holds_alternative<std::string>(v); }
inline bool Value_IsString(const Value& v) { return std::holds_alternative<std::string>(v); }

// Numbers and booleans as a number; a string reads as 0.
inline double Value_ToNumber(const Value& v) {
  if (const double* d = std::get_if<double>(&v)) return *d;
  if (const bool* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
  return 0.0;
}

// A string as itself; a number or boolean as "".
inline const std::string& Value_ToString(const Value& v) {
  static const std::string kEmpty;
  const std::string* s = std::get_if<std::string>(&v);
  return s ? *s : kEmpty;
}

// Truth as game code sees it: a number above 0.5 (rounding), a true boolean, a non-empty string.
inline bool Value_ToBool(const Value& v) {
  if (const bool* b = std::get_if<bool>(&v)) return *b;
  if (const double* d = std::get_if<double>(&v)) return *d >= 0.5;
  return !std::get<std::string>(v).empty();
}

}  // namespace rt
