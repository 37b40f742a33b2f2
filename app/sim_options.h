#pragma once
// Command line of hollowmere-sim.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hm {

inline constexpr const char* kSimUsage =
    "Usage: hollowmere-sim --frames N [OPTION]...\n"
    "Runs Hollowmere without a window for N frames, with scripted input, screenshots and a\n"
    "dump of the final state.\n"
    "\n"
    "  --frames N              frames to run (required)\n"
    "  --seed S                seed of the random generator (0 to 4294967295)\n"
    "  --input FILE            input script: lines FRAME down|up|tap KEY, FRAME touch X Y,\n"
    "                          FRAME move X Y, FRAME release\n"
    "  --screenshot FRAME:PATH write the screen after that frame as PNG (repeatable)\n"
    "  --dump                  print the final state as JSON\n"
    "  --room NAME             start in that room: room_logo, room_menu, room_settings,\n"
    "                          room_area_0\n"
    "  --practice              the logo screen's battle is against the practice post\n"
    "  --god                   fill the HP after every frame\n"
    "  --touch                 show the touch controls\n"
    "  --record-demo           record the buttons into the demo file\n"
    "  --play-demo             play the demo file back\n"
    "  --hide-demo-indicator   leave the demo sign out of screenshots\n"
    "  --no-draw               draw nothing (same run, faster; no screenshots)\n"
    "  --frame-times FILE      write each frame's logic and drawing time (CPU) to FILE\n"
    "  --data DIR              read the game's data from DIR\n"
    "  --save-dir DIR          keep saves, settings and the touch layout in DIR (default:\n"
    "                          the working folder)\n"
    "  --help                  print this help and exit\n"
    "  --version               print the versions and exit\n";

struct SimOptions {
  bool help = false;     // print the usage and exit; nothing else is needed then
  bool version = false;  // print the versions and exit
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
  std::string save_dir;     // where saves go; "" for the working folder
  // Every handler runs, nothing is drawn (the null graphics backend): the same run, faster.
  bool no_draw = false;
  // Each frame's logic and drawing time, in wall-clock milliseconds, written to this file after
  // the run (outside the game and its dump); "" for none.
  std::string frame_times_path;
};

// nullopt with `error` set for unknown options, missing or bad values.
std::optional<SimOptions> SimOptions_Parse(int argc, const char* const* argv, std::string* error);

}  // namespace hm
