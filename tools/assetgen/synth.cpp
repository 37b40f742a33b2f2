/*
 * Turns notes into audio samples and reads the text that describes them. NoteFrequency gives the
 * pitch for a Note, while ParseParams splits words into a map that ApplyVoiceParams writes onto a
 * Voice. RenderNote walks through a note sample by sample: it bends the pitch, advances a phase
 * kept in 0..1, shapes the wave, scales it by Envelope and adds it to the buffer. LoopEcho echoes
 * only what the buffer holds when it is called, so the notes go in first. No state is kept between
 * calls.
 */
#include "assetgen/synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Smooths the jump of a square or saw wave at phase 0 (polynomial band-limited step).
double PolyBlep(double t, double dt) {
  if (dt <= 0) return 0;
  // The correction runs from -1 to 0 in the sample after the jump and from 0 to 1 in the sample
  // before it. A square at phase 0 becomes 1 - 1 = 0 and just before it -1 + 1 = 0, so both sides
  // meet in the middle.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0;
}

// The release falls in a straight line from the level reached at `held`, not from the sustain
// level, so a short note does not jump: with attack 0.01 and held 0.005 it falls from 0.5.
double Envelope(const Voice& v, double t, double held) {
  auto level_at = [&](double u) {
    if (u < v.attack) return v.attack > 0 ? u / v.attack : 1.0;
    const double d = u - v.attack;
    // With sustain 0.7, halfway through the decay gives 1 - 0.3 * 0.5 = 0.85.
    if (d < v.decay) return 1.0 - (1.0 - v.sustain) * (d / v.decay);
    return v.sustain;
  };
  if (t < held) return level_at(t);
  const double start = level_at(held);
  const double r = t - held;
  if (v.release <= 0 || r >= v.release) return 0;
  return start * (1.0 - r / v.release);
}

// An empty string gives no parts and a trailing comma adds none, but "1,,2" keeps its empty middle
// part, which ToNumber then refuses.
std::vector<std::string> SplitComma(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, ',')) out.push_back(part);
  return out;
}

