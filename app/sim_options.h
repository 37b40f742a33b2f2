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
    "[--dump] [--touch] [--room NAME] [--record-demo | --play-demo] [--hide-demo-indicator]\n";

struct SimOptions {
  int64_t frames = 0;
  std::optional<uint32_t> seed;
  std::string input_path;
  std::vector<std::pair<int64_t, std::string>> screenshots;
  bool dump = false;
  bool touch = false;  // show the touch controls without a touch screen
  std::string room;    // the room to enter after start-up instead of room_logo; "" for that
  // Record every button into the demo file from the first frame, or play the demo file.
  bool record_demo = false;
  bool play_demo = false;
  bool hide_demo_indicator = false;  // screenshots of a demo show only the game
};

// nullopt with `error` set for unknown options or bad values.
std::optional<SimOptions> SimOptions_Parse(int argc, const char* const* argv, std::string* error);

}  // namespace hm
