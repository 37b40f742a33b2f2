/*
 * Turns the window game's arguments into a GameOptions in one pass from left to right, stopping at
 * the first bad one. Each argument is matched to the field it sets, and the one rule between
 * options is checked after the pass, when their order no longer matters.
 */
#include "app/game_options.h"

#include <string_view>

namespace hm {

std::optional<GameOptions> GameOptions_Parse(int argc, const char* const* argv,
                                             std::string* error) {
  GameOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    bool* flag = arg == "--help"          ? &options.help
                 : arg == "--version"     ? &options.version
                 : arg == "--touch"       ? &options.touch
                 : arg == "--record-demo" ? &options.record_demo
                 : arg == "--play-demo"   ? &options.play_demo
                 : arg == "--practice"    ? &options.practice
                                          : nullptr;
    // An empty value is refused because "" in these fields means the option was not given. The
    // next argument is taken whatever it looks like: "--room --touch" asks for a room called
    // "--touch".
    std::string* value = arg == "--room"       ? &options.room
                         : arg == "--data"     ? &options.data_folder
                         : arg == "--save-dir" ? &options.save_dir
                         : arg == "--input"    ? &options.input_path
                                               : nullptr;
    if (flag) {
      *flag = true;
    } else if (!value) {
      *error = "unknown option " + std::string(arg);
      return std::nullopt;
    } else if (i + 1 == argc || std::string_view(argv[i + 1]).empty()) {
      *error = std::string(arg) + " needs a value";
      return std::nullopt;
    } else {
      *value = argv[++i];
    }
  }
  // --help and --version excuse this conflict, but not an unknown option or a missing value, which
  // has already returned above.
  if (options.record_demo && options.play_demo && !options.help && !options.version) {
    *error = "--record-demo and --play-demo cannot be used together";
    return std::nullopt;
  }
  return options;
}

}  // namespace hm
