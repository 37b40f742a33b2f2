#pragma once
// Command line of hollowmere, the game in a window.

#include <optional>
#include <string>

namespace hm {

inline constexpr const char* kGameUsage =
    "Usage: hollowmere [OPTION]...\n"
    "Plays Hollowmere, a small role-playing game around one boss battle, in a window.\n"
    "\n"
    "  --room NAME      start in that room instead of the logo screen: room_logo,\n"
    "                   room_menu (the title menu), room_settings, room_area_0\n"
    "  --practice       the logo screen's battle is against the practice post\n"
    "  --touch          show the touch controls without a touch screen\n"
    "  --record-demo    record the buttons into the demo file, saved at exit\n"
    "  --play-demo      play the demo file back\n"
    "  --data DIR       read the game's data (assets/, locale/) from DIR\n"
    "  --input FILE     play an input script into the window (for tests; the lines\n"
    "                   hollowmere-sim --help describes)\n"
    "  --save-dir DIR   keep saves, settings and the touch layout in DIR\n"
    "  --help           print this help and exit\n"
    "  --version        print the game's and the engine's versions and exit\n"
    "\n"
    "Saves go to the per-user data folder (~/.local/share/hollowmere/) when the game is\n"
    "installed, and to the working folder when it runs from its build tree.\n";

struct GameOptions {
  bool help = false;
  bool version = false;
  bool touch = false;
  bool record_demo = false;
  bool play_demo = false;
  bool practice = false;
  std::string room;         // "" for room_logo
  std::string data_folder;  // "" to look for it (app/game_setup.h)
  std::string save_dir;     // "" for the default (app/game_setup.h: Game_ChooseSaveFolder)
  std::string input_path;   // an input script played into the window; "" for none
};

// nullopt with `error` set for an unknown option, a missing value or two options that
// exclude each other.
std::optional<GameOptions> GameOptions_Parse(int argc, const char* const* argv, std::string* error);

}  // namespace hm
