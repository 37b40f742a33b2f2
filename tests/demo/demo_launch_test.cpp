// The command line's demos: recording from the first frame of play and saving at exit,
// playing the demo file from the first frame, and what a restart does to either.

#include "demo/demo_launch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/data/text_file.h"
#include "runtime/rooms/room.h"
#include "tests/demo/demo_fixture.h"

namespace hm::testing {
namespace {

class DemoLaunchTest : public DemoTest {
 protected:
  // The demo file as the game would write it, read without the flag store.
  std::string DemoFile() const {
    return rt::File_ReadText((dir_.dir() / "hollowmere_engine./flag/demo/0").string()).value_or("");
  }
  bool DemoFileExists() const {
    return std::filesystem::exists(dir_.dir() / "hollowmere_engine./flag/demo/0");
  }
  // The frame count of the recording in DEMO_DATA.
  static uint32_t RecordedFrames() {
    const std::vector<uint8_t> b = DemoBytes();
    if (b.size() < 9) return 0;
    const size_t at = 5 + b[4];
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
  }

  TempWorkingDir dir_;
};

TEST_F(DemoLaunchTest, RecordingTakesEveryButtonFromTheFirstFrameAndIsSavedAtExit) {
  DemoLaunch_Set(DemoLaunch::kRecord);
  Launch();
  ASSERT_TRUE(Demo_IsRecording());
  ASSERT_EQ(Demo_GetInputNumber(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Demo_GetInput(i), INPUT_UP + i);
  Frames(25);
  EXPECT_FALSE(DemoFileExists());
  ASSERT_TRUE(DemoLaunch_Finish());
  EXPECT_FALSE(Demo_IsRecording());
  EXPECT_EQ(RecordedFrames(), 25u);
  EXPECT_EQ(DemoFile(), Flag_GetRaw(FLAG_DEMO));
  // Once only.
  EXPECT_FALSE(DemoLaunch_Finish());
}

TEST_F(DemoLaunchTest, PlayingLoadsTheDemoFileAndPlaysFromTheFirstFrame) {
  DemoLaunch_Set(DemoLaunch::kRecord);
  Launch();
  KeyFrame(kKeyZ, true);
  KeyFrame(kKeyZ, false);
  ASSERT_TRUE(DemoLaunch_Finish());
  rt::Game_Shutdown();

  DemoLaunch_Set(DemoLaunch::kPlay);
  Launch();
  ASSERT_TRUE(Demo_IsPlaying());
  EXPECT_EQ(Player()->_frame_number, 2);
  button_probe* probe = AddProbe();
  Frames(2);
  EXPECT_EQ(probe->seen, (std::vector<std::pair<int, int>>{{INPUT_STATE_PRESSED, 0},
                                                           {INPUT_STATE_RELEASED, 0}}));
  ASSERT_TRUE(DemoLaunch_Finish());
  EXPECT_FALSE(Demo_IsPlaying());
  EXPECT_FALSE(AnyOverrideLeft());
}

TEST_F(DemoLaunchTest, PlayingWithoutADemoFileSaysSoAndPlaysNothing) {
  DemoLaunch_Set(DemoLaunch::kPlay);
  Launch();
  EXPECT_TRUE(rt::Debug_CapturedContains("Attempted to load flag type 5 from non-existing file"));
  EXPECT_FALSE(Demo_IsPlaying());
  EXPECT_TRUE(DemoLaunch_Finish());
}

// The restart ends the recording and saves what it holds, from the ending game's flags: the
// new game starts without DEMO_DATA, as its replay will, and records nothing.
TEST_F(DemoLaunchTest, ARecordingCutByARestartIsSavedThen) {
  DemoLaunch_Set(DemoLaunch::kRecord);
  Launch();
  Frames(10);
  rt::Game_Restart();
  Frames(1);
  ASSERT_FALSE(Demo_IsRecording());
  ASSERT_TRUE(DemoFileExists());
  EXPECT_EQ(DemoData(), "");
  Frames(5);
  EXPECT_FALSE(Demo_IsRecording());
  const std::string saved = DemoFile();
  ASSERT_TRUE(DemoLaunch_Finish());
  EXPECT_EQ(DemoFile(), saved);
  ASSERT_TRUE(Flag_Load(FLAG_DEMO));
  EXPECT_EQ(RecordedFrames(), 11u);
}

TEST_F(DemoLaunchTest, NothingRecordedLeavesTheOldDemoFile) {
  Launch();
  Flag_Set(FLAG_DEMO, DEMO_DATA, "kept");
  ASSERT_TRUE(Flag_Save(FLAG_DEMO));
  const std::string old_file = DemoFile();
  rt::Game_Shutdown();
  DemoLaunch_Set(DemoLaunch::kRecord);
  Launch();
  ASSERT_TRUE(Demo_StopRecording());  // as game code could
  rt::Debug_ClearCaptured();
  EXPECT_FALSE(DemoLaunch_Finish());
  EXPECT_TRUE(rt::Debug_CapturedContains("No demo was recorded; the demo file was not written."));
  EXPECT_EQ(DemoFile(), old_file);
}

TEST_F(DemoLaunchTest, WithoutARequestNothingStartsAndExitDoesNothing) {
  Launch();
  Frames(3);
  EXPECT_FALSE(Demo_IsRecording());
  EXPECT_FALSE(Demo_IsPlaying());
  EXPECT_FALSE(DemoLaunch_Finish());
  EXPECT_FALSE(DemoFileExists());
}

}  // namespace
}  // namespace hm::testing