// The whole string must be a number: "0.5x" fails on its length, empty or out-of-range text by the
// exception. `*out` may already be changed when this returns false.
bool ToNumber(const std::string& s, double* out) {
  try {
    size_t used = 0;
    *out = std::stod(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

double NoteFrequency(const std::string& name) {
  if (name.size() < 2) return 0;
  static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  const char letter = static_cast<char>(std::tolower(name[0]));
  if (letter < 'a' || letter > 'g') return 0;
  int semi = kSemis[letter - 'a'];
  size_t i = 1;
  // The first letter is taken before this loop, so in "bb2" the first b is the note and the second
  // a flat.
  while (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
    semi += name[i] == '#' ? 1 : -1;
    ++i;
  }
  if (i >= name.size()) return 0;
  const std::string octave_text = name.substr(i);
  for (char c : octave_text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  const int octave = std::stoi(octave_text);
  // Semitones counted so that a4 is 5 * 12 + 9 = 69, the reference for 440 Hz; c4 is 60, about
  // 261.63 Hz.
  const int midi = (octave + 1) * 12 + semi;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void RenderNote(std::vector<float>& out, int rate, const Voice& v, const Note& note, bool wrap) {
  const double total = note.length + std::max(0.0, v.release);
  const long start = std::lround(note.start * rate);
  const long count = std::lround(total * rate);
  if (!wrap && static_cast<long>(out.size()) < start + count) out.resize(start + count, 0.0f);
  // An empty loop has nowhere to put samples, and its size is the divisor of the wrap below.
  if (wrap && out.empty()) return;
  double phase = 0;
  double noise_clock = 0;
  unsigned lfsr = 1;
  double noise_value = 1;
  for (long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    double freq = note.freq;
    if (note.freq_end > 0 && note.length > 0) {
      // Clamped so that the release stays at the end pitch. A sweep from 440 to 880 is at about
      // 622 Hz halfway, equal musical steps in equal times.
      const double u = std::min(t / note.length, 1.0);
      freq = note.freq * std::pow(note.freq_end / note.freq, u);
    }
    if (v.drop_semitones != 0 && v.drop_time > 0) {
      // After `drop_time` seconds about 37% of the drop is left: 12 semitones have shrunk to about
      // 4.4.
      const double k = std::exp(-t / v.drop_time);
      freq *= std::pow(2.0, v.drop_semitones * k / 12.0);
    }
    if (v.vib_depth > 0 && t > v.vib_delay) {
      freq *=
          std::pow(2.0, v.vib_depth * std::sin(2 * kPi * v.vib_rate * (t - v.vib_delay)) / 12.0);
    }
    // Cycles per sample. Adding this to a running phase, instead of computing the phase from t,
    // keeps the wave unbroken while the pitch moves.
    const double dt = freq / rate;
    double s = 0;
    switch (v.wave) {
      case Wave::Square: {
        s = phase < v.duty ? 1.0 : -1.0;
        s += PolyBlep(phase, dt);
        // Shifts the phase so that the falling edge at `duty` lands on 0, where PolyBlep expects
        // the jump; the added 1 keeps the value from going negative.
        s -= PolyBlep(std::fmod(phase + 1.0 - v.duty, 1.0), dt);
        break;
      }
      case Wave::Triangle:
        s = 1.0 - 4.0 * std::fabs(phase - 0.5);
        break;
      case Wave::Saw:
        s = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        break;
      case Wave::Sine:
        s = std::sin(2 * kPi * phase);
        break;
      case Wave::Noise: {
        const double clock = v.noise_hz > 0 ? v.noise_hz : freq;
        // Fractions carry over between samples: a 11025 Hz clock at rate 44100 adds 0.25, so the
        // value changes every fourth sample. A clock above the rate shifts several times per
        // sample.
        noise_clock += clock / rate;
        while (noise_clock >= 1.0) {
          noise_clock -= 1.0;
          const unsigned tap = v.short_noise ? 6 : 1;
          const unsigned bit = (lfsr ^ (lfsr >> tap)) & 1u;
          // The new bit enters at the top of a 15-bit register. It starts at 1 because a register
          // of all zeros would feed itself zeros forever.
          lfsr = (lfsr >> 1) | (bit << 14);
          noise_value = (lfsr & 1u) ? 1.0 : -1.0;
        }
        s = noise_value;
        break;
      }
    }
    phase += dt;
    phase -= std::floor(phase);
    const double value = s * Envelope(v, t, note.length) * v.volume * note.velocity;
    long index = start + i;
    if (wrap) {
      index %= static_cast<long>(out.size());
    } else if (index >= static_cast<long>(out.size())) {
      break;
    }
    out[static_cast<size_t>(index)] += static_cast<float>(value);
  }
}

void LoopEcho(std::vector<float>& buffer, int rate, double delay, double feedback, double mix) {
  const size_t n = buffer.size();
  const size_t d = static_cast<size_t>(std::lround(delay * rate));
  if (n == 0 || d == 0) return;
  // Run the delay line around the loop several times so its state at the loop's start is the
  // one its end leaves behind; keep only the last pass.
  std::vector<float> line(d, 0.0f);
  std::vector<float> wet(n, 0.0f);
  size_t pos = 0;
  for (int pass = 0; pass < 4; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      const float delayed = line[pos];
      // The old value is read before this write, so the delay is exactly d samples. `buffer` stays
      // dry until all passes are done; otherwise the echo would be fed in twice.
      line[pos] = buffer[i] + delayed * static_cast<float>(feedback);
      pos = (pos + 1) % d;
      wet[i] = delayed;
    }
  }
  for (size_t i = 0; i < n; ++i) buffer[i] += wet[i] * static_cast<float>(mix);
}

// Splits at the first "=", so a value may contain more of them. A repeated key keeps its last
// value.
std::map<std::string, std::string> ParseParams(const std::vector<std::string>& words, size_t from) {
  std::map<std::string, std::string> out;
  for (size_t k = from; k < words.size(); ++k) {
    const size_t eq = words[k].find('=');
    if (eq == std::string::npos) {
      out[words[k]] = "";
    } else {
      out[words[k].substr(0, eq)] = words[k].substr(eq + 1);
    }
  }
  return out;
}

// Keys that are absent leave the voice's values alone, so parameters can be laid over defaults.
// Reading stops at the first bad value, and fields set before it stay changed.
bool ApplyVoiceParams(const std::map<std::string, std::string>& p, Voice* v, std::string* error) {
  auto num = [&](const char* key, double* target) {
    auto it = p.find(key);
    if (it == p.end()) return true;
    if (ToNumber(it->second, target)) return true;
    *error = std::string("bad number for ") + key + ": " + it->second;
    return false;
  };
  if (auto it = p.find("wave"); it != p.end()) {
    const std::string& w = it->second;
    if (w == "square")
      v->wave = Wave::Square;
    else if (w == "triangle")
      v->wave = Wave::Triangle;
    else if (w == "saw")
      v->wave = Wave::Saw;
    else if (w == "sine")
      v->wave = Wave::Sine;
    else if (w == "noise")
      v->wave = Wave::Noise;
    else {
      *error = "unknown wave " + w;
      return false;
    }
  }
  if (!num("duty", &v->duty) || !num("a", &v->attack) || !num("d", &v->decay) ||
      !num("s", &v->sustain) || !num("r", &v->release) || !num("vol", &v->volume) ||
      !num("noise", &v->noise_hz))
    return false;
  // Presence alone counts; the value is not looked at.
  if (p.count("short")) v->short_noise = true;
  for (const char* key : {"vib", "drop"}) {
    auto it = p.find(key);
    if (it == p.end()) continue;
    const auto parts = SplitComma(it->second);
    std::vector<double> vals;
    for (const auto& part : parts) {
      double x;
      if (!ToNumber(part, &x)) {
        *error = std::string("bad list for ") + key + ": " + it->second;
        return false;
      }
      vals.push_back(x);
    }
    // "vib=6,0.3" sets rate 6, depth 0.3 and resets the delay to 0; "drop" takes exactly two
    // values.
    if (std::string(key) == "vib" && (vals.size() == 2 || vals.size() == 3)) {
      v->vib_rate = vals[0];
      v->vib_depth = vals[1];
      v->vib_delay = vals.size() == 3 ? vals[2] : 0;
    } else if (std::string(key) == "drop" && vals.size() == 2) {
      v->drop_semitones = vals[0];
      v->drop_time = vals[1];
    } else {
      *error = std::string("wrong count of values for ") + key;
      return false;
    }
  }
  return true;
}

}  // namespace gen
