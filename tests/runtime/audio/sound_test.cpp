// Loading sounds: decoding, lookup, and the silent stand-by for files that cannot be read.

#include <fstream>

#include "tests/runtime/audio/audio_fixture.h"

namespace rt::audio_test {
namespace {

class SoundTest : public AudioTest {};

// One generated tone: channels is what gets written to the file and expect_channels what the
// loaded sound must report. They differ where four channels become one. seconds is both the length
// written and the length expected back.
struct DecodeCase {
  const char* label;
  const char* file;
  int format;
  int rate;
  int channels;
  double seconds;
  int expect_channels;
  double tolerance;
};

TEST_F(SoundTest, DecodesWavAndOggWithTheirLength) {
  const DecodeCase cases[] = {
      {"mono WAV", "mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 0.5, 1, 1e-12},
      {"stereo WAV", "stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 1.25, 2, 1e-12},
      {"float WAV", "float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 22050, 1, 0.2, 1, 1e-12},
      {"four channels mixed down", "quad.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 4, 0.5, 1,
       1e-12},
      {"OGG/Vorbis", "music.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 2.0, 2, 0.01},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = dir_.File(c.file);
    ASSERT_TRUE(WriteTone(path, c.seconds, c.rate, c.channels, c.format));
    const int id = Sound_Load(c.file, path);
    ASSERT_TRUE(Sound_Exists(id));
    const Sound* sound = Sound_Get(id);
    EXPECT_FALSE(sound->standby);
    EXPECT_EQ(sound->sample_rate, c.rate);
    EXPECT_EQ(sound->channels, c.expect_channels);
    // WAV lengths come out as whole frames, such as 0.2 s at 22050 Hz = 4410 frames, so 1e-12 only
    // leaves room for rounding. The lossy OGG case may be off by a hundredth of a second.
    EXPECT_NEAR(Sound_GetLength(id), c.seconds, c.tolerance);
    // The tone is a quarter of full scale: the samples must carry it, not silence or clipping.
    int16_t peak = 0;
    for (int16_t s : sound->samples) peak = std::max<int16_t>(peak, s);
    // A quarter of full scale is about 8192 and the margin about 1638, so a peak from 6554 to 9830
    // passes. Silence would give 0 and clipping 32767.
    EXPECT_NEAR(peak, 0.25 * 32767, 0.05 * 32767);
  }
  // Nothing clears the captured lines between cases, so this covers all the loads above.
  EXPECT_TRUE(Debug_Captured().empty());
}

TEST_F(SoundTest, FindsByNameAndNumber) {
  const int a = Tone("snd_a", 0.1);
  const int b = Tone("snd_b", 0.1);
  EXPECT_NE(a, b);
  EXPECT_EQ(Sound_Find("snd_a"), a);
  EXPECT_EQ(Sound_Find("snd_b"), b);
  EXPECT_EQ(Sound_GetName(b), "snd_b");
  EXPECT_EQ(Sound_Find("snd_never_loaded"), -1);
  // -1 is also what a failed Sound_Find returns, so its result can go straight into these calls
  // without a check.
  for (int bad : {-1, 1000000}) {
    EXPECT_FALSE(Sound_Exists(bad));
    EXPECT_EQ(Sound_GetName(bad), "");
    EXPECT_EQ(Sound_GetLength(bad), -1.0);
    EXPECT_EQ(Sound_Get(bad), nullptr);
  }
}

TEST_F(SoundTest, UnreadableFilesGiveOneLineAndASilentStandby) {
  const std::string garbage = dir_.File("garbage.wav");
  std::ofstream(garbage) << "this is not a sound file";
  const std::string empty = dir_.File("empty.wav");
  // Zero seconds of tone: the write itself must succeed, so the failure tested below comes from
  // loading a file without samples, not from a missing one.
  ASSERT_TRUE(WriteTone(empty, 0.0));
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"snd_missing", dir_.File("no_such_file.ogg")},
      {"snd_garbage", garbage},
      {"snd_empty", empty},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that the count below belongs to this load alone.
    Debug_ClearCaptured();
    const int id = Sound_Load(c.name, c.path);
    ASSERT_EQ(Debug_Captured().size(), 1u);
    EXPECT_TRUE(Debug_CapturedContains(c.name));
    EXPECT_TRUE(Debug_CapturedContains(c.path));
    EXPECT_EQ(Sound_Find(c.name), id);
    const Sound* sound = Sound_Get(id);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->standby);
    // An unknown number has length -1, so a positive length shows that the stand-by holds real, if
    // silent, samples.
    EXPECT_GT(Sound_GetLength(id), 0.0);
    for (int16_t s : sound->samples) ASSERT_EQ(s, 0);
    // The game goes on: the stand-by plays like any sound.
    const int h = Audio_Play(id, 0, true);
    EXPECT_TRUE(Audio_IsPlaying(h));
  }
}

TEST_F(SoundTest, LoadingOverANameKeepsItsNumberAndStopsItsPlaybacks) {
  const int id = Tone("snd_reloaded", 1.0);
  const int h = Audio_Play(id, 0, true);
  EXPECT_EQ(Tone("snd_reloaded", 2.0), id);
  // The handle from before the reload must be dead, while the last check shows that the same
  // number can be played again with the new samples.
  EXPECT_FALSE(Audio_IsPlaying(h));
  EXPECT_DOUBLE_EQ(Sound_GetLength(id), 2.0);
  EXPECT_TRUE(Audio_IsPlaying(Audio_Play(id, 0, true)));
}

}  // namespace
}  // namespace rt::audio_test
