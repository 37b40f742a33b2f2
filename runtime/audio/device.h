#pragma once
// What a backend does for the audio service: render one voice per playback, addressed by the
// playback's handle. Everything the game can ask about a playback (whether it plays, where it
// stands, when it ends or wraps, its fades) is kept above this line on the frame clock
// (audio.cpp), so no answer depends on the device; a backend is only told what to render and
// is never asked what it rendered.

#include <memory>

#include "runtime/audio/sound.h"

namespace rt {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual const char* Name() const = 0;
  // Starts `sound` (number `sound_id`) from its start at pitch 1 and gain 1. False when the
  // device has no voice left; the playback then goes on silent.
  virtual bool Start(int handle, int sound_id, const Sound& sound, bool loop) = 0;
  virtual void Stop(int handle) = 0;
  virtual void SetPaused(int handle, bool paused) = 0;
  virtual void SetPitch(int handle, double pitch) = 0;
  virtual void SetGain(int handle, double gain) = 0;
  // Puts the voice where the frame clock says the playback is: `seconds` inside the track. A
  // voice that ran out before the clock reached its end sounds again from there.
  virtual void SetPosition(int handle, double seconds) = 0;
  // The samples of sound `sound_id` are about to change; its voices are already stopped.
  virtual void ForgetSound(int sound_id) = 0;
};

// Loading a sound over an existing name stops its playbacks and tells the device.
void Audio_SoundReplaced(int sound_id);
// Runs the audio service on `device` (a running backend is shut down first): for tests that
// watch what a backend is told.
void Audio_InitWithDevice(std::unique_ptr<AudioDevice> device);

}  // namespace rt
