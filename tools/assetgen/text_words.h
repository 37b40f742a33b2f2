#pragma once
// Small helpers for the generator's line-based source files.

#include <string>
#include <vector>

namespace gen {

// `s` without leading and trailing spaces, tabs and carriage returns.
std::string Trim(const std::string& s);
// The whitespace-separated words of `s`.
std::vector<std::string> Words(const std::string& s);

}  // namespace gen
