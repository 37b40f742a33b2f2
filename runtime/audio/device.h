#pragma once
// What a backend does for the audio service: one voice per playback, addressed by the
// playback's handle. Handles, priorities and fades are kept above this line (audio.cpp), so
// every backend shares them and fades run on the frame clock whatever the device.

#include <memory>

#include "runtime/audio/sound.h"

namespace rt {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual const char* Name() const = 0;
  // Starts `sound` (number `sound_id`) from its start at pitch 1 and gain 1. False when the
  // device has no voice left.
  virtual bool Start(int handle, int sound_id, const Sound& sound, bool loop) = 0;
  virtual void Stop(int handle) = 0;
  virtual void SetPaused(int handle, bool paused) = 0;
  virtual void SetPitch(int handle, double pitch) = 0;
  virtual void SetGain(int handle, double gain) = 0;
  // Seconds into the track; SetPosition is given a position inside the track.
  virtual double GetPosition(int handle) const = 0;
  virtual void SetPosition(int handle, double seconds) = 0;
  // A non-looping voice that played to its end.
  virtual bool HasEnded(int handle) const = 0;
  // The frame clock moved on by `seconds`.
  virtual void Advance(double seconds) = 0;
  // The samples of sound `sound_id` are about to change; its voices are already stopped.
  virtual void ForgetSound(int sound_id) = 0;
};

// Loading a sound over an existing name stops its playbacks and tells the device.
void Audio_SoundReplaced(int sound_id);

}  // namespace rt
