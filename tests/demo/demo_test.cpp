// The demo module through the world: the input list and its refusals, one recorder or player,
// what a recording holds, and playback forcing the recorded states.

#include "demo/demo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/data/random.h"
#include "runtime/rooms/room.h"
#include "tests/demo/demo_fixture.h"

namespace hm::testing {
namespace {

// Launches the game for each test. The input list starts empty, so a test adds the buttons it
// wants before it records.
class DemoModuleTest : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    LaunchGame();
  }

  // Records a few frames of confirm and cancel with a probe watching, and leaves the keys up.
  static std::vector<std::pair<int, int>> RecordSomeFrames(button_probe* probe) {
    Demo_AddInput(INPUT_CONFIRM);
    Demo_AddInput(INPUT_CANCEL);
    Demo_StartRecording();
    // Cleared after the start, so the first pair seen belongs to the first recorded frame. The six
    // frames give confirm and cancel as (2,0), (1,0), (1,2), (3,1), (0,3), (2,0).
    probe->seen.clear();
    KeyFrame(kKeyZ, true);
    Frames(1);
    KeyFrame(kKeyX, true);
    KeyFrame(kKeyZ, false);
    KeyFrame(kKeyX, false);
    KeyFrame(kKeyZ, true);
    Demo_StopRecording();
    // Copied before the frames below, which the probe also sees but the recording does not hold.
    std::vector<std::pair<int, int>> seen = probe->seen;
    // One frame reads confirm as released and the next as none, so a state seen later in playback
    // cannot come from the keys.
    KeyFrame(kKeyZ, false);
    Frames(1);
    probe->seen.clear();
    return seen;
  }
};

uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
  // The top byte is widened before its shift, because a byte promoted to int could be shifted into
  // the sign bit. The caller makes sure that `at + 3` is inside the data.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
}

TEST_F(DemoModuleTest, InputListKeepsOrderAndRefusesDuplicatesAndWideIds) {
  EXPECT_EQ(Demo_GetInputNumber(), 0);
  EXPECT_TRUE(Demo_AddInput(INPUT_CANCEL));
  EXPECT_TRUE(Demo_AddInput(INPUT_CONFIRM));
  EXPECT_FALSE(Demo_AddInput(INPUT_CANCEL));
  // Each id is one byte of the recording.
  EXPECT_FALSE(Demo_AddInput(-1));
  // 255 is the widest id that fits; 256 would be stored as 0.
  EXPECT_FALSE(Demo_AddInput(256));
  EXPECT_EQ(Demo_GetInputNumber(), 2);
  EXPECT_EQ(Demo_GetInput(0), INPUT_CANCEL);
  EXPECT_EQ(Demo_GetInput(1), INPUT_CONFIRM);
  // An index outside the list gives -1, which can't be confused with an id because negative ids
  // are refused.
  EXPECT_EQ(Demo_GetInput(2), -1);
  EXPECT_EQ(Demo_GetInput(-1), -1);
  EXPECT_FALSE(Demo_RemoveInput(INPUT_MENU));
  EXPECT_TRUE(Demo_RemoveInput(INPUT_CANCEL));
  // Removal closes the gap, so confirm moves from index 1 to 0.
  EXPECT_EQ(Demo_GetInput(0), INPUT_CONFIRM);
  EXPECT_TRUE(Demo_ClearInput());
  EXPECT_EQ(Demo_GetInputNumber(), 0);
}

// The header's ids and the width of each frame come from the list, so a change in the middle of a
// recording would make its frames unreadable.
TEST_F(DemoModuleTest, TheListIsFixedWhileRecording) {
  ASSERT_TRUE(Demo_AddInput(INPUT_CONFIRM));
  ASSERT_TRUE(Demo_StartRecording());
  EXPECT_FALSE(Demo_AddInput(INPUT_CANCEL));
  EXPECT_FALSE(Demo_RemoveInput(INPUT_CONFIRM));
  EXPECT_FALSE(Demo_ClearInput());
  Demo_PauseRecording();  // paused is still recording
  EXPECT_FALSE(Demo_AddInput(INPUT_CANCEL));
  EXPECT_EQ(Demo_GetInputNumber(), 1);
  ASSERT_TRUE(Demo_StopRecording());
  EXPECT_TRUE(Demo_AddInput(INPUT_CANCEL));
}

