// The game's command line, and what both programs share of theirs.

#include "app/game_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"
#include "app/sim_options.h"

namespace hm {
namespace {

// Drives the command line parser with literal argument lists and compares the filled fields, or
// the exact error text, with what is expected. Parse puts a program name in slot 0, as main would
// receive it, so each test lists just the options under test. Its vector is a copy, so the
// insertion does not reach the caller's list. The CommandLine tests then check the version text
// and the usage texts that the game and the simulator print.
std::optional<GameOptions> Parse(std::vector<const char*> args, std::string* error) {
  args.insert(args.begin(), "hollowmere");
  return GameOptions_Parse(static_cast<int>(args.size()), args.data(), error);
}

TEST(GameOptions, ParsesEveryOption) {
  std::string error;
  // --play-demo is left out because it is refused together with --record-demo, which is why
  // play_demo is expected to stay false below.
  auto o = Parse({"--touch", "--practice", "--record-demo", "--room", "room_menu", "--data", "/d",
                  "--save-dir", "/s", "--input", "in.txt"},
                 &error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->touch);
  EXPECT_TRUE(o->practice);
  EXPECT_TRUE(o->record_demo);
  EXPECT_FALSE(o->play_demo);
  EXPECT_EQ(o->room, "room_menu");
  EXPECT_EQ(o->data_folder, "/d");
  EXPECT_EQ(o->save_dir, "/s");
  EXPECT_EQ(o->input_path, "in.txt");
  EXPECT_FALSE(o->help);
  EXPECT_TRUE(Parse({"--help"}, &error)->help);
  EXPECT_TRUE(Parse({"--version"}, &error)->version);
  // --help wins over a pair that could not run together.
  EXPECT_TRUE(Parse({"--record-demo", "--play-demo", "--help"}, &error));
  // Unlike the simulator, which insists on --frames, the game starts with no options at all.
  EXPECT_TRUE(Parse({}, &error));
}

// Every refusal says what was wrong in one line, naming the option.
TEST(GameOptions, RefusesBadCommandLines) {
  struct Case {
    std::vector<const char*> args;
    const char* message;
  };
  // The messages are compared whole, so rewording one in the parser means changing it here. An
  // empty value counts as a missing one, and --help has no short form.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"-h"}, "unknown option -h"},
      {{"room_menu"}, "unknown option room_menu"},
      {{"--room"}, "--room needs a value"},
      {{"--data", ""}, "--data needs a value"},
      {{"--save-dir"}, "--save-dir needs a value"},
      {{"--record-demo", "--play-demo"}, "--record-demo and --play-demo cannot be used together"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, &error)) << c.message;
    EXPECT_EQ(error, c.message);
  }
}

TEST(CommandLine, TheVersionNamesTheProgramTheGameAndTheEngine) {
  EXPECT_EQ(CommandLine_Version("hollowmere"),
            "hollowmere 1.0.0\nHollowmere v1.0.0, engine v0.6.0\n");
}

TEST(CommandLine, TheHelpOfEachProgramNamesEachOfItsOptions) {
  // The first list must appear in both usage texts, the second in the simulator's alone. This is a
  // plain substring search, so an option added to a parser is not covered until it is added here
  // too.
  for (const char* option : {"--room", "--practice", "--touch", "--record-demo", "--play-demo",
                             "--data", "--save-dir", "--input", "--help", "--version"}) {
    EXPECT_NE(std::string(kGameUsage).find(option), std::string::npos) << option;
    EXPECT_NE(std::string(kSimUsage).find(option), std::string::npos) << option;
  }
  for (const char* option : {"--frames", "--seed", "--input", "--screenshot", "--dump", "--god",
                             "--hide-demo-indicator", "--no-draw"}) {
    EXPECT_NE(std::string(kSimUsage).find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace hm
