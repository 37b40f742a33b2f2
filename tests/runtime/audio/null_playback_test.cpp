// Playback on the null backend, whose clock is the frame updates alone.

#include <cmath>
#include <limits>

#include "tests/runtime/audio/audio_fixture.h"

namespace rt::audio_test {
namespace {

class NullPlaybackTest : public AudioTest {};

// The expected position is frames / 60 * pitch, less whole lengths when looping: 48 frames at
// pitch 2 make 1.6 s, which is 0.6 in a one-second loop.
struct PositionCase {
  const char* label;
  double length;
  bool loop;
  double pitch;
  int frames;
  bool playing;
  double position;  // -1 when it has ended
};

// The rows around the end use 59 and 61 frames. Sixty additions of 1/60 need not sum to exactly 1,
// so frame 60 itself is left open.
TEST_F(NullPlaybackTest, PositionFollowsPitchTimesElapsedTime) {
  const PositionCase cases[] = {
      {"pitch 1", 2.0, false, 1.0, 30, true, 0.5},
      {"pitch 2 runs twice as fast", 2.0, false, 2.0, 30, true, 1.0},
      {"pitch 0.5 runs half as fast", 2.0, false, 0.5, 60, true, 0.5},
      {"loop wraps keeping the overshoot", 1.0, true, 1.0, 75, true, 0.25},
      {"loop wraps at pitch 2", 1.0, true, 2.0, 48, true, 0.6},
      {"just before the end", 1.0, false, 1.0, 59, true, 59.0 / 60.0},
      {"non-looping piece ends", 1.0, false, 1.0, 61, false, -1},
      {"pitch 2 ends it in half the time", 1.0, false, 2.0, 31, false, -1},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.label);
    const int sound = Tone("tone", c.length);
    const int h = Audio_Play(sound, 0, c.loop);
    ASSERT_NE(h, kAudioNoHandle);
    ASSERT_TRUE(Audio_SetPitch(h, c.pitch));
    Frames(c.frames);
    EXPECT_EQ(Audio_IsPlaying(h), c.playing);
    EXPECT_NEAR(Audio_GetPosition(h), c.position, 1e-9);
    Audio_StopAll();
  }
}

TEST_F(NullPlaybackTest, StartsAtZeroAndZeroOrBadFrameLengthsChangeNothing) {
  const int h = Audio_Play(Tone("tone", 1.0), 0, false);
  EXPECT_EQ(Audio_GetPosition(h), 0.0);
  Audio_Update(0);
  Audio_Update(-1);
  Audio_Update(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(Audio_GetPosition(h), 0.0);
  // Accepting an infinite step would run this non-looping piece past its end.
  Audio_Update(std::numeric_limits<double>::infinity());
  EXPECT_EQ(Audio_GetPosition(h), 0.0);
}

struct SeekCase {
  const char* label;
  bool loop;
  double seek;
  bool accepted;
  bool playing;
  double position;
};

// A seek past the end of a non-looping piece is accepted yet ends it, so the position reads -1. A
// looping one wraps, 4.5 in a 2 s tone giving 0.5, but a negative seek goes to 0 rather than
// wrapping backwards.
TEST_F(NullPlaybackTest, SeekSetsOrWrapsOrEnds) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const SeekCase cases[] = {
      {"inside the track", false, 0.75, true, true, 0.75},
      {"looping seek past the end wraps", true, 4.5, true, true, 0.5},
      {"looping seek to the exact end wraps to 0", true, 2.0, true, true, 0.0},
      {"non-looping seek past the end ends it", false, 2.5, true, false, -1},
      {"negative means the start", true, -3.0, true, true, 0.0},
      {"NaN is refused", true, nan, false, true, 0.25},
  };
  const int sound = Tone("tone", 2.0);
  for (const SeekCase& c : cases) {
    SCOPED_TRACE(c.label);
    const int h = Audio_Play(sound, 0, c.loop);
    // Fifteen frames put the playback at 0.25 s, the position a refused seek must leave untouched.
    Frames(15);
    EXPECT_EQ(Audio_SetPosition(h, c.seek), c.accepted);
    EXPECT_EQ(Audio_IsPlaying(h), c.playing);
    EXPECT_NEAR(Audio_GetPosition(h), c.position, 1e-9);
    Audio_StopAll();
  }
}

TEST_F(NullPlaybackTest, SeekThenPlayOnFromThere) {
  const int h = Audio_Play(Tone("tone", 2.0), 0, true);
  ASSERT_TRUE(Audio_SetPosition(h, 1.9));
  Frames(12);  // 0.2 s: passes the end and wraps
  EXPECT_NEAR(Audio_GetPosition(h), 0.1, 1e-9);
}

// Pausing twice or resuming twice returns false, so the result tells whether the state changed.
// After resuming, 15 frames lead from 0.5 to 0.75 and 16 more pass the one-second end.
TEST_F(NullPlaybackTest, PauseHoldsPositionAndStillCountsAsPlaying) {
  const int h = Audio_Play(Tone("tone", 1.0), 0, false);
  Frames(30);
  ASSERT_TRUE(Audio_Pause(h));
  EXPECT_FALSE(Audio_Pause(h));
  Frames(120);  // far past the end of the piece
  EXPECT_TRUE(Audio_IsPlaying(h));
  EXPECT_TRUE(Audio_IsPaused(h));
  EXPECT_NEAR(Audio_GetPosition(h), 0.5, 1e-9);

  ASSERT_TRUE(Audio_Resume(h));
  EXPECT_FALSE(Audio_Resume(h));
  EXPECT_FALSE(Audio_IsPaused(h));
  Frames(15);
  EXPECT_NEAR(Audio_GetPosition(h), 0.75, 1e-9);
  Frames(16);
  EXPECT_FALSE(Audio_IsPlaying(h));
}

TEST_F(NullPlaybackTest, PitchMustBeAboveZero) {
  const int h = Audio_Play(Tone("tone", 1.0), 0, true);
  ASSERT_TRUE(Audio_SetPitch(h, 0.95));
  for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(Audio_SetPitch(h, bad)) << bad;
  }
  // A refused pitch must leave the last accepted one in force.
  EXPECT_DOUBLE_EQ(Audio_GetPitch(h), 0.95);
}