TEST_F(DemoModuleTest, AtMostOneRecorderOrPlayer) {
  ASSERT_TRUE(Demo_StartRecording());
  EXPECT_FALSE(Demo_StartRecording());
  EXPECT_FALSE(Demo_StartPlaying());
  // Stopping is refused for the kind of demo that isn't running, and the recorder stays.
  EXPECT_FALSE(Demo_StopPlaying());
  EXPECT_EQ(rt::Instance_Count(OBJ_DEMO_RECORDER), 1);
  ASSERT_TRUE(Demo_StopRecording());
  EXPECT_FALSE(Demo_StopRecording());
  ASSERT_TRUE(Demo_StartPlaying());  // the 0-frame recording just stored
  EXPECT_TRUE(Demo_IsPlaying());
  EXPECT_FALSE(Demo_StartRecording());
  EXPECT_FALSE(Demo_StartPlaying());
  EXPECT_EQ(rt::Instance_Count(OBJ_DEMO_PLAYER), 1);
  EXPECT_EQ(rt::Instance_Count(OBJ_DEMO_RECORDER), 0);
}

// Each call returns true only when it changes the state: pausing twice, resuming what runs, or
// doing either with no demo gives false.
TEST_F(DemoModuleTest, PauseAndResumeOnlyChangeSomething) {
  EXPECT_FALSE(Demo_PauseRecording());
  EXPECT_FALSE(Demo_ResumeRecording());
  EXPECT_FALSE(Demo_IsRecordingPaused());
  ASSERT_TRUE(Demo_StartRecording());
  EXPECT_FALSE(Demo_ResumeRecording());
  EXPECT_TRUE(Demo_PauseRecording());
  EXPECT_FALSE(Demo_PauseRecording());
  EXPECT_TRUE(Demo_IsRecordingPaused());
  EXPECT_TRUE(Demo_IsRecording());
  EXPECT_TRUE(Demo_ResumeRecording());
  EXPECT_FALSE(Demo_IsRecordingPaused());
  ASSERT_TRUE(Demo_StopRecording());
  EXPECT_FALSE(Demo_PausePlaying());
  ASSERT_TRUE(Demo_StartPlaying());
  EXPECT_TRUE(Demo_PausePlaying());
  EXPECT_TRUE(Demo_IsPlayingPaused());
  EXPECT_TRUE(Demo_ResumePlaying());
  EXPECT_FALSE(Demo_ResumePlaying());
}

