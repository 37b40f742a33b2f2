#pragma once
// A map keyed by name that is searched with a string_view without building a string, so a
// lookup by name allocates nothing.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rt {

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <typename V>
using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

}  // namespace rt