struct FadeCase {
  const char* label;
  double from;
  double to;
  double time_ms;
  int frames_to_target;
};

// The fade is linear in frame time. In the first row 59 frames cover 59/60 of the way, so the gain
// is 1 - 0.8 * 59/60, about 0.213, and the next frame lands on 0.2. The tone loops so that it
// cannot end during a fade.
TEST_F(NullPlaybackTest, FadeReachesTargetAfterItsTimeAndNotBefore) {
  const FadeCase cases[] = {
      {"one second down", 1.0, 0.2, 1000.0, 60},
      {"50 frames up, as an end of battle fades the room music in", 0.0, 1.0, 50 * 1000.0 / 60, 50},
      {"a single frame", 1.0, 0.0, 1000.0 / 60, 1},
  };
  const int sound = Tone("tone", 5.0);
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.label);
    const int h = Audio_Play(sound, 0, true);
    ASSERT_TRUE(Audio_SetGain(h, c.from));
    ASSERT_TRUE(Audio_SetGain(h, c.to, c.time_ms));
    // Starting a fade does not move the gain; the first step comes with the next frame.
    EXPECT_DOUBLE_EQ(Audio_GetGain(h), c.from);
    Frames(c.frames_to_target - 1);
    const double fraction = (c.frames_to_target - 1) * kFrame * 1000.0 / c.time_ms;
    EXPECT_NEAR(Audio_GetGain(h), c.from + (c.to - c.from) * fraction, 1e-9);
    EXPECT_NE(Audio_GetGain(h), c.to);
    Frames(1);
    EXPECT_DOUBLE_EQ(Audio_GetGain(h), c.to);
    // Further frames must not carry the gain beyond its target.
    Frames(10);
    EXPECT_DOUBLE_EQ(Audio_GetGain(h), c.to);
    Audio_StopAll();
  }
}

TEST_F(NullPlaybackTest, NewGainReplacesARunningFadeFromWhereItStands) {
  const int h = Audio_Play(Tone("tone", 5.0), 0, true);
  ASSERT_TRUE(Audio_SetGain(h, 0.0, 1000));
  Frames(30);
  EXPECT_NEAR(Audio_GetGain(h), 0.5, 1e-9);
  ASSERT_TRUE(Audio_SetGain(h, 1.0, 500));
  Frames(15);
  EXPECT_NEAR(Audio_GetGain(h), 0.75, 1e-9);
  ASSERT_TRUE(Audio_SetGain(h, 0.3));
  Frames(30);
  EXPECT_DOUBLE_EQ(Audio_GetGain(h), 0.3);
  EXPECT_FALSE(Audio_SetGain(h, -0.1));
  EXPECT_FALSE(Audio_SetGain(h, std::numeric_limits<double>::quiet_NaN()));
  EXPECT_DOUBLE_EQ(Audio_GetGain(h), 0.3);
}

TEST_F(NullPlaybackTest, StopSoundEndsEveryPlaybackOfThatSoundOnly) {
  const int blip = Tone("blip", 1.0);
  const int music = Tone("music", 3.0);
  const int a = Audio_Play(blip, 0, true);
  const int b = Audio_Play(blip, 0, false);
  const int m = Audio_Play(music, 1, true);
  // Audio_IsPlaying takes a sound as well as a handle; for a sound it is true while some playback
  // of it runs.
  EXPECT_TRUE(Audio_IsPlaying(blip));
  // The result is the number of playbacks stopped, so a repeated call returns 0.
  EXPECT_EQ(Audio_StopSound(blip), 2);
  EXPECT_FALSE(Audio_IsPlaying(a));
  EXPECT_FALSE(Audio_IsPlaying(b));
  EXPECT_FALSE(Audio_IsPlaying(blip));
  EXPECT_TRUE(Audio_IsPlaying(m));
  EXPECT_TRUE(Audio_IsPlaying(music));
  EXPECT_EQ(Audio_StopSound(blip), 0);
}

