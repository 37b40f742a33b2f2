// The simulator's command line.

#include "app/sim_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace hm {
namespace {

// Feeds argument lists to the simulator's parser and checks the parsed fields, the defaults and
// the refusals. Parse adds the program name in slot 0, so the lists hold options alone, and hands
// back an empty optional when the parser refuses. The full command line comes first, then short
// ones that give just the required --frames and so show the default of what they leave out. The
// last two tests look at refusals, first by exact message and then by the mere presence of one.
std::optional<SimOptions> Parse(std::vector<const char*> args, std::string* error) {
  args.insert(args.begin(), "hollowmere-sim");
  return SimOptions_Parse(static_cast<int>(args.size()), args.data(), error);
}

TEST(SimOptions, ParsesEveryOption) {
  std::string error;
  auto o = Parse({"--frames", "122", "--seed", "7", "--input", "in.txt", "--screenshot", "10:a.png",
                  "--screenshot", "20:dir/b:c.png", "--dump", "--touch", "--room", "room_menu",
                  "--god", "--data", "/opt/data", "--frame-times", "times.txt"},
                 &error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->frames, 122);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->input_path, "in.txt");
  // An ASSERT, because the next two checks index the second element and must not run on a shorter
  // list.
  ASSERT_EQ(o->screenshots.size(), 2u);
  // "20:dir/b:c.png" becomes frame 20 and path "dir/b:c.png"; repeated --screenshot options add up
  // in the order given.
  EXPECT_EQ(o->screenshots[1].first, 20);
  EXPECT_EQ(o->screenshots[1].second, "dir/b:c.png");  // only the first colon splits
  EXPECT_TRUE(o->dump);
  EXPECT_TRUE(o->touch);
  EXPECT_EQ(o->room, "room_menu");
  EXPECT_TRUE(o->god);
  EXPECT_EQ(o->data_folder, "/opt/data");
  EXPECT_EQ(o->frame_times_path, "times.txt");
  EXPECT_FALSE(o->no_draw);
  // --no-draw is parsed on its own because the long command line above asks for screenshots, and
  // the two are refused together.
  EXPECT_TRUE(Parse({"--frames", "1", "--no-draw"}, &error)->no_draw);
  EXPECT_FALSE(Parse({"--frames", "1"}, &error)->touch);
  EXPECT_EQ(Parse({"--frames", "1"}, &error)->room, "");
  EXPECT_FALSE(Parse({"--frames", "1"}, &error)->god);
  EXPECT_EQ(Parse({"--frames", "1"}, &error)->data_folder, "");
  EXPECT_EQ(Parse({"--frames", "1"}, &error)->frame_times_path, "");
  EXPECT_EQ(Parse({"--frames", "1", "--save-dir", "s"}, &error)->save_dir, "s");
  // --help and --version need nothing else, not even --frames.
  EXPECT_TRUE(Parse({"--help"}, &error)->help);
  EXPECT_TRUE(Parse({"--version"}, &error)->version);
}

TEST(SimOptions, SaysWhetherAnOptionIsUnknownOrLacksItsValue) {
  std::string error;
  // --frames is given here so that its absence cannot be the reason for the refusal.
  EXPECT_FALSE(Parse({"--frames", "5", "--bogus"}, &error));
  EXPECT_EQ(error, "unknown option --bogus");
  EXPECT_FALSE(Parse({"--frames", "5", "--room"}, &error));
  EXPECT_EQ(error, "--room needs a value");
}

TEST(SimOptions, RefusesBadCommandLines) {
  // Each list breaks one rule: --frames is required and must be a number that is not negative, the
  // seed must not be negative, and a screenshot needs a frame, a colon and a path. Screenshot
  // frames count from 1, so 0 is refused, and 50 is refused because the run has 5 frames.
  const std::vector<std::vector<const char*>> bad = {
      {},
      {"--seed", "3"},
      {"--frames"},
      {"--frames", "-1"},
      {"--frames", "ten"},
      {"--frames", "5", "--seed", "-2"},
      {"--frames", "5", "--screenshot", "a.png"},
      {"--frames", "5", "--screenshot", "0:a.png"},
      {"--frames", "5", "--screenshot", "4:"},
      {"--frames", "5", "--bogus"},
      {"--frames", "5", "--data"},
      {"--frames", "5", "--room"},
      {"--frames", "5", "--frame-times"},
      {"--frames", "5", "--no-draw", "--screenshot", "3:a.png"},  // nothing would be drawn
      {"--frames", "5", "--screenshot", "50:x"},                  // never reached
  };
  for (const auto& args : bad) {
    std::string error;
    // The list without arguments has no last element, so back() must not be called on it.
    EXPECT_FALSE(Parse(args, &error)) << (args.empty() ? "(none)" : args.back());
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace hm
