/*
 * Turns the simulator's arguments into a SimOptions. A single pass stores each option and checks
 * the form of its number, then the rules that tie options together run on the finished result, so
 * the order on the command line does not matter to them. The first failure fills `error` and ends
 * the parse.
 */
#include "app/sim_options.h"

#include <charconv>
#include <string>
#include <string_view>

namespace hm {
namespace {

// The whole text must be the number: "12x" stops at the x and fails, as do "", a leading space or
// "+", and a value too large for T.
template <typename T>
bool ParseNumber(std::string_view text, T* out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool IsValueOption(std::string_view arg) {
  for (std::string_view name :
       {"--frames", "--seed", "--data", "--save-dir", "--input", "--room", "--screenshot"}) {
    if (arg == name) return true;
  }
  return false;
}

}  // namespace

std::optional<SimOptions> SimOptions_Parse(int argc, const char* const* argv, std::string* error) {
  SimOptions options;
  bool has_frames = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Options with a value match their branch only when an argument follows. A closing "--seed"
    // therefore falls through to the last branch, where IsValueOption picks the "needs a value"
    // message.
    const bool has_value = i + 1 < argc;
    if (arg == "--help") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--dump") {
      options.dump = true;
    } else if (arg == "--touch") {
      options.touch = true;
    } else if (arg == "--record-demo") {
      options.record_demo = true;
    } else if (arg == "--play-demo") {
      options.play_demo = true;
    } else if (arg == "--hide-demo-indicator") {
      options.hide_demo_indicator = true;
    } else if (arg == "--god") {
      options.god = true;
    } else if (arg == "--practice") {
      options.practice = true;
    } else if (arg == "--no-draw") {
      options.no_draw = true;
    } else if (arg == "--frames" && has_value) {
      has_frames = ParseNumber(argv[++i], &options.frames) && options.frames >= 0;
      if (!has_frames) {
        *error = "--frames needs a whole number of 0 or more";
        return std::nullopt;
      }
    } else if (arg == "--seed" && has_value) {
      // Being unsigned and 32 bits wide makes ParseNumber refuse "-1" and "4294967296". Without
      // --seed the option stays nullopt, which differs from a seed of 0.
      uint32_t seed = 0;
      if (!ParseNumber(argv[++i], &seed)) {
        *error = "--seed needs a whole number from 0 to 4294967295";
        return std::nullopt;
      }
      options.seed = seed;
    } else if (arg == "--data" && has_value) {
      options.data_folder = argv[++i];
    } else if (arg == "--save-dir" && has_value) {
      options.save_dir = argv[++i];
    } else if (arg == "--input" && has_value) {
      options.input_path = argv[++i];
    } else if (arg == "--frame-times" && has_value) {
      options.frame_times_path = argv[++i];
    } else if (arg == "--room" && has_value) {
      options.room = argv[++i];
    } else if (arg == "--screenshot" && has_value) {
      const std::string_view value = argv[++i];
      // The first colon splits the value, so the path may hold more of them: "60:a:b.png" is frame
      // 60 and path "a:b.png". "60:" has no path and ":a.png" no frame, and both are refused.
      const size_t colon = value.find(':');
      int64_t frame = -1;
      if (colon == std::string_view::npos || colon + 1 == value.size() ||
          !ParseNumber(value.substr(0, colon), &frame) || frame < 1) {
        *error = "--screenshot needs FRAME:PATH with FRAME 1 or more";
        return std::nullopt;
      }
      options.screenshots.emplace_back(frame, std::string(value.substr(colon + 1)));
    } else {
      *error = IsValueOption(arg) ? std::string(arg) + " needs a value"
                                  : "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  // Returns ahead of the checks below, so --help works without --frames.
  if (options.help || options.version) return options;
  if (!has_frames) {
    *error = "--frames is required";
    return std::nullopt;
  }
  if (options.record_demo && options.play_demo) {
    *error = "--record-demo and --play-demo cannot be used together";
    return std::nullopt;
  }
  // Waits until here because --frames may come after --screenshot. The last frame itself is
  // allowed: with --frames 60, frame 60 passes and 61 is refused.
  for (const auto& [frame, path] : options.screenshots) {
    if (frame > options.frames) {
      *error = "--screenshot " + std::to_string(frame) + ":" + path + " lies beyond --frames " +
               std::to_string(options.frames) + ": it would never be taken";
      return std::nullopt;
    }
  }
  if (options.no_draw && !options.screenshots.empty()) {
    *error = "--screenshot cannot be used with --no-draw: nothing is drawn";
    return std::nullopt;
  }
  return options;
}

}  // namespace hm
