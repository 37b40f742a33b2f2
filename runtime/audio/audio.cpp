#include "runtime/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/audio/device.h"
#include "runtime/audio/null/null_device.h"
#include "runtime/audio/openal/openal_device.h"
#include "runtime/base/debug.h"

namespace rt {
namespace {

// Six music slots and a busy battle's effects fit with room to spare; the bound keeps a flood
// of effects from growing the mixing cost without end.
constexpr int kDefaultMaxVoices = 128;
// Frame lengths add up with rounding error; a fade counts as done within this of its end.
constexpr double kFadeSlackMs = 1e-6;

struct Playback {
  int handle = 0;
  int sound = -1;
  int priority = 0;
  bool loop = false;
  bool paused = false;
  double pitch = 1;
  double gain = 1;
  double fade_from = 1;
  double fade_to = 1;
  double fade_ms = 0;  // 0: not fading
  double fade_elapsed_ms = 0;
};

struct AudioState {
  std::unique_ptr<AudioDevice> device;
  std::vector<Playback> playbacks;  // oldest first
  // Kept across Shutdown and Init so a handle is never given twice in a run.
  int next_handle = kAudioFirstHandle;
  int max_voices = kDefaultMaxVoices;
};

AudioState& State() {
  static AudioState state;
  return state;
}

bool Finite(double v) { return std::isfinite(v); }

void Drop(std::vector<Playback>::iterator it) {
  AudioState& s = State();
  s.device->Stop(it->handle);
  s.playbacks.erase(it);
}

// The live playback with `handle`, or nullptr. One that played to its end is dropped here, so a
// query between frames never sees a finished playback as playing.
Playback* Live(int handle) {
  AudioState& s = State();
  if (!s.device) return nullptr;
  auto it = std::find_if(s.playbacks.begin(), s.playbacks.end(),
                         [handle](const Playback& p) { return p.handle == handle; });
  if (it == s.playbacks.end()) return nullptr;
  if (s.device->HasEnded(handle)) {
    Drop(it);
    return nullptr;
  }
  return &*it;
}

void DropEnded() {
  AudioState& s = State();
  for (size_t i = s.playbacks.size(); i-- > 0;) {
    if (s.device->HasEnded(s.playbacks[i].handle)) Drop(s.playbacks.begin() + static_cast<long>(i));
  }
}

// The playback that gives way to a new one of `priority`: the lowest-priority one, the oldest
// among equals, and only when it is below `priority`. A tie keeps what is playing, so a flood of
// equal effects cannot cut off the music.
std::vector<Playback>::iterator Lowest() {
  AudioState& s = State();
  return std::min_element(
      s.playbacks.begin(), s.playbacks.end(),
      [](const Playback& a, const Playback& b) { return a.priority < b.priority; });
}
std::vector<Playback>::iterator Victim(int priority) {
  auto lowest = Lowest();
  if (lowest == State().playbacks.end() || lowest->priority >= priority) {
    return State().playbacks.end();
  }
  return lowest;
}

void StepFade(Playback& p, double ms) {
  if (p.fade_ms <= 0) return;
  p.fade_elapsed_ms += ms;
  if (p.fade_elapsed_ms >= p.fade_ms - kFadeSlackMs) {
    p.gain = p.fade_to;
    p.fade_ms = 0;
  } else {
    p.gain = p.fade_from + (p.fade_to - p.fade_from) * (p.fade_elapsed_ms / p.fade_ms);
  }
  State().device->SetGain(p.handle, p.gain);
}

}  // namespace

bool Audio_Init(AudioBackend preferred) {
  Audio_Shutdown();
  AudioState& s = State();
  bool ok = true;
  if (preferred == AudioBackend::OpenAL) {
    s.device = OpenAlDevice_Open();
    ok = s.device != nullptr;
    if (!ok) Debug_Log("Cannot open an OpenAL device, audio runs silent.");
  } else if (preferred == AudioBackend::Auto) {
    if (!OpenAlDevice_Likely()) {
      Debug_Log("No sound device found, audio runs silent.");
    } else {
      s.device = OpenAlDevice_Open();
      if (!s.device) Debug_Log("Cannot open an OpenAL device, audio runs silent.");
    }
  }
  if (!s.device) s.device = NullDevice_Create();
  return ok;
}

void Audio_Shutdown() {
  AudioState& s = State();
  if (!s.device) return;
  Audio_StopAll();
  s.device.reset();
}

const char* Audio_GetBackendName() {
  const AudioState& s = State();
  return s.device ? s.device->Name() : "none";
}

void Audio_Update(double seconds) {
  AudioState& s = State();
  if (!s.device || !Finite(seconds) || seconds <= 0) return;
  s.device->Advance(seconds);
  for (Playback& p : s.playbacks) StepFade(p, seconds * 1000.0);
  DropEnded();
}

void Audio_SetMaxVoices(int count) {
  AudioState& s = State();
  s.max_voices = std::max(count, 1);
  if (!s.device) return;
  while (static_cast<int>(s.playbacks.size()) > s.max_voices) {
    Drop(Lowest());
  }
}

int Audio_GetMaxVoices() { return State().max_voices; }

int Audio_Play(int sound, int priority, bool loop) {
  AudioState& s = State();
  const Sound* data = Sound_Get(sound);
  if (!s.device || !data) return kAudioNoHandle;
  DropEnded();
  if (static_cast<int>(s.playbacks.size()) >= s.max_voices) {
    auto victim = Victim(priority);
    if (victim == s.playbacks.end()) return kAudioNoHandle;
    Drop(victim);
  }
  const int handle = s.next_handle++;
  if (!s.device->Start(handle, sound, *data, loop)) {
    // The device ran out before our own bound did.
    auto victim = Victim(priority);
    if (victim == s.playbacks.end()) return kAudioNoHandle;
    Drop(victim);
    if (!s.device->Start(handle, sound, *data, loop)) return kAudioNoHandle;
  }
  Playback p;
  p.handle = handle;
  p.sound = sound;
  p.priority = priority;
  p.loop = loop;
  s.playbacks.push_back(p);
  return handle;
}

bool Audio_Stop(int handle) {
  if (!Live(handle)) return false;
  AudioState& s = State();
  Drop(std::find_if(s.playbacks.begin(), s.playbacks.end(),
                    [handle](const Playback& p) { return p.handle == handle; }));
  return true;
}

int Audio_StopSound(int sound) {
  AudioState& s = State();
  if (!s.device) return 0;
  int stopped = 0;
  for (size_t i = s.playbacks.size(); i-- > 0;) {
    if (s.playbacks[i].sound != sound) continue;
    if (!s.device->HasEnded(s.playbacks[i].handle)) ++stopped;
    Drop(s.playbacks.begin() + static_cast<long>(i));
  }
  return stopped;
}

void Audio_StopAll() {
  AudioState& s = State();
  if (!s.device) return;
  for (const Playback& p : s.playbacks) s.device->Stop(p.handle);
  s.playbacks.clear();
}

bool Audio_Pause(int handle) {
  Playback* p = Live(handle);
  if (!p || p->paused) return false;
  p->paused = true;
  State().device->SetPaused(handle, true);
  return true;
}

bool Audio_Resume(int handle) {
  Playback* p = Live(handle);
  if (!p || !p->paused) return false;
  p->paused = false;
  State().device->SetPaused(handle, false);
  return true;
}

bool Audio_IsPaused(int handle) {
  const Playback* p = Live(handle);
  return p && p->paused;
}

bool Audio_IsPlaying(int handle_or_sound) {
  if (handle_or_sound >= kAudioFirstHandle) return Live(handle_or_sound) != nullptr;
  AudioState& s = State();
  if (!s.device) return false;
  DropEnded();
  return std::any_of(s.playbacks.begin(), s.playbacks.end(),
                     [handle_or_sound](const Playback& p) { return p.sound == handle_or_sound; });
}

bool Audio_SetPitch(int handle, double factor) {
  Playback* p = Live(handle);
  if (!p || !Finite(factor) || factor <= 0) return false;
  p->pitch = factor;
  State().device->SetPitch(handle, factor);
  return true;
}

double Audio_GetPitch(int handle) {
  const Playback* p = Live(handle);
  return p ? p->pitch : -1.0;
}

bool Audio_SetGain(int handle, double gain, double time_ms) {
  Playback* p = Live(handle);
  if (!p || !Finite(gain) || gain < 0 || std::isnan(time_ms)) return false;
  if (time_ms > 0) {
    p->fade_from = p->gain;
    p->fade_to = gain;
    p->fade_ms = time_ms;
    p->fade_elapsed_ms = 0;
    return true;
  }
  p->gain = gain;
  p->fade_ms = 0;
  State().device->SetGain(handle, gain);
  return true;
}

double Audio_GetGain(int handle) {
  const Playback* p = Live(handle);
  return p ? p->gain : -1.0;
}

double Audio_GetPosition(int handle) {
  if (!Live(handle)) return -1.0;
  return State().device->GetPosition(handle);
}

bool Audio_SetPosition(int handle, double seconds) {
  const Playback* p = Live(handle);
  if (!p || !Finite(seconds)) return false;
  const double length = Sound_GetLength(p->sound);
  double target = std::max(seconds, 0.0);
  if (target >= length) {
    if (!p->loop) return Audio_Stop(handle);
    target = std::fmod(target, length);
  }
  State().device->SetPosition(handle, target);
  return true;
}

void Audio_SoundReplaced(int sound_id) {
  AudioState& s = State();
  if (!s.device) return;
  Audio_StopSound(sound_id);
  s.device->ForgetSound(sound_id);
}

}  // namespace rt
