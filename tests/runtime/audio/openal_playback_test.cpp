// Playback on OpenAL Soft's null output, which plays in real time: these tests sleep a little
// and only check what holds with generous margins.

#include <chrono>
#include <thread>

#include "tests/runtime/audio/audio_fixture.h"

namespace rt::audio_test {
namespace {

using std::chrono::milliseconds;

class OpenAlPlaybackTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    UseOpenAlNullOutput();
    if (!Audio_Init(AudioBackend::OpenAL)) GTEST_SKIP() << "no OpenAL device";
    ASSERT_STREQ(Audio_GetBackendName(), "openal");
  }
};

TEST_F(OpenAlPlaybackTest, SeekThenReadBack) {
  const int h = Audio_Play(Tone("tone", 4.0), 0, true);
  ASSERT_NE(h, kAudioNoHandle);
  ASSERT_TRUE(Audio_SetPosition(h, 2.5));
  const double pos = Audio_GetPosition(h);
  EXPECT_GE(pos, 2.5 - 1e-3);
  EXPECT_LT(pos, 3.0);
  ASSERT_TRUE(Audio_SetPosition(h, 5.0));  // wraps to 1.0
  EXPECT_GE(Audio_GetPosition(h), 1.0 - 1e-3);
  EXPECT_LT(Audio_GetPosition(h), 1.5);
}

TEST_F(OpenAlPlaybackTest, PauseHoldsPosition) {
  const int h = Audio_Play(Tone("tone", 4.0), 0, true);
  std::this_thread::sleep_for(milliseconds(100));
  ASSERT_TRUE(Audio_Pause(h));
  const double held = Audio_GetPosition(h);
  std::this_thread::sleep_for(milliseconds(200));
  EXPECT_TRUE(Audio_IsPlaying(h));
  EXPECT_NEAR(Audio_GetPosition(h), held, 1e-3);
  ASSERT_TRUE(Audio_Resume(h));
  std::this_thread::sleep_for(milliseconds(200));
  EXPECT_GT(Audio_GetPosition(h), held + 0.05);
}

TEST_F(OpenAlPlaybackTest, PitchTwoRunsAboutTwiceAsFast) {
  const int sound = Tone("tone", 4.0);
  const int normal = Audio_Play(sound, 0, false);
  const int fast = Audio_Play(sound, 0, false);
  ASSERT_TRUE(Audio_SetPitch(fast, 2.0));
  std::this_thread::sleep_for(milliseconds(400));
  const double ratio = Audio_GetPosition(fast) / Audio_GetPosition(normal);
  EXPECT_GT(ratio, 1.4);
  EXPECT_LT(ratio, 2.8);
}

TEST_F(OpenAlPlaybackTest, ShortPieceEndsByItself) {
  const int h = Audio_Play(Tone("tone", 0.1), 0, false);
  EXPECT_TRUE(Audio_IsPlaying(h));
  for (int i = 0; i < 40 && Audio_IsPlaying(h); ++i) {
    std::this_thread::sleep_for(milliseconds(50));
  }
  EXPECT_FALSE(Audio_IsPlaying(h));
}

TEST_F(OpenAlPlaybackTest, FadesFollowTheFrameClock) {
  const int h = Audio_Play(Tone("tone", 4.0), 0, true);
  ASSERT_TRUE(Audio_SetGain(h, 0.0, 500));
  Frames(15);
  EXPECT_NEAR(Audio_GetGain(h), 0.5, 1e-9);
  Frames(15);
  EXPECT_DOUBLE_EQ(Audio_GetGain(h), 0.0);
  EXPECT_TRUE(Audio_IsPlaying(h));
}

}  // namespace
}  // namespace rt::audio_test
