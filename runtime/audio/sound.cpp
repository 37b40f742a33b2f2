#include "runtime/audio/sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

// Whole-number samples come out of libsndfile as 16 bits unchanged (wider ones shifted down);
// floating-point ones, whose scale libsndfile would set by the file's own peak, are read as
// floats and converted here.
bool IsWholeNumbers(int format) {
  switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
      return true;
    default:
      return false;
  }
}

constexpr sf_count_t kChunkFrames = 4096;

// Up to `frames` frames into `out` (frames * channels samples); how many were read.
sf_count_t ReadFrames(SNDFILE* file, bool whole, int channels, sf_count_t frames, int16_t* out) {
  if (whole) return sf_readf_short(file, out, frames);
  std::vector<float> floats(static_cast<size_t>(std::min(frames, kChunkFrames) * channels));
  sf_count_t done = 0;
  while (done < frames) {
    const sf_count_t got =
        sf_readf_float(file, floats.data(), std::min(frames - done, kChunkFrames));
    if (got <= 0) break;
    for (sf_count_t i = 0; i < got * channels; ++i) {
      out[done * channels + i] = ToSample(floats[static_cast<size_t>(i)]);
    }
    done += got;
  }
  return done;
}

// Reads the whole file as 16-bit frames, one or two channels, straight into the sound's
// buffer. Returns "" on success or why not.
std::string Decode(const std::string& path, Sound& out) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return sf_strerror(nullptr);
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> closer(file, sf_close);
  if (info.channels < 1 || info.samplerate < 1) return "no channels or no sample rate";
  if (static_cast<double>(info.frames) > kMaxSeconds * info.samplerate) return "too long";

  const int in_channels = info.channels;
  const bool whole = IsWholeNumbers(info.format);
  out.sample_rate = info.samplerate;
  out.channels = in_channels == 2 ? 2 : 1;
  out.samples.clear();
  // As many frames as the header promises, in one read; then on in chunks, since a damaged
  // header can also promise too few.
  sf_count_t want = info.frames > 0 ? info.frames : kChunkFrames;
  std::vector<int16_t> mix;  // frames of more than two channels, mixed down to one
  for (;;) {
    const size_t at = out.samples.size();
    sf_count_t got = 0;
    if (in_channels <= 2) {
      out.samples.resize(at + static_cast<size_t>(want * in_channels));
      got = ReadFrames(file, whole, in_channels, want, out.samples.data() + at);
      out.samples.resize(at + static_cast<size_t>(std::max<sf_count_t>(got, 0) * in_channels));
    } else {
      mix.resize(static_cast<size_t>(want * in_channels));
      got = ReadFrames(file, whole, in_channels, want, mix.data());
      for (sf_count_t f = 0; f < got; ++f) {
        int sum = 0;
        for (int c = 0; c < in_channels; ++c) sum += mix[static_cast<size_t>(f * in_channels + c)];
        out.samples.push_back(
            static_cast<int16_t>(std::lround(static_cast<double>(sum) / in_channels)));
      }
    }
    if (got <= 0) break;
    if (static_cast<double>(out.Frames()) > kMaxSeconds * out.sample_rate) return "too long";
    want = kChunkFrames;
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

bool Sound_SetGroup(int id, SoundGroup group) {
  Sound* sound = Sounds().Get(id);
  if (!sound) return false;
  sound->group = group;
  return true;
}

SoundGroup Sound_GetGroup(int id) {
  const Sound* sound = Sounds().Get(id);
  return sound ? sound->group : SoundGroup::kSound;
}

}  // namespace rt
