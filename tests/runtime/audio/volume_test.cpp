// The player's volumes of the two sound groups: what the backend is told to render, while the
// game keeps reading each playback's own gain.

#include <map>
#include <memory>

#include "runtime/audio/device.h"
#include "tests/runtime/audio/audio_fixture.h"

namespace rt::audio_test {
namespace {

// A backend that renders nothing and remembers the last gain each voice was given (1 at start,
// as a device starts every voice).
class GainRecorder final : public AudioDevice {
 public:
  explicit GainRecorder(std::map<int, double>* gains) : gains_(gains) {}
  const char* Name() const override { return "recorder"; }
  bool Start(int handle, int, const Sound&, bool) override {
    (*gains_)[handle] = 1;
    return true;
  }
  void Stop(int handle) override { gains_->erase(handle); }
  void SetPaused(int, bool) override {}
  void SetPitch(int, double) override {}
  void SetGain(int handle, double gain) override { (*gains_)[handle] = gain; }
  void SetPosition(int, double) override {}
  void ForgetSound(int) override {}

 private:
  std::map<int, double>* gains_;
};

class VolumeTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    Audio_InitWithDevice(std::make_unique<GainRecorder>(&told_));
    music_ = Tone("volume_music", 2);
    effect_ = Tone("volume_effect", 2);
    ASSERT_TRUE(Sound_SetGroup(music_, SoundGroup::kMusic));
  }
  void TearDown() override {
    for (SoundGroup g : {SoundGroup::kSound, SoundGroup::kMusic}) Audio_SetGroupVolume(g, 1);
    AudioTest::TearDown();
  }

  std::map<int, double> told_;
  int music_ = -1, effect_ = -1;
};

TEST_F(VolumeTest, EachGroupScalesWhatTheBackendRendersAndNothingTheGameReads) {
  Audio_SetGroupVolume(SoundGroup::kMusic, 0.5);
  const int music = Audio_Play(music_, 1, true);
  const int effect = Audio_Play(effect_, 0, false);
  EXPECT_DOUBLE_EQ(told_[music], 0.5);  // from its first frame
  EXPECT_DOUBLE_EQ(told_[effect], 1);
  EXPECT_DOUBLE_EQ(Audio_GetGain(music), 1);
  EXPECT_DOUBLE_EQ(Audio_GetOutputGain(music), 0.5);

  // A change reaches the playing voices of its group at once, and only those.
  Audio_SetGroupVolume(SoundGroup::kSound, 0.3);
  EXPECT_DOUBLE_EQ(told_[effect], 0.3);
  EXPECT_DOUBLE_EQ(told_[music], 0.5);

  // The game's own gain and fades go on underneath the volume.
  ASSERT_TRUE(Audio_SetGain(music, 0.8));
  EXPECT_DOUBLE_EQ(told_[music], 0.4);
  ASSERT_TRUE(Audio_SetGain(music, 0, 1000 * kFrame * 10));
  Frames(5);
  EXPECT_NEAR(Audio_GetGain(music), 0.4, 1e-9);
  EXPECT_NEAR(told_[music], 0.2, 1e-9);

  Audio_SetGroupVolume(SoundGroup::kMusic, 0);
  EXPECT_DOUBLE_EQ(told_[music], 0);
  EXPECT_TRUE(Audio_IsPlaying(music));  // silent, not stopped
  EXPECT_DOUBLE_EQ(Audio_GetOutputGain(12345), -1);
}

TEST_F(VolumeTest, VolumesAreClampedAndOutliveTheBackend) {
  struct Case {
    double set, expected;
  };
  for (const Case c : {Case{1.5, 1}, Case{-0.2, 0}, Case{0.7, 0.7}}) {
    Audio_SetGroupVolume(SoundGroup::kMusic, c.set);
    EXPECT_DOUBLE_EQ(Audio_GetGroupVolume(SoundGroup::kMusic), c.expected) << c.set;
  }
  Audio_SetGroupVolume(SoundGroup::kMusic, std::nan(""));
  EXPECT_DOUBLE_EQ(Audio_GetGroupVolume(SoundGroup::kMusic), 0.7);
  Audio_Init(AudioBackend::Null);
  EXPECT_DOUBLE_EQ(Audio_GetGroupVolume(SoundGroup::kMusic), 0.7);
  EXPECT_DOUBLE_EQ(Audio_GetOutputGain(Audio_Play(music_, 1, true)), 0.7);
}

}  // namespace
}  // namespace rt::audio_test
