#pragma once
// The audio service: playbacks of loaded sounds with loop, priority, pitch, gain fades and a
// track position. Everything this interface answers follows one clock, the frames handed to
// Audio_Update: a playback's position moves by pitch times each frame's length, and it ends,
// wraps and fades on that clock alone. So the game takes the same path whichever backend runs
// and however fast it renders; the backend (OpenAL, or the null one that makes no noise) only
// renders what the clock says, and is never asked what it played.

#include "runtime/audio/sound.h"

namespace rt {

enum class AudioBackend { Auto, OpenAL, Null };

// Playback handles start here and only grow during a run, so they never collide with sound
// numbers (which Audio_IsPlaying also accepts) and a stale handle never names a new playback.
constexpr int kAudioFirstHandle = 1000000;
// What Audio_Play gives when nothing was started.
constexpr int kAudioNoHandle = -1;

// Opens the preferred backend (a running one is shut down first). Auto uses OpenAL when a
// device can be opened and the null backend otherwise, with one debug line. Returns false only
// when OpenAL was asked for by name and could not be opened; the null backend runs then.
bool Audio_Init(AudioBackend preferred = AudioBackend::Auto);
void Audio_Shutdown();
// "openal", "null", or "none" before Audio_Init.
const char* Audio_GetBackendName();

// Once per game frame with the frame's length: moves positions and fades on, wraps looping
// playbacks and ends finished ones. Nothing else moves them; a zero, negative or non-finite
// length is ignored.
void Audio_Update(double seconds);

// How many playbacks may sound at once; when all are taken, a new playback replaces the
// lowest-priority one if that is below its own priority, and is refused otherwise.
void Audio_SetMaxVoices(int count);
int Audio_GetMaxVoices();

// Starts `sound` from the beginning at pitch 1 and gain 1. Returns the new playback's handle,
// or kAudioNoHandle when the sound is unknown, audio is not initialised or no voice is free.
int Audio_Play(int sound, int priority, bool loop);
bool Audio_Stop(int handle);
// Stops every playback of `sound`; returns how many there were.
int Audio_StopSound(int sound);
void Audio_StopAll();

bool Audio_Pause(int handle);   // false when unknown or already paused
bool Audio_Resume(int handle);  // false when unknown or not paused
bool Audio_IsPaused(int handle);
// A handle: that playback is running, paused included. A sound number: any playback of it is.
bool Audio_IsPlaying(int handle_or_sound);

// Pitch is a speed factor (1 normal, 2 an octave up and twice as fast); it must be above 0.
bool Audio_SetPitch(int handle, double factor);
double Audio_GetPitch(int handle);  // -1 when unknown
// Moves the gain (1 full) to `gain` linearly over `time_ms`, at once when time_ms <= 0.
bool Audio_SetGain(int handle, double gain, double time_ms = 0);
double Audio_GetGain(int handle);  // the current gain, mid-fade included; -1 when unknown

// Track position in seconds. Seeking a looping playback wraps into the track; seeking a
// non-looping one past its end ends it.
double Audio_GetPosition(int handle);  // -1 when unknown
bool Audio_SetPosition(int handle, double seconds);

// The player's volume of a sound group (sound.h), 0 to 1 (clamped; NaN is ignored); 1 until
// set, kept across Audio_Init. The backend renders every playback of the group's sounds at the
// playback's gain times its group's volume, so a change is heard at once, fades included. What
// the game reads (Audio_GetGain) stays the playback's own gain: volumes change nothing the game
// does.
void Audio_SetGroupVolume(SoundGroup group, double volume);
double Audio_GetGroupVolume(SoundGroup group);
// The gain the backend is told to render the playback at; -1 when unknown.
double Audio_GetOutputGain(int handle);

}  // namespace rt