// A handle goes stale when its playback is stopped or the service restarts. Actions on it then
// return false and the getters return -1, so an old handle cannot reach a newer playback. The
// loaded sound itself survives the restart.
TEST_F(NullPlaybackTest, HandlesAreNeverZeroNorReusedAndStaleOnesAreRefused) {
  const int sound = Tone("tone", 1.0);
  const int first = Audio_Play(sound, 0, false);
  ASSERT_TRUE(Audio_Stop(first));
  const int second = Audio_Play(sound, 0, false);
  Audio_Init(AudioBackend::Null);  // a restart of the service keeps counting
  const int third = Audio_Play(sound, 0, false);
  EXPECT_GE(first, kAudioFirstHandle);
  EXPECT_GT(second, first);
  EXPECT_GT(third, second);

  EXPECT_FALSE(Audio_Stop(first));
  EXPECT_FALSE(Audio_Stop(second));
  EXPECT_FALSE(Audio_Pause(first));
  EXPECT_FALSE(Audio_SetPitch(first, 1.0));
  EXPECT_FALSE(Audio_SetGain(first, 1.0));
  EXPECT_FALSE(Audio_SetPosition(first, 0.0));
  EXPECT_EQ(Audio_GetPosition(first), -1.0);
  EXPECT_EQ(Audio_GetGain(first), -1.0);
  EXPECT_EQ(Audio_GetPitch(first), -1.0);
  EXPECT_TRUE(Audio_IsPlaying(third));
  EXPECT_EQ(Audio_Play(sound + 1000, 0, false), kAudioNoHandle);
}

TEST_F(NullPlaybackTest, NothingPlaysBeforeInit) {
  const int sound = Tone("tone", 1.0);
  // The fixture has already started the service, so it is shut down to reach the state without a
  // backend.
  Audio_Shutdown();
  EXPECT_STREQ(Audio_GetBackendName(), "none");
  EXPECT_EQ(Audio_Play(sound, 0, false), kAudioNoHandle);
  EXPECT_FALSE(Audio_IsPlaying(sound));
  Audio_Update(kFrame);
}

// The second argument of Audio_Play is the priority. With two voices taken by priorities 1 and 0,
// a playback of priority 2 pushes out the 0. A newcomer must beat the lowest one playing, so a 1
// against a 1 is refused.
TEST_F(NullPlaybackTest, LowestPriorityGivesWayWhenVoicesRunOut) {
  const int sound = Tone("tone", 1.0);
  Audio_SetMaxVoices(2);
  const int music = Audio_Play(sound, 1, true);
  const int effect = Audio_Play(sound, 0, true);
  const int urgent = Audio_Play(sound, 2, true);
  ASSERT_NE(urgent, kAudioNoHandle);
  EXPECT_FALSE(Audio_IsPlaying(effect));
  EXPECT_TRUE(Audio_IsPlaying(music));

  // A tie keeps what is playing.
  EXPECT_EQ(Audio_Play(sound, 1, true), kAudioNoHandle);
  EXPECT_EQ(Audio_Play(sound, 0, true), kAudioNoHandle);
  EXPECT_TRUE(Audio_IsPlaying(music));
  EXPECT_TRUE(Audio_IsPlaying(urgent));

  // Lowering the bound drops the lowest at once.
  Audio_SetMaxVoices(1);
  EXPECT_FALSE(Audio_IsPlaying(music));
  EXPECT_TRUE(Audio_IsPlaying(urgent));
}

// The first playback has priority 5 and the second 0, so the second could not push it out; it gets
// in only because 31 frames outlast the half-second tone.
TEST_F(NullPlaybackTest, AFinishedPlaybackFreesItsVoice) {
  const int sound = Tone("tone", 0.5);
  Audio_SetMaxVoices(1);
  const int first = Audio_Play(sound, 5, false);
  Frames(31);
  EXPECT_FALSE(Audio_IsPlaying(first));
  EXPECT_NE(Audio_Play(sound, 0, false), kAudioNoHandle);
}

TEST_F(NullPlaybackTest, RestartingABlipStopsThePreviousCopy) {
  // The typer's voice: stop any copy of the blip, then play it once, every letter.
  const int blip = Tone("blip", 0.2);
  int last = kAudioNoHandle;
  for (int letter = 0; letter < 5; ++letter) {
    Audio_StopSound(blip);
    const int h = Audio_Play(blip, 0, false);
    // On the first letter this asks about kAudioNoHandle, which must also read as not playing.
    EXPECT_FALSE(Audio_IsPlaying(last));
    last = h;
    Frames(1);
  }
  EXPECT_TRUE(Audio_IsPlaying(last));
  // One frame has passed since the last restart, so the position is a single frame and not the sum
  // over five letters.
  EXPECT_NEAR(Audio_GetPosition(last), kFrame, 1e-9);
}

}  // namespace
}  // namespace rt::audio_test
