// Playback on OpenAL Soft's null output, which renders in real time: the game must still see
// exactly what the null backend shows, frame by frame, because both follow the frame clock and
// neither is asked what it rendered.

#include <chrono>
#include <functional>
#include <ostream>
#include <thread>
#include <vector>

#include "tests/runtime/audio/audio_fixture.h"

namespace rt::audio_test {
namespace {

class OpenAlPlaybackTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    UseOpenAlNullOutput();
    if (!Audio_Init(AudioBackend::OpenAL)) GTEST_SKIP() << "no OpenAL device";
    ASSERT_STREQ(Audio_GetBackendName(), "openal");
  }
};

// What the game can read about one playback after a frame.
struct Sample {
  bool playing = false;
  bool sound_playing = false;
  double position = 0;
  double gain = 0;
  bool operator==(const Sample&) const = default;
};
void PrintTo(const Sample& s, std::ostream* os) {
  *os << (s.playing ? "playing" : "gone") << (s.sound_playing ? "" : " (sound idle)") << " at "
      << s.position << " gain " << s.gain;
}

// A scenario: a tone, how it starts, and what the game does to it before given frames.
struct Scenario {
  const char* label;
  double length;
  bool loop;
  double pitch;
  int frames;
  std::function<void(int frame, int handle)> before_frame;
};

// Plays the scenario on the running backend and reads the playback after every frame.
std::vector<Sample> Record(const Scenario& c, int sound) {
  const int h = Audio_Play(sound, 0, c.loop);
  EXPECT_NE(h, kAudioNoHandle);
  EXPECT_TRUE(Audio_SetPitch(h, c.pitch));
  std::vector<Sample> out;
  for (int frame = 1; frame <= c.frames; ++frame) {
    if (c.before_frame) c.before_frame(frame, h);
    Audio_Update(kFrame);
    out.push_back(
        {Audio_IsPlaying(h), Audio_IsPlaying(sound), Audio_GetPosition(h), Audio_GetGain(h)});
  }
  Audio_StopAll();
  return out;
}

TEST_F(OpenAlPlaybackTest, ReportsWhatTheNullBackendReportsFrameByFrame) {
  const Scenario cases[] = {
      {"pitch 2 ends a second-long piece in half a second", 1.0, false, 2.0, 40, nullptr},
      {"pitch 2 loop wraps four times", 0.5, true, 2.0, 60, nullptr},
      {"pitch 0.5 loop", 0.25, true, 0.5, 45, nullptr},
      {"pause holds past the end, resume plays it out", 0.5, false, 1.0, 80,
       [](int frame, int h) {
         if (frame == 20) Audio_Pause(h);
         if (frame == 50) Audio_Resume(h);
       }},
      {"loop points as the music uses them, at pitch 2", 2.0, true, 2.0, 90,
       [](int, int h) {
         const double p = Audio_GetPosition(h);
         if (p >= 1.5) Audio_SetPosition(h, 0.5 + (p - 1.5));
       }},
      {"seeks, a fade and a seek past the end", 1.0, false, 2.0, 40,
       [](int frame, int h) {
         if (frame == 5) Audio_SetPosition(h, 0.8);
         if (frame == 8) Audio_SetGain(h, 0, 100);
         if (frame == 12) Audio_SetPosition(h, 0.1);
         if (frame == 30) Audio_SetPosition(h, 1.5);
       }},
  };
  for (const Scenario& c : cases) {
    SCOPED_TRACE(c.label);
    const int sound = Tone("tone", c.length);
    ASSERT_TRUE(Audio_Init(AudioBackend::OpenAL));
    const std::vector<Sample> openal = Record(c, sound);
    Audio_Init(AudioBackend::Null);
    const std::vector<Sample> null = Record(c, sound);
    EXPECT_EQ(openal, null);
  }
}

TEST_F(OpenAlPlaybackTest, RealTimeMovesNothingBetweenFrames) {
  const int h = Audio_Play(Tone("tone", 0.1), 0, false);
  // Far longer than the piece: the device has played it out, the game has not.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(Audio_IsPlaying(h));
  EXPECT_EQ(Audio_GetPosition(h), 0.0);
  Frames(3);
  EXPECT_NEAR(Audio_GetPosition(h), 3 * kFrame, 1e-12);
  Frames(4);
  EXPECT_FALSE(Audio_IsPlaying(h));
}

TEST_F(OpenAlPlaybackTest, ADeviceOutOfVoicesChangesNothingTheGameSees) {
  // More playbacks than OpenAL Soft gives sources by default: the ones it cannot render play
  // silent, and count as playing all the same.
  constexpr int kPlaybacks = 600;
  Audio_SetMaxVoices(kPlaybacks);
  const int sound = Tone("tone", 1.0);
  std::vector<int> handles;
  for (int i = 0; i < kPlaybacks; ++i) handles.push_back(Audio_Play(sound, 0, false));
  Frames(30);
  for (int h : handles) {
    ASSERT_TRUE(Audio_IsPlaying(h));
    ASSERT_NEAR(Audio_GetPosition(h), 0.5, 1e-9);
  }
  EXPECT_LE(Debug_Captured().size(), 1u);
  Frames(31);
  for (int h : handles) ASSERT_FALSE(Audio_IsPlaying(h));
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
