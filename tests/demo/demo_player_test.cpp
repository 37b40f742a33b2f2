// Playback of damaged DEMO_DATA, and a recording's way through the demo file.

#include "demo/demo_player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/data/random.h"
#include "tests/demo/demo_fixture.h"

namespace hm::testing {
namespace {

// Each test starts in a launched game and supplies DEMO_DATA itself, as hand-made bytes or through
// a recording.
class DemoPlayerTest : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    LaunchGame();
  }
};

// A header with the seed 0x12345678, lowest byte first like the frame count.
std::vector<uint8_t> Header(const std::vector<uint8_t>& inputs, uint32_t frames) {
  std::vector<uint8_t> b = {0x78, 0x56, 0x34, 0x12};
  // The count is one byte, so `inputs` may hold at most 255 ids; a longer list would wrap here and
  // no longer match its header.
  b.push_back(static_cast<uint8_t>(inputs.size()));
  for (uint8_t input : inputs) b.push_back(input);
  // A count of 5 becomes 05 00 00 00. The frames are left to the caller, so a case can promise
  // more or fewer than it appends.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(frames >> (8 * i)));
  return b;
}
std::vector<uint8_t> Cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  for (uint8_t byte : b) a.push_back(byte);
  return a;
}
std::string Text(const std::vector<uint8_t>& bytes) { return rt::Base64_Encode(bytes); }

struct DamagedCase {
  const char* name;
  std::string text;  // DEMO_DATA; empty: a number is stored instead
  const char* reason;
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// Each frame takes one rate byte and one state per button. With one button, 5 promised frames need
// 5 * 2 = 10 bytes and the case gives 4. The huge count needs 8589934590 bytes, which would wrap
// in 32 bits. In NoSuchState the second frame holds the 7, and the message counts frames from 0.
std::vector<DamagedCase> DamagedCases() {
  const std::vector<uint8_t> confirm = {INPUT_CONFIRM};
  return {
      {"NotBase64", "a demo!", "not valid Base64"},
      {"Base64CutShort", "QUJ", "not valid Base64"},
      {"HeaderEndsInTheSeed", Text({1, 2, 3}), "ends inside its header"},
      {"HeaderEndsInTheIds", Text({1, 2, 3, 4, 3, INPUT_UP}), "ends inside its header"},
      {"HeaderEndsInTheFrameCount", Text({1, 2, 3, 4, 0, 9, 0}), "ends inside its header"},
      {"MoreFramesPromisedThanHeld", Text(Cat(Header(confirm, 5), {60, 2, 60, 1})),
       "promises 5 frames (10 bytes) but 4 bytes follow"},
      {"AHugeFrameCount", Text(Cat(Header(confirm, 0xFFFFFFFF), {60, 2})), "promises 4294967295"},
      {"BytesAfterTheLastFrame", Text(Cat(Header({}, 1), {60, 60})), "but 2 bytes follow"},
      {"NoSuchState", Text(Cat(Header(confirm, 2), {60, 2, 60, 7})),
       "frame 1 gives button 4 the state 7"},
      {"ANumber", "", "holds a number"},
  };
}

class DemoDamagedTest : public DemoPlayerTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DemoDamagedTest, ThePlayerGoesAtOnceWithOneLineAndTouchesNothing) {
  const DamagedCase& c = GetParam();
  // DEMO_DATA can hold a number as well as text, and an empty `text` selects that case.
  if (c.text.empty()) {
    Flag_Set(FLAG_DEMO, DEMO_DATA, 12);
  } else {
    Flag_Set(FLAG_DEMO, DEMO_DATA, c.text);
  }
  // None of the headers carries the seed 77, so the check below would catch a player that seeded
  // the generator before refusing its data.
  rt::Random_SetSeed(77);
  rt::Debug_ClearCaptured();
  // Starting reports true although the player is already gone when the call returns; only
  // Demo_IsPlaying tells that the data was refused.
  EXPECT_TRUE(Demo_StartPlaying());
  EXPECT_FALSE(Demo_IsPlaying());
  ASSERT_EQ(rt::Debug_Captured().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(rt::Debug_Captured()[0].rfind("The demo was not played: ", 0), 0u)
      << rt::Debug_Captured()[0];
  EXPECT_TRUE(rt::Debug_CapturedContains(c.reason)) << rt::Debug_Captured()[0];
  EXPECT_EQ(rt::Random_GetSeed(), 77u);
  Frames(2);
  EXPECT_FALSE(AnyOverrideLeft());
  // A player left behind would make this start fail.
  EXPECT_TRUE(Demo_StartRecording());
}

INSTANTIATE_TEST_SUITE_P(Data, DemoDamagedTest, ::testing::ValuesIn(DamagedCases()),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(DemoPlayerTest, AHandMadeRecordingPlays) {
  // Two frames of rate, cancel, confirm: 30 with pressed (2) and none (0), then 50 with held (1)
  // and pressed (2).
  StoreDemoBytes(Cat(Header({INPUT_CANCEL, INPUT_CONFIRM}, 2), {30, 2, 0, 50, 1, 2}));
  ASSERT_TRUE(Demo_StartPlaying());
  EXPECT_EQ(rt::Random_GetSeed(), 0x12345678u);
  EXPECT_EQ(Player()->_input_list, (std::vector<int>{INPUT_CANCEL, INPUT_CONFIRM}));
  EXPECT_EQ(Player()->_frame_number, 2);
  Frames(1);
  EXPECT_EQ(Player()->_fps, 30);
  EXPECT_EQ(Input_GetState(INPUT_CANCEL), INPUT_STATE_PRESSED);
  EXPECT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_NONE);
  Frames(1);
  EXPECT_EQ(Player()->_fps, 50);
  EXPECT_EQ(Input_GetState(INPUT_CANCEL), INPUT_STATE_HELD);
  EXPECT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_PRESSED);
}

TEST_F(DemoPlayerTest, ARecordingGoesThroughTheDemoFileLikeAnyFlagType) {
  TempWorkingDir dir;
  ASSERT_TRUE(Demo_AddInput(INPUT_CONFIRM));
  ASSERT_TRUE(Demo_StartRecording());
  KeyFrame(kKeyZ, true);
  KeyFrame(kKeyZ, false);
  ASSERT_TRUE(Demo_StopRecording());
  const std::string recorded = DemoData();
  ASSERT_TRUE(Flag_Save(FLAG_DEMO));
  EXPECT_TRUE(std::filesystem::exists(dir.dir() / "hollowmere_engine./flag/demo/0"));
  // Overwrites the recording in memory, so the comparison after the load can succeed only with
  // what the file held.
  Flag_Set(FLAG_DEMO, DEMO_DATA, "");
  ASSERT_TRUE(Flag_Load(FLAG_DEMO));
  EXPECT_EQ(DemoData(), recorded);
  ASSERT_TRUE(Demo_StartPlaying());
  Frames(1);
  EXPECT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_PRESSED);
  Frames(1);
  EXPECT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_RELEASED);
}

}  // namespace
}  // namespace hm::testing