// The size of a recording: 4 + 1 + n + 4 header bytes, then 1 + n per frame; the two 4-byte
// fields lowest byte first.
struct SizeCase {
  const char* name;
  std::vector<int> inputs;
  int frames;
  // The whole recording, header included: two buttons and 3 frames give 11 + 3 * 3 = 20.
  size_t bytes;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class DemoSizeTest : public DemoModuleTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(DemoSizeTest, HeaderThenOneFrameRateAndOneStatePerButtonAndFrame) {
  const SizeCase& c = GetParam();
  for (int input : c.inputs) ASSERT_TRUE(Demo_AddInput(input));
  ASSERT_TRUE(Demo_StartRecording());
  // Read now, because stopping removes the recorder.
  const uint32_t seed = static_cast<uint32_t>(Recorder()->_seed);
  Frames(c.frames);
  ASSERT_TRUE(Demo_StopRecording());
  const std::vector<uint8_t> b = DemoBytes();
  ASSERT_EQ(b.size(), c.bytes);
  EXPECT_EQ(U32At(b, 0), seed);
  // Checks the byte order without U32At, as do the two frame count bytes below: 300 is 0x012C, so
  // they are 44 and 1.
  EXPECT_EQ(b[0], seed & 0xFF);
  ASSERT_EQ(b[4], c.inputs.size());
  for (size_t i = 0; i < c.inputs.size(); ++i) EXPECT_EQ(b[5 + i], c.inputs[i]);
  const size_t count_at = 5 + c.inputs.size();
  EXPECT_EQ(U32At(b, count_at), static_cast<uint32_t>(c.frames));
  EXPECT_EQ(b[count_at], c.frames & 0xFF);
  EXPECT_EQ(b[count_at + 1], (c.frames >> 8) & 0xFF);
  // Steps from one frame's rate byte to the next. With zero frames the start equals the size and
  // the loop does not run.
  for (size_t at = count_at + 4; at < b.size(); at += 1 + c.inputs.size()) EXPECT_EQ(b[at], 60);
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, DemoSizeTest,
    ::testing::Values(SizeCase{"NoButtons300Frames", {}, 300, 9 + 300},
                      SizeCase{"ZeroFrames", {INPUT_CONFIRM, INPUT_CANCEL}, 0, 11},
                      SizeCase{"ConfirmAndCancel3Frames", {INPUT_CONFIRM, INPUT_CANCEL}, 3, 20}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST_F(DemoModuleTest, RecordsTheStatesEachBeginStepReads) {
  ASSERT_TRUE(Demo_AddInput(INPUT_CONFIRM));
  ASSERT_TRUE(Demo_AddInput(INPUT_CANCEL));
  ASSERT_TRUE(Demo_StartRecording());
  KeyFrame(kKeyZ, true);
  KeyFrame(kKeyX, true);
  KeyFrame(kKeyZ, false);
  Frames(1);
  // A paused recording skips frames.
  Demo_PauseRecording();
  // Cancel is released during the pause, so its released state (3) is never recorded: its states
  // go from 1 in the fourth frame to 0 in the fifth.
  KeyFrame(kKeyX, false);
  Demo_ResumeRecording();
  Frames(1);
  ASSERT_TRUE(Demo_StopRecording());
  const std::vector<uint8_t> b = DemoBytes();
  ASSERT_EQ(b.size(), 11u + 5 * 3);
  // The frame count follows the 5 bytes of seed and button count and the two ids, at offset 7.
  EXPECT_EQ(U32At(b, 7), 5u);
  const std::vector<uint8_t> frames(b.begin() + 11, b.end());
  EXPECT_EQ(frames, (std::vector<uint8_t>{60, 2, 0, 60, 1, 2, 60, 3, 1, 60, 0, 1, 60, 0, 0}));
}

TEST_F(DemoModuleTest, PlaybackGivesEveryStepTheRecordedStatesAndSeed) {
  button_probe* probe = AddProbe();
  const std::vector<std::pair<int, int>> recorded = RecordSomeFrames(probe);
  ASSERT_EQ(recorded.size(), 6u);
  const uint32_t recorded_seed = U32At(DemoBytes(), 0);
  // Any seed but the recorded one, so that the check after the start proves the player set it.
  rt::Random_SetSeed(recorded_seed + 1);
  // The device says otherwise during playback; the recording wins.
  rt::Input_InjectKey(kKeyX, true);
  ASSERT_TRUE(Demo_StartPlaying());
  EXPECT_EQ(rt::Random_GetSeed(), recorded_seed);
  Frames(6);
  EXPECT_EQ(probe->seen, recorded);
  EXPECT_EQ(Player()->_frame_current, 6);
  EXPECT_EQ(Player()->_fps, 60);
}

TEST_F(DemoModuleTest, RecordingReseedsFromTheGeneratorItself) {
  rt::Random_SetSeed(1234);
  // The recorder draws one number from the running generator and makes it the new seed, so the
  // same draw from 1234 predicts it.
  const uint32_t expected = rt::Random_Next();
  rt::Random_SetSeed(1234);
  ASSERT_TRUE(Demo_StartRecording());
  EXPECT_EQ(rt::Random_GetSeed(), expected);
  EXPECT_EQ(static_cast<uint32_t>(Recorder()->_seed), expected);
}

TEST_F(DemoModuleTest, OverridesStayAfterTheLastFrameAndGoWithStop) {
  button_probe* probe = AddProbe();
  const std::vector<std::pair<int, int>> recorded = RecordSomeFrames(probe);
  // The last frame must be a press: a real key would turn to held one frame later, so a repeated
  // press can only come from the overrides.
  ASSERT_EQ(recorded.back().first, INPUT_STATE_PRESSED);
  ASSERT_TRUE(Demo_StartPlaying());
  // Six recorded frames and three past the end; the player stays until it is stopped.
  Frames(6 + 3);
  ASSERT_TRUE(Demo_IsPlaying());
  EXPECT_TRUE(Player()->Finished());
  for (size_t i = 6; i < probe->seen.size(); ++i) EXPECT_EQ(probe->seen[i], recorded.back());
  ASSERT_TRUE(Demo_StopPlaying());
  // The keys were left up after recording, so without the override the button reads none.
  EXPECT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_NONE);
  EXPECT_FALSE(AnyOverrideLeft());
}

TEST_F(DemoModuleTest, PausedPlaybackHoldsTheFrameItIsAt) {
  button_probe* probe = AddProbe();
  const std::vector<std::pair<int, int>> recorded = RecordSomeFrames(probe);
  ASSERT_TRUE(Demo_StartPlaying());
  Frames(1);
  ASSERT_TRUE(Demo_PausePlaying());
  Frames(3);
  EXPECT_EQ(Player()->_frame_current, 1);
  ASSERT_TRUE(Demo_ResumePlaying());
  Frames(5);
  // One frame played, three paused on the same states, then the other five: 1 + 3 + 5 = 9 pairs. A
  // paused player keeps forcing its frame and doesn't hand the buttons back to the device.
  const std::vector<std::pair<int, int>> expected = {recorded[0], recorded[0], recorded[0],
                                                     recorded[0], recorded[1], recorded[2],
                                                     recorded[3], recorded[4], recorded[5]};
  EXPECT_EQ(probe->seen, expected);
}

TEST_F(DemoModuleTest, AZeroFrameRecordingPlaysWithoutForcingAnything) {
  ASSERT_TRUE(Demo_AddInput(INPUT_CONFIRM));
  ASSERT_TRUE(Demo_StartRecording());
  ASSERT_TRUE(Demo_StopRecording());
  // 4 + 1 + 1 + 4 bytes: a header with one id and no frames.
  ASSERT_EQ(DemoBytes().size(), 10u);
  ASSERT_TRUE(Demo_StartPlaying());
  Frames(3);
  EXPECT_TRUE(Demo_IsPlaying());
  EXPECT_TRUE(Player()->Finished());
  EXPECT_FALSE(AnyOverrideLeft());
}

// Unlike damaged data, which logs one line, a flag that was never set is no error and logs
// nothing.
TEST_F(DemoModuleTest, AnUnsetDemoMakesAPlayerThatGoesAtOnceSilently) {
  rt::Debug_ClearCaptured();
  EXPECT_TRUE(Demo_StartPlaying());
  EXPECT_FALSE(Demo_IsPlaying());
  EXPECT_TRUE(rt::Debug_Captured().empty());
  Frames(1);
  EXPECT_FALSE(AnyOverrideLeft());
}

TEST_F(DemoModuleTest, APlayerDestroyedAnyWayRemovesItsOverrides) {
  button_probe* probe = AddProbe();
  RecordSomeFrames(probe);
  ASSERT_TRUE(Demo_StartPlaying());
  Frames(1);
  ASSERT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_PRESSED);
  // Destroyed directly and not through Demo_StopPlaying, so the overrides must go with the
  // instance itself.
  rt::Instance_Destroy(Player());
  EXPECT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_NONE);
  EXPECT_FALSE(AnyOverrideLeft());
}

