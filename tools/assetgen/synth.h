#pragma once
// A small chip-style synthesiser: square, triangle, saw, sine and noise voices with an
// attack-decay-sustain-release envelope, vibrato, pitch sweeps and drops. Everything is
// computed from the note list alone (the noise comes from a fixed shift register), so the
// same sources always give the same samples.

#include <map>
#include <string>
#include <vector>

namespace gen {

enum class Wave { Square, Triangle, Saw, Sine, Noise };

struct Voice {
  Wave wave = Wave::Square;
  double duty = 0.5;  // square only: the high part of the cycle
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.05;  // seconds; sustain 0..1
  double volume = 0.3;
  double vib_rate = 0, vib_depth = 0, vib_delay = 0;  // Hz, semitones, seconds
  double drop_semitones = 0, drop_time = 0;           // the pitch starts this much higher and falls
  double noise_hz = 0;                                // noise clock; 0 follows the note's frequency
  bool short_noise = false;                           // the 93-step metallic noise loop
};

struct Note {
  double start = 0;     // seconds
  double length = 0.1;  // seconds the key is held; the release follows
  double freq = 440;
  double freq_end = 0;  // > 0: exponential sweep from freq to this over the held length
  double velocity = 1;
};

// Adds the note into `out` at `rate`. With `wrap` the buffer is a loop and samples past its end
// land at its start; otherwise the buffer grows as needed.
void RenderNote(std::vector<float>& out, int rate, const Voice& voice, const Note& note, bool wrap);

// A feedback echo over a looping buffer: the tail of the loop's end sounds at its start.
void LoopEcho(std::vector<float>& buffer, int rate, double delay, double feedback, double mix);

// Frequency of a note name such as "c4", "f#3" or "bb2" (a4 = 440 Hz); 0 when it is no note.
double NoteFrequency(const std::string& name);

// Parses "key=value" words into a map; a word without "=" is stored with an empty value.
std::map<std::string, std::string> ParseParams(const std::vector<std::string>& words, size_t from);
// Fills a voice from parameters (wave, duty, a, d, s, r, vol, vib, drop, noise, short);
// unknown keys are left for the caller. False when a value does not read.
bool ApplyVoiceParams(const std::map<std::string, std::string>& params, Voice* voice,
                      std::string* error);

}  // namespace gen
