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
    "[--dump] [--touch] [--room NAME] [--record-demo | --play-demo] [--hide-demo-indicator] "
    "[--god] [--practice] [--data DIR] [--no-draw] [--frame-times FILE]\n";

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
  // The player's HP is filled after every frame (as far as karma lets a heal), so no hit can
  // end a fight; the whole boss fight is tested this way.
  bool god = false;
  bool practice = false;    // the logo's battle is against the practice post (app/game_setup.h)
  std::string data_folder;  // where the game's data is; "" to look for it (app/game_setup.h)
  // Every handler runs, nothing is drawn (the null graphics backend): the same run, faster.
  bool no_draw = false;
  // Each frame's logic and drawing time, in wall-clock milliseconds, written to this file after
  // the run (outside the game and its dump); "" for none.
  std::string frame_times_path;
};

// nullopt with `error` set for unknown options or bad values.
std::optional<SimOptions> SimOptions_Parse(int argc, const char* const* argv, std::string* error);

}  // namespace hm