TEST_F(DemoModuleTest, ARestartEndsTheDemo) {
  ASSERT_TRUE(Demo_StartRecording());
  Frames(3);
  rt::Game_Restart();
  // The restart takes effect in this frame, not in the call above.
  Frames(1);
  EXPECT_FALSE(Demo_IsRecording());
  EXPECT_EQ(DemoData(), "");
  EXPECT_TRUE(Demo_StartRecording());
}

TEST_F(DemoModuleTest, GameEndStoresNothing) {
  ASSERT_TRUE(Demo_AddInput(INPUT_CONFIRM));
  ASSERT_TRUE(Demo_StartRecording());
  Frames(3);
  rt::Game_Shutdown();
  EXPECT_EQ(DemoData(), "");
  // The input list doesn't outlive the game either.
  EXPECT_EQ(Demo_GetInputNumber(), 0);
}

TEST_F(DemoModuleTest, TheIconBlinksWhileRunningAndStaysWhenPausedOrFinished) {
  ASSERT_TRUE(Demo_StartRecording());
  Frames(45);
  EXPECT_EQ(Recorder()->_icon_show_tick, 45);
  Frames(1);
  EXPECT_EQ(Recorder()->_icon_show_tick, 46);
  // The tick runs from 0 to 61, so frame 46 + 16 = 62 brings it back to 0.
  Frames(16);
  EXPECT_EQ(Recorder()->_icon_show_tick, 0);
  Frames(5);
  Demo_PauseRecording();
  // A paused demo puts the tick back to 0, where the icon shows, and it counts from there after
  // the resume.
  Frames(1);
  EXPECT_EQ(Recorder()->_icon_show_tick, 0);
  Demo_ResumeRecording();
  Frames(2);
  EXPECT_EQ(Recorder()->_icon_show_tick, 2);
  ASSERT_TRUE(Demo_StopRecording());
  // 45 + 1 + 16 + 5 + 2 frames; the paused one was not recorded.
  ASSERT_TRUE(Demo_StartPlaying());  // 69 frames
  Frames(68);
  EXPECT_EQ(Player()->_icon_show_tick, 68 % 62);
  // The 69th frame is the last, and a finished player holds the tick at 0 instead of going on to
  // 7.
  Frames(1);
  EXPECT_EQ(Player()->_icon_show_tick, 0);
}

}  // namespace
}  // namespace hm::testing
