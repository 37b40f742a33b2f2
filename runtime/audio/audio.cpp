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

// A playback as the game sees it. Its position is the frame clock's: it moves only in
// Audio_Update, by pitch times the frame's length, and the device is told where to be.
struct Playback {
  int handle = 0;
  int sound = -1;
  SoundGroup group = SoundGroup::kSound;
  int priority = 0;
  bool loop = false;
  bool paused = false;
  double length = 0;    // seconds
  double position = 0;  // seconds into the track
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
  double volume[kSoundGroupCount] = {1, 1};  // by SoundGroup; kept across Shutdown and Init
  bool told_no_voice = false;  // the one debug line for a device out of voices, per Init
};

AudioState& State() {
  static AudioState state;
  return state;
}

bool Finite(double v) { return std::isfinite(v); }

double& Volume(SoundGroup group) { return State().volume[static_cast<int>(group)]; }

// The device renders a playback at its own gain scaled by its group's volume.
double OutputGain(const Playback& p) { return p.gain * Volume(p.group); }
void SendGain(const Playback& p) { State().device->SetGain(p.handle, OutputGain(p)); }

void Drop(std::vector<Playback>::iterator it) {
  AudioState& s = State();
  s.device->Stop(it->handle);
  s.playbacks.erase(it);
}

std::vector<Playback>::iterator FindPlayback(int handle) {
  AudioState& s = State();
  return std::find_if(s.playbacks.begin(), s.playbacks.end(),
                      [handle](const Playback& p) { return p.handle == handle; });
}

// The playback with `handle`, or nullptr. A playback that reached its end was dropped by the
// Audio_Update that took it there, so whatever is found is still playing.
Playback* Live(int handle) {
  AudioState& s = State();
  if (!s.device) return nullptr;
  auto it = FindPlayback(handle);
  return it == s.playbacks.end() ? nullptr : &*it;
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

// Moves the playback on by `seconds` of the frame clock; true when a non-looping one reached
// its end. A wrap keeps the overshoot and puts the device's voice at the same place, so
// whatever the device drifted from the clock in one pass is gone in the next.
bool StepPosition(Playback& p, double seconds) {
  if (p.paused) return false;
  p.position += p.pitch * seconds;
  if (p.position < p.length) return false;
  if (!p.loop || p.length <= 0) return true;
  p.position = std::fmod(p.position, p.length);
  State().device->SetPosition(p.handle, p.position);
  return false;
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
  SendGain(p);
}

}  // namespace

void Audio_InitWithDevice(std::unique_ptr<AudioDevice> device) {
  Audio_Shutdown();
  State().told_no_voice = false;
  State().device = std::move(device);
}

bool Audio_Init(AudioBackend preferred) {
  Audio_Shutdown();
  AudioState& s = State();
  s.told_no_voice = false;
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
  for (size_t i = s.playbacks.size(); i-- > 0;) {
    Playback& p = s.playbacks[i];
    StepFade(p, seconds * 1000.0);
    if (StepPosition(p, seconds)) Drop(s.playbacks.begin() + static_cast<long>(i));
  }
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
  if (static_cast<int>(s.playbacks.size()) >= s.max_voices) {
    auto victim = Victim(priority);
    if (victim == s.playbacks.end()) return kAudioNoHandle;
    Drop(victim);
  }
  const int handle = s.next_handle++;
  // A device that ran out before our own bound did renders nothing for this playback, and the
  // game sees it play all the same: which playbacks exist is decided here, never by a device.
  if (!s.device->Start(handle, sound, *data, loop) && !s.told_no_voice) {
    s.told_no_voice = true;
    Debug_Log("The sound device has no voice left; some sounds play silent.");
  }
  Playback p;
  p.handle = handle;
  p.sound = sound;
  p.group = data->group;
  p.priority = priority;
  p.loop = loop;
  p.length = data->Length();
  if (OutputGain(p) != 1) SendGain(p);
  s.playbacks.push_back(p);
  return handle;
}

bool Audio_Stop(int handle) {
  if (!Live(handle)) return false;
  Drop(FindPlayback(handle));
  return true;
}

int Audio_StopSound(int sound) {
  AudioState& s = State();
  if (!s.device) return 0;
  int stopped = 0;
  for (size_t i = s.playbacks.size(); i-- > 0;) {
    if (s.playbacks[i].sound != sound) continue;
    ++stopped;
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
  // Also brings back a voice that ran out while it was held.
  State().device->SetPosition(handle, p->position);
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
  SendGain(*p);
  return true;
}

double Audio_GetGain(int handle) {
  const Playback* p = Live(handle);
  return p ? p->gain : -1.0;
}

double Audio_GetPosition(int handle) {
  const Playback* p = Live(handle);
  return p ? p->position : -1.0;
}

bool Audio_SetPosition(int handle, double seconds) {
  Playback* p = Live(handle);
  if (!p || !Finite(seconds)) return false;
  double target = std::max(seconds, 0.0);
  if (target >= p->length) {
    if (!p->loop || p->length <= 0) return Audio_Stop(handle);
    target = std::fmod(target, p->length);
  }
  p->position = target;
  State().device->SetPosition(handle, target);
  return true;
}

void Audio_SetGroupVolume(SoundGroup group, double volume) {
  if (std::isnan(volume)) return;
  Volume(group) = std::clamp(volume, 0.0, 1.0);
  AudioState& s = State();
  if (!s.device) return;
  for (const Playback& p : s.playbacks) {
    if (p.group == group) SendGain(p);
  }
}

double Audio_GetGroupVolume(SoundGroup group) { return Volume(group); }

double Audio_GetOutputGain(int handle) {
  const Playback* p = Live(handle);
  return p ? OutputGain(*p) : -1.0;
}

void Audio_SoundReplaced(int sound_id) {
  AudioState& s = State();
  if (!s.device) return;
  Audio_StopSound(sound_id);
  s.device->ForgetSound(sound_id);
}

}  // namespace rt
