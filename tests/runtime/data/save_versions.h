#pragma once
// The contents the save-loop helper writes: version n of a writer's file is one exact text
// (a header naming the writer and n, a body whose length changes with n, an end line), so a
// file holding anything else is torn, mixed or foreign.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace hm_test {

inline std::string SaveVersion(std::string_view writer, long n) {
  const size_t body = static_cast<size_t>(n * 7919 % 60000);
  std::string text = std::string(writer) + " v " + std::to_string(n) + "\n";
  for (size_t i = 0; i < body; ++i) text += static_cast<char>('a' + (i + n) % 26);
  return text + "\nend " + std::string(writer) + " " + std::to_string(n) + "\n";
}

// The version `text` is of `writer`'s file, or nullopt when it is none.
inline std::optional<long> SaveVersionOf(std::string_view writer, std::string_view text) {
  const std::string head = std::string(writer) + " v ";
  if (!text.starts_with(head)) return std::nullopt;
  long n = 0;
  const char* digits = text.data() + head.size();
  const auto [end, ec] = std::from_chars(digits, text.data() + text.size(), n);
  if (ec != std::errc() || n < 1 || SaveVersion(writer, n) != text) return std::nullopt;
  return n;
}

}  // namespace hm_test
