#include "runtime/audio/openal/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>

namespace rt {
namespace {

struct OpenAlVoice {
  ALuint source = 0;
  int sample_rate = 1;
  int64_t frames = 0;
  bool paused = false;
};

// Renders what the service's frame clock says. The source plays on in real time between frames,
// so it may run a little ahead or behind; it is put back on the clock at every seek, loop
// wrap and resume, and a source that ran out early is started again when it is moved.
//
// Sounds are uploaded whole, once, on their first play. Music of a few minutes is some tens of
// megabytes, which this game can afford; in return seeks and loop-point jumps are exact to the
// sample and immediate, and no streaming queue has to be refilled between frames.
class OpenAlDevice final : public AudioDevice {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

  ~OpenAlDevice() override {
    for (auto& [handle, voice] : voices_) {
      alSourceStop(voice.source);
      alDeleteSources(1, &voice.source);
    }
    for (auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  const char* Name() const override { return "openal"; }

  bool Start(int handle, int sound_id, const Sound& sound, bool loop) override {
    const ALuint buffer = BufferFor(sound_id, sound);
    if (buffer == 0) return false;
    alGetError();
    OpenAlVoice voice;
    alGenSources(1, &voice.source);
    if (alGetError() != AL_NO_ERROR) return false;
    voice.sample_rate = sound.sample_rate;
    voice.frames = sound.Frames();
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // Flat 2D sound: centred on the listener, no distance attenuation.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(voice.source, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcePlay(voice.source);
    voices_[handle] = voice;
    return true;
  }

  void Stop(int handle) override {
    auto it = voices_.find(handle);
    if (it == voices_.end()) return;
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    voices_.erase(it);
  }

  void SetPaused(int handle, bool paused) override {
    OpenAlVoice* v = Find(handle);
    if (!v) return;
    v->paused = paused;
    if (paused) {
      alSourcePause(v->source);
    } else if (State(*v) == AL_PAUSED) {
      alSourcePlay(v->source);
    }
  }
  void SetPitch(int handle, double pitch) override {
    if (const OpenAlVoice* v = Find(handle)) alSourcef(v->source, AL_PITCH, ToFloat(pitch));
  }
  void SetGain(int handle, double gain) override {
    if (const OpenAlVoice* v = Find(handle)) alSourcef(v->source, AL_GAIN, ToFloat(gain));
  }

  void SetPosition(int handle, double seconds) override {
    const OpenAlVoice* v = Find(handle);
    if (!v) return;
    const int64_t frame = std::llround(seconds * v->sample_rate);
    const int64_t last = v->frames > 0 ? v->frames - 1 : 0;
    // Started first, then moved, so the seek lands on a running source whatever state the
    // voice was in.
    if (!v->paused && State(*v) != AL_PLAYING) alSourcePlay(v->source);
    alSourcei(v->source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame < last ? frame : last));
  }

  void ForgetSound(int sound_id) override {
    auto it = buffers_.find(sound_id);
    if (it == buffers_.end()) return;
    alDeleteBuffers(1, &it->second);
    buffers_.erase(it);
  }

 private:
  static float ToFloat(double v) { return static_cast<float>(v); }

  OpenAlVoice* Find(int handle) {
    auto it = voices_.find(handle);
    return it == voices_.end() ? nullptr : &it->second;
  }
  static ALint State(const OpenAlVoice& v) {
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    return state;
  }

  ALuint BufferFor(int sound_id, const Sound& sound) {
    auto it = buffers_.find(sound_id);
    if (it != buffers_.end()) return it->second;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const ALenum format = sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)), sound.sample_rate);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    buffers_.emplace(sound_id, buffer);
    return buffer;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::unordered_map<int, ALuint> buffers_;      // by sound number
  std::unordered_map<int, OpenAlVoice> voices_;  // by playback handle
};

#ifdef __linux__
bool EnvSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

bool HasSoundCard() {
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  if (!cards || !std::getline(cards, first)) return false;
  return first.find("no soundcards") == std::string::npos;
}

bool HasSoundServer() {
  if (EnvSet("PULSE_SERVER")) return true;
  const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime_dir || !*runtime_dir) return false;
  std::error_code error;
  const std::filesystem::path dir(runtime_dir);
  return std::filesystem::exists(dir / "pulse" / "native", error) ||
         std::filesystem::exists(dir / "pipewire-0", error);
}
#endif

}  // namespace

bool OpenAlDevice_Likely() {
#ifdef __linux__
  return EnvSet("ALSOFT_DRIVERS") || HasSoundCard() || HasSoundServer();
#else
  return true;
#endif
}

std::unique_ptr<AudioDevice> OpenAlDevice_Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace rt
