#include "runtime/audio/null/null_device.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {
namespace {

struct NullVoice {
  int handle = 0;
  double length = 0;
  bool loop = false;
  bool paused = false;
  bool ended = false;
  double pitch = 1;
  double position = 0;
};

class NullDevice final : public AudioDevice {
 public:
  const char* Name() const override { return "null"; }

  bool Start(int handle, int, const Sound& sound, bool loop) override {
    NullVoice voice;
    voice.handle = handle;
    voice.length = sound.Length();
    voice.loop = loop;
    voices_.push_back(voice);
    return true;
  }

  void Stop(int handle) override {
    std::erase_if(voices_, [handle](const NullVoice& v) { return v.handle == handle; });
  }

  void SetPaused(int handle, bool paused) override {
    if (NullVoice* v = Find(handle)) v->paused = paused;
  }
  void SetPitch(int handle, double pitch) override {
    if (NullVoice* v = Find(handle)) v->pitch = pitch;
  }
  void SetGain(int, double) override {}

  double GetPosition(int handle) const override {
    const NullVoice* v = Find(handle);
    return v ? v->position : 0.0;
  }
  void SetPosition(int handle, double seconds) override {
    if (NullVoice* v = Find(handle)) v->position = seconds;
  }
  bool HasEnded(int handle) const override {
    const NullVoice* v = Find(handle);
    return !v || v->ended;
  }

  void Advance(double seconds) override {
    for (NullVoice& v : voices_) {
      if (v.paused || v.ended) continue;
      v.position += v.pitch * seconds;
      if (v.position < v.length) continue;
      if (v.loop && v.length > 0) {
        v.position = std::fmod(v.position, v.length);
      } else {
        // A real source rewinds when it stops; ended voices are reaped before anyone reads.
        v.position = 0;
        v.ended = true;
      }
    }
  }

  void ForgetSound(int) override {}

 private:
  NullVoice* Find(int handle) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [handle](const NullVoice& v) { return v.handle == handle; });
    return it == voices_.end() ? nullptr : &*it;
  }
  const NullVoice* Find(int handle) const { return const_cast<NullDevice*>(this)->Find(handle); }

  std::vector<NullVoice> voices_;
};

}  // namespace

std::unique_ptr<AudioDevice> NullDevice_Create() { return std::make_unique<NullDevice>(); }

}  // namespace rt
