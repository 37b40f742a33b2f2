#pragma once
// Shared by the audio tests: a scratch folder with tone files made by libsndfile, and a fixture
// that runs each test on a fresh backend with quiet, cleared debug output.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "runtime/audio/audio.h"
#include "runtime/base/debug.h"

namespace rt::audio_test {

constexpr double kFrame = 1.0 / 60.0;

// A folder of its own under the system temp folder, removed with the object.
class ScratchDir {
 public:
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string leaf = "hm_audio_";
    if (info) leaf += std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : leaf) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / leaf;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Writes `seconds` of a quiet 440 Hz tone; returns false when libsndfile refuses.
inline bool WriteTone(const std::string& path, double seconds, int rate = 8000, int channels = 1,
                      int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  const auto frames = static_cast<sf_count_t>(std::llround(seconds * rate));
  std::vector<float> samples(static_cast<size_t>(frames * channels));
  for (sf_count_t f = 0; f < frames; ++f) {
    const float v = 0.25f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * f / rate));
    for (int c = 0; c < channels; ++c) samples[static_cast<size_t>(f * channels + c)] = v;
  }
  const bool ok = sf_writef_float(file, samples.data(), frames) == frames;
  sf_close(file);
  return ok;
}

// OpenAL tests run on OpenAL Soft's null output, never on a real card. The test environment
// should name that driver already; an explicit choice made by whoever runs the tests is kept.
inline void UseOpenAlNullOutput() { setenv("ALSOFT_DRIVERS", "null", 0); }

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug_SetEcho(false);
    Debug_ClearCaptured();
    Audio_Init(AudioBackend::Null);
  }
  void TearDown() override {
    Audio_Shutdown();
    Audio_SetMaxVoices(kDefaultVoices);
    Debug_SetEcho(true);
  }

  // A mono 8 kHz tone of `seconds` loaded as `name` (lengths are exact at that rate).
  int Tone(const std::string& name, double seconds) {
    const std::string path = dir_.File(name + ".wav");
    EXPECT_TRUE(WriteTone(path, seconds));
    return Sound_Load(name, path);
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Audio_Update(kFrame);
  }

  const int kDefaultVoices = Audio_GetMaxVoices();
  ScratchDir dir_;
};

}  // namespace rt::audio_test
