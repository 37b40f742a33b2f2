#include "runtime/audio/sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "runtime/audio/device.h"
#include "runtime/base/debug.h"
#include "runtime/base/registry.h"

namespace rt {
namespace {

// Refuses absurd headers before allocating: longer than any piece this game plays.
constexpr double kMaxSeconds = 30 * 60;
constexpr int kStandbyRate = 8000;
constexpr int kStandbyFrames = kStandbyRate / 2;

Registry<Sound>& Sounds() {
  static Registry<Sound> sounds;
  return sounds;
}

int16_t ToSample(float v) {
  if (!(v > -1.0f)) return -32767;  // also catches NaN
  if (v >= 1.0f) return 32767;
  return static_cast<int16_t>(std::lrint(v * 32767.0f));
}

// Reads the whole file as 16-bit frames, one or two channels. Returns "" on success or why not.
std::string Decode(const std::string& path, Sound& out) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return sf_strerror(nullptr);
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> closer(file, sf_close);
  if (info.channels < 1 || info.samplerate < 1) return "no channels or no sample rate";
  if (static_cast<double>(info.frames) > kMaxSeconds * info.samplerate) return "too long";

  const int in_channels = info.channels;
  out.sample_rate = info.samplerate;
  out.channels = in_channels == 2 ? 2 : 1;
  out.samples.clear();
  out.samples.reserve(static_cast<size_t>(std::max<sf_count_t>(info.frames, 0)) *
                      static_cast<size_t>(out.channels));
  // Read in chunks rather than trusting the header's frame count, which a damaged file lies about.
  constexpr sf_count_t kChunkFrames = 4096;
  std::vector<float> chunk(static_cast<size_t>(kChunkFrames * in_channels));
  for (;;) {
    const sf_count_t got = sf_readf_float(file, chunk.data(), kChunkFrames);
    if (got <= 0) break;
    for (sf_count_t f = 0; f < got; ++f) {
      const float* frame = &chunk[static_cast<size_t>(f * in_channels)];
      if (in_channels <= 2) {
        for (int c = 0; c < in_channels; ++c) out.samples.push_back(ToSample(frame[c]));
        continue;
      }
      float sum = 0;
      for (int c = 0; c < in_channels; ++c) sum += frame[c];
      out.samples.push_back(ToSample(sum / static_cast<float>(in_channels)));
    }
    if (static_cast<double>(out.Frames()) > kMaxSeconds * out.sample_rate) return "too long";
  }
  if (sf_error(file) != SF_ERR_NO_ERROR) return sf_strerror(file);
  if (out.samples.empty()) return "no samples";
  return "";
}

Sound Standby() {
  Sound sound;
  sound.sample_rate = kStandbyRate;
  sound.channels = 1;
  sound.samples.assign(kStandbyFrames, 0);
  sound.standby = true;
  return sound;
}

}  // namespace

int Sound_Load(std::string_view name, const std::string& path) {
  auto sound = std::make_unique<Sound>();
  const std::string error = Decode(path, *sound);
  if (!error.empty()) {
    Debug_Log("Cannot load sound " + std::string(name) + " from " + path + " (" + error +
              "), using silence instead.");
    *sound = Standby();
  }
  return Sound_Create(name, std::move(*sound));
}

int Sound_Create(std::string_view name, Sound sound) {
  if (sound.channels < 1 || sound.channels > 2 || sound.sample_rate <= 0) return -1;
  sound.name = std::string(name);
  const int existing = Sounds().Find(name);
  if (existing >= 0) Audio_SoundReplaced(existing);
  return Sounds().Add(name, std::make_unique<Sound>(std::move(sound)));
}

int Sound_Find(std::string_view name) { return Sounds().Find(name); }

bool Sound_Exists(int id) { return Sounds().Valid(id); }

const std::string& Sound_GetName(int id) { return Sounds().Name(id); }

double Sound_GetLength(int id) {
  const Sound* sound = Sounds().Get(id);
  return sound ? sound->Length() : -1.0;
}

const Sound* Sound_Get(int id) { return Sounds().Get(id); }

}  // namespace rt
