// Background music slots on the null audio backend, whose clock moves only with frames.

#include "core/bgm.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/audio/audio.h"
#include "runtime/rooms/game.h"

namespace hm {
namespace {

// A silent mono WAV of `seconds`. Each test process writes its own file: ctest runs the tests
// of this program side by side.
std::string SilentWav(const char* name, double seconds) {
  const std::string path =
      (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name)).string();
  SF_INFO info{};
  info.samplerate = 1000;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  std::vector<short> samples(static_cast<size_t>(seconds * info.samplerate), 0);
  sf_write_short(f, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(f);
  return path;
}

class BgmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Audio_Init(rt::AudioBackend::Null);
    piece_ = rt::Sound_Load("snd_test_piece", SilentWav("hm_bgm_piece.wav", 70));
    BGM_Init();
  }
  void TearDown() override { rt::Audio_Shutdown(); }
  int piece_ = -1;
};

TEST_F(BgmTest, LoopSectionJumpsBackKeepingTheOvershoot) {
  ASSERT_TRUE(BGM_Play(0, piece_, true, 10, 60));
  rt::Audio_SetPosition(BGM_GetID(0), 60.02);
  BGM_Step();
  EXPECT_NEAR(rt::Audio_GetPosition(BGM_GetID(0)), 10.02, 1e-6);
  // Without both loop points nothing jumps.
  ASSERT_TRUE(BGM_Play(1, piece_, true, -1, 60));
  rt::Audio_SetPosition(BGM_GetID(1), 61);
  BGM_Step();
  EXPECT_NEAR(rt::Audio_GetPosition(BGM_GetID(1)), 61, 1e-6);
}

TEST_F(BgmTest, SlotOperationsAndRefusals) {
  EXPECT_FALSE(BGM_Play(6, piece_));
  EXPECT_FALSE(BGM_Play(-1, piece_));
  EXPECT_FALSE(BGM_Play(0, 12345));
  EXPECT_EQ(BGM_GetID(7), -1);
  EXPECT_FALSE(BGM_Stop(0));  // silent slot

  ASSERT_TRUE(BGM_Play(0, piece_));
  const int first = BGM_GetID(0);
  ASSERT_TRUE(BGM_Play(0, piece_));  // replaces: the old playback never continues
  EXPECT_FALSE(rt::Audio_IsPlaying(first));
  EXPECT_NE(BGM_GetID(0), first);
  EXPECT_EQ(BGM_GetAudio(0), piece_);

  EXPECT_FALSE(BGM_Resume(0));  // playing, not paused
  EXPECT_TRUE(BGM_Pause(0));
  EXPECT_FALSE(BGM_Pause(0));
  EXPECT_TRUE(BGM_IsPlaying(0));  // paused still counts as playing
  EXPECT_TRUE(BGM_IsPaused(0));
  EXPECT_TRUE(BGM_Resume(0));
  EXPECT_FALSE(BGM_SetVolume(0, -1));
  EXPECT_DOUBLE_EQ(rt::Audio_GetGain(BGM_GetID(0)), 1);  // the refusals changed nothing
  EXPECT_TRUE(BGM_SetPitch(0, 0.95));
  EXPECT_DOUBLE_EQ(rt::Audio_GetPitch(BGM_GetID(0)), 0.95);
  EXPECT_TRUE(BGM_Stop(0));
  EXPECT_FALSE(BGM_IsPlaying(0));
  EXPECT_EQ(BGM_GetAudio(0), piece_);  // stopping keeps the entries
}

TEST_F(BgmTest, FadeTimeIsFramesHandedOverInMilliseconds) {
  ASSERT_TRUE(BGM_Play(0, piece_));
  ASSERT_TRUE(BGM_SetVolume(0, 0, 60));  // 60 frames at 60 per second: one second
  rt::Audio_Update(0.5);
  EXPECT_NEAR(rt::Audio_GetGain(BGM_GetID(0)), 0.5, 1e-6);
  rt::Audio_Update(0.5);
  EXPECT_NEAR(rt::Audio_GetGain(BGM_GetID(0)), 0, 1e-6);
  EXPECT_EQ(rt::Game_GetSpeed(), 60);
}

TEST_F(BgmTest, StartingAgainStopsWhatTheSlotsPlayed) {
  ASSERT_TRUE(BGM_Play(0, piece_));
  const int old = BGM_GetID(0);
  BGM_Init();  // as a game restart does
  EXPECT_FALSE(rt::Audio_IsPlaying(old));
  EXPECT_EQ(BGM_GetID(0), -1);
}

TEST_F(BgmTest, PieceWithoutLoopEnds) {
  ASSERT_TRUE(BGM_Play(2, piece_, false));
  rt::Audio_Update(71);
  EXPECT_FALSE(BGM_IsPlaying(2));
}

}  // namespace
}  // namespace hm
