#pragma once
// Command line of hollowmere-sim.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hm {

inline constexpr const char* kSimUsage =
    "usage: hollowmere-sim --frames N [--seed S] [--input FILE] [--screenshot FRAME:PATH ...] "
    "[--dump]\n";

struct SimOptions {
  int64_t frames = 0;
  std::optional<uint32_t> seed;
  std::string input_path;
  std::vector<std::pair<int64_t, std::string>> screenshots;
  bool dump = false;
};

// nullopt with `error` set for unknown options or bad values.
std::optional<SimOptions> SimOptions_Parse(int argc, const char* const* argv, std::string* error);

}  // namespace hm
