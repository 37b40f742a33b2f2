#pragma once
// C++20 library pieces that emscripten 3.1.6's C++ library (libc++ 13) lacks and the game uses:
// std::bit_cast, and std::from_chars / std::to_chars for floating-point numbers. The browser
// build includes this header before every source (web/CMakeLists.txt); the desktop build uses
// its compiler's own library and never sees it.
//
// The conversions give the standard's results: from_chars reads the general format (no
// leading blanks, no '+', no hexadecimal) correctly rounded, and to_chars writes the shortest
// text that reads back to the same number, fixed or scientific, whichever is shorter (fixed on
// a tie).

#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

namespace hm_compat {

// The longest prefix of [first, last) in the general format: [-]digits[.digits][e[+-]digits],
// or [-]inf / [-]infinity / [-]nan; 0 when there is none.
inline size_t GeneralPrefix(const char* first, const char* last) {
  const char* p = first;
  if (p < last && *p == '-') ++p;
  auto starts = [&](const char* word) {
    const size_t n = strlen(word);
    if (static_cast<size_t>(last - p) < n) return false;
    for (size_t i = 0; i < n; ++i) {
      if ((p[i] | 0x20) != word[i]) return false;
    }
    return true;
  };
  if (starts("infinity")) return p + 8 - first;
  if (starts("inf")) return p + 3 - first;
  if (starts("nan")) return p + 3 - first;
  const char* digits = p;
  while (p < last && *p >= '0' && *p <= '9') ++p;
  bool any = p > digits;
  if (p < last && *p == '.') {
    const char* fraction = ++p;
    while (p < last && *p >= '0' && *p <= '9') ++p;
    any = any || p > fraction;
    if (!any) return 0;
  }
  if (!any) return 0;
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* e = p + 1;
    if (e < last && (*e == '+' || *e == '-')) ++e;
    const char* exp_digits = e;
    while (e < last && *e >= '0' && *e <= '9') ++e;
    if (e > exp_digits) p = e;
  }
  return p - first;
}

template <class F>
from_chars_result FromChars(const char* first, const char* last, F& value) {
  const size_t n = GeneralPrefix(first, last);
  if (n == 0) return {first, errc::invalid_argument};
  const string text(first, n);
  char* end = nullptr;
  errno = 0;
  const F parsed = is_same_v<F, float> ? strtof(text.c_str(), &end) : strtod(text.c_str(), &end);
  if (errno == ERANGE) return {first + n, errc::result_out_of_range};
  value = parsed;
  return {first + n, errc{}};
}

template <class F>
to_chars_result ToChars(char* first, char* last, F value) {
  // The fewest significant digits that read back to the same number.
  char sci[64];
  const int max_digits = is_same_v<F, float> ? 9 : 17;
  for (int digits = 1; digits <= max_digits; ++digits) {
    snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
    if (static_cast<F>(strtod(sci, nullptr)) == value) break;
  }
  string out = sci;
  if (value == value && value - value == 0) {  // finite: also build the fixed form
    const char* e = strchr(sci, 'e');
    const int exponent = atoi(e + 1);
    string mantissa(sci, e - sci);
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    string digits;
    for (char c : mantissa) {
      if (c != '.') digits += c;
    }
    // Scientific as to_chars writes it: no trailing point, two exponent digits at least.
    string scientific = digits.substr(0, 1);
    if (digits.size() > 1) scientific += "." + digits.substr(1);
    char exp_text[16];
    snprintf(exp_text, sizeof exp_text, "e%c%02d", exponent < 0 ? '-' : '+',
             exponent < 0 ? -exponent : exponent);
    scientific += exp_text;
    string fixed;
    const int point = exponent + 1;  // digits before the decimal point
    if (point <= 0) {
      fixed = "0." + string(-point, '0') + digits;
    } else if (point >= static_cast<int>(digits.size())) {
      fixed = digits + string(point - digits.size(), '0');
    } else {
      fixed = digits.substr(0, point) + "." + digits.substr(point);
    }
    out = fixed.size() <= scientific.size() ? fixed : scientific;
    if (negative) out = "-" + out;
  }
  if (static_cast<size_t>(last - first) < out.size()) return {last, errc::value_too_large};
  memcpy(first, out.data(), out.size());
  return {first + out.size(), errc{}};
}

}  // namespace hm_compat

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  return hm_compat::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
  return hm_compat::FromChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return hm_compat::ToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return hm_compat::ToChars(first, last, value);
}

}  // namespace std

#endif
