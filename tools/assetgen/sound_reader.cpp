/*
 * Reads effect and song sources and renders them to samples through the synth. An effect is
 * rendered while it is being read: AddTone handles each tone line, and the 'end' line applies the
 * gain, limits the peak and hands the sound over. A song is first read whole into instruments,
 * patterns and an order, because its length must be known before the loop buffers can be made.
 * Then its hits are rendered into one buffer per instrument, given their echo and summed. Both
 * readers keep their state in local variables that the line callback changes, and report faults
 * through AssetSet::Fail.
 */
#include "assetgen/sound_reader.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "assetgen/synth.h"
#include "assetgen/text_words.h"

namespace gen {
namespace {

// A missing key counts as success and leaves *out alone, so callers set their defaults first. The
// whole text must be a number: in "0.5x" stod uses three of four characters, which is an error.
bool Number(const std::map<std::string, std::string>& p, const char* key, double* out,
            std::string* error) {
  auto it = p.find(key);
  if (it == p.end()) return true;
  try {
    size_t used = 0;
    *out = std::stod(it->second, &used);
    if (used == it->second.size()) return true;
  } catch (...) {
  }
  *error = std::string("bad number for ") + key + ": " + it->second;
  return false;
}

// The peak of a finished sound stays below full scale; louder sources are scaled down.
void Limit(std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  if (peak > 0.98f) {
    // A peak of 1.96 gives a factor of 0.5. Silence has peak 0 and never gets to this division.
    const float k = 0.98f / peak;
    for (float& s : samples) s *= k;
  }
}

// Renders one tone line, which is either a single note with an optional slide or a list of notes,
// into the samples of the open sound.
bool AddTone(const std::vector<std::string>& words, SoundAsset& sound, std::string* error) {
  const auto p = ParseParams(words, 1);
  Voice voice;
  // Set before ApplyVoiceParams, so that values given on the line win over these defaults.
  voice.sustain = 0;
  voice.release = 0.01;
  if (!ApplyVoiceParams(p, &voice, error)) return false;
  double at = 0, len = 0.1, freq = 440, to = 0, vel = 1, repeat = 1, every = 0;
  if (!Number(p, "at", &at, error) || !Number(p, "len", &len, error) ||
      !Number(p, "freq", &freq, error) || !Number(p, "to", &to, error) ||
      !Number(p, "vel", &vel, error) || !Number(p, "repeat", &repeat, error) ||
      !Number(p, "every", &every, error))
    return false;
  // A note name takes precedence over freq=. If NoteFrequency gives nothing above zero for it, the
  // check below refuses the line.
  if (auto it = p.find("note"); it != p.end()) freq = NoteFrequency(it->second);
  if (auto it = p.find("to_note"); it != p.end()) to = NoteFrequency(it->second);
  if (freq <= 0) {
    *error = "tone without a frequency";
    return false;
  }
  std::vector<Note> notes;
  if (auto it = p.find("notes"); it != p.end()) {
    // Notes follow one another from "at", and "r" only moves the time on. With at=0.1,
    // "c5:0.06,r:0.02,e5:0.06" starts c5 at 0.1 and e5 at 0.18. Listed notes get 0 in place of
    // "to", so they do not slide.
    std::stringstream list(it->second);
    std::string item;
    double t = at;
    while (std::getline(list, item, ',')) {
      const size_t colon = item.find(':');
      if (colon == std::string::npos) {
        *error = "notes need name:length, got " + item;
        return false;
      }
      const std::string nm = item.substr(0, colon);
      const double l = std::stod(item.substr(colon + 1));
      if (nm != "r") {
        const double f = NoteFrequency(nm);
        if (f <= 0) {
          *error = "bad note " + nm;
          return false;
        }
        notes.push_back(Note{t, l, f, 0, vel});
      }
      t += l;
    }
  } else {
    notes.push_back(Note{at, len, freq, to, vel});
  }
  // The offset is added to a copy of each note, so it does not build up: repeat=3 every=0.05
  // starts a note at 0, 0.05 and 0.1. A fractional repeat is cut to a whole number, and one below
  // 1 renders nothing.
  for (int k = 0; k < static_cast<int>(repeat); ++k) {
    for (Note n : notes) {
      n.start += k * every;
      RenderNote(sound.samples, sound.sample_rate, voice, n, false);
    }
  }
  return true;
}

}  // namespace

void ReadSoundFile(const std::string& path, AssetSet& assets) {
  bool open = false;
  SoundAsset sound;
  double gain = 1;
  const bool read = ForEachSourceLine(
      path, assets,
      [&](const std::string& where, const std::string& t, const std::vector<std::string>& w) {
        std::string error;
        if (!open) {
          if (w[0] == "sound" && w.size() == 2) {
            open = true;
            sound = SoundAsset{};
            sound.name = w[1];
            gain = 1;
          } else {
            assets.Fail(where + ": expected 'sound NAME'");
          }
        } else if (w[0] == "end") {
          // Gain waits until 'end', so its line may stand anywhere in the block. It must come
          // before Limit, which would otherwise not see the louder peak.
          for (float& s : sound.samples) s *= static_cast<float>(gain);
          Limit(sound.samples);
          assets.Add(std::move(sound));
          open = false;
        } else if (w[0] == "note") {
          sound.note = Trim(t.substr(4));
        } else if (w[0] == "rate" && w.size() == 2) {
          // Tones and silence use the rate in force when their line is read, so this line belongs
          // before them.
          sound.sample_rate = std::stoi(w[1]);
        } else if (w[0] == "gain" && w.size() == 2) {
          gain = std::stod(w[1]);
        } else if (w[0] == "silence" && w.size() == 2) {
          // Sets the length of the whole buffer and does not append to it: 0.05 s at 22050 gives
          // 1102 samples, the fraction being cut off.
          sound.samples.resize(static_cast<size_t>(std::stod(w[1]) * sound.sample_rate), 0.0f);
        } else if (w[0] == "tone") {
          if (!AddTone(w, sound, &error)) assets.Fail(where + ": " + error);
        } else {
          assets.Fail(where + ": unexpected '" + t + "'");
        }
      });
  if (!read) return;
  if (open) assets.Fail(path + ": missing 'end'");
}

namespace {

// An own_freq of 0 means the instrument has no note of its own, and an echo_delay of 0 means no
// echo. gate is the share of a note's written length that is really played.
struct Instrument {
  Voice voice;
  double gate = 0.9;
  double own_freq = 0;  // for "x"
  double echo_delay = 0, echo_feedback = 0, echo_mix = 0;
};

// A Hold lengthens the Hit before it, and freq and velocity matter for a Hit alone.
struct Step {
  enum Kind { Hold, Rest, Hit } kind = Rest;
  double freq = 0;
  double velocity = 1;
};

// The instrument is kept by name and looked up again when rendering, so an echo line after the
// pattern still takes effect. The pitch of "x" is fixed earlier, in ParseSteps.
struct Track {
  std::string instrument;
  std::vector<Step> steps;
};

struct Pattern {
  std::vector<Track> tracks;
  size_t length = 0;
};

// Turns the words after the instrument name into one Step per grid position. "c2 . . - g2*2 -*2"
// gives eight: a hit, two holds, a rest, a hit with its hold, and two rests.
bool ParseSteps(const std::vector<std::string>& words, const Instrument& inst,
                std::vector<Step>* out, std::string* error) {
  for (size_t k = 1; k < words.size(); ++k) {
    std::string tok = words[k];
    if (tok == "|") continue;
    int count = 1;
    // The count is cut off before the accent is looked for, so an accented long note is written
    // "c4!*3". A count below 1 still leaves one step.
    if (const size_t star = tok.find('*'); star != std::string::npos) {
      count = std::stoi(tok.substr(star + 1));
      tok = tok.substr(0, star);
    }
    Step step;
    if (!tok.empty() && tok.back() == '!') {
      step.velocity = 1.3;
      tok.pop_back();
    }
    if (tok == ".") {
      step.kind = Step::Hold;
    } else if (tok == "-") {
      step.kind = Step::Rest;
    } else {
      step.kind = Step::Hit;
      step.freq = tok == "x" ? inst.own_freq : NoteFrequency(tok);
      if (step.freq <= 0) {
        *error = "bad step '" + words[k] + "'";
        return false;
      }
    }
    out->push_back(step);
    // "c4*3" is the note held for three steps; rests and holds simply repeat.
    for (int r = 1; r < count; ++r) {
      Step more = step;
      if (step.kind == Step::Hit) more.kind = Step::Hold;
      out->push_back(more);
    }
  }
  return true;
}

}  // namespace

void ReadMusicFile(const std::string& path, AssetSet& assets) {
  SoundAsset song;
  song.music = true;
  double bpm = 120, steps_per_beat = 4, swing = 0, master = 1;
  std::map<std::string, Instrument> instruments;
  std::map<std::string, Pattern> patterns;
  // Each slot of the order plays one or more patterns of equal length at once ("A+D").
  std::vector<std::vector<std::string>> order;
  // Non-null while a pattern is open. It points into the patterns map, whose entries stay in place
  // when others are added.
  Pattern* current = nullptr;
  std::string current_name;
  bool open = false;
  bool bad = false;
  // Besides reporting, this sets bad, which stops the song from being rendered once the file has
  // been read.
  auto fail = [&](const std::string& m) {
    assets.Fail(m);
    bad = true;
  };
  const bool read = ForEachSourceLine(
      path, assets,
      [&](const std::string& where, const std::string& t, const std::vector<std::string>& w) {
        std::string error;
        if (!open) {
          if (w[0] == "song" && w.size() == 2) {
            song.name = w[1];
            open = true;
          } else {
            fail(where + ": expected 'song NAME'");
          }
          return;
        }
        // An open pattern gets its lines first, so its 'end' closes the pattern and the next one
        // closes the song.
        if (current) {
          if (w[0] == "end") {
            current = nullptr;
            return;
          }
          auto inst = instruments.find(w[0]);
          if (inst == instruments.end()) {
            fail(where + ": unknown instrument " + w[0]);
            return;
          }
          Track track{w[0], {}};
          if (!ParseSteps(w, inst->second, &track.steps, &error)) {
            fail(where + ": " + error);
            return;
          }
          // The first line of a pattern sets its length. The others must match it, because all
          // tracks start at the same base step and the song moves on by one length per slot.
          if (current->length == 0) current->length = track.steps.size();
          if (track.steps.size() != current->length) {
            fail(where + ": pattern " + current_name + " has lines of " +
                 std::to_string(current->length) + " and " + std::to_string(track.steps.size()) +
                 " steps");
            return;
          }
          current->tracks.push_back(std::move(track));
          return;
        }
        if (w[0] == "note") {
          song.note = Trim(t.substr(4));
        } else if (w[0] == "bpm" && w.size() == 2) {
          bpm = std::stod(w[1]);
        } else if (w[0] == "steps" && w.size() == 2) {
          steps_per_beat = std::stod(w[1]);
        } else if (w[0] == "swing" && w.size() == 2) {
          swing = std::stod(w[1]);
        } else if (w[0] == "master" && w.size() == 2) {
          master = std::stod(w[1]);
        } else if (w[0] == "rate" && w.size() == 2) {
          song.sample_rate = std::stoi(w[1]);
        } else if (w[0] == "instrument" && w.size() >= 2) {
          Instrument inst;
          const auto p = ParseParams(w, 2);
          if (!ApplyVoiceParams(p, &inst.voice, &error) || !Number(p, "gate", &inst.gate, &error)) {
            fail(where + ": " + error);
            return;
          }
          if (auto it = p.find("note"); it != p.end()) inst.own_freq = NoteFrequency(it->second);
          // Declaring an instrument again replaces all of it, including an echo set before.
          instruments[w[1]] = inst;
        } else if (w[0] == "echo" && w.size() >= 2) {
          auto inst = instruments.find(w[1]);
          if (inst == instruments.end()) {
            fail(where + ": echo for unknown instrument " + w[1]);
            return;
          }
          const auto p = ParseParams(w, 2);
          if (!Number(p, "delay", &inst->second.echo_delay, &error) ||
              !Number(p, "feedback", &inst->second.echo_feedback, &error) ||
              !Number(p, "mix", &inst->second.echo_mix, &error))
            fail(where + ": " + error);
        } else if (w[0] == "pattern" && w.size() == 2) {
          current_name = w[1];
          current = &patterns[w[1]];
          *current = Pattern{};
        } else if (w[0] == "order") {
          // "B+D" becomes one slot with two patterns, and "C*2" becomes two slots of one. Further
          // order lines add to the list. Names are checked after reading, so the order may come
          // before the patterns.
          for (size_t k = 1; k < w.size(); ++k) {
            std::string nm = w[k];
            int times = 1;
            if (const size_t star = nm.find('*'); star != std::string::npos) {
              times = std::stoi(nm.substr(star + 1));
              nm = nm.substr(0, star);
            }
            std::vector<std::string> slot;
            std::stringstream parts(nm);
            std::string part;
            while (std::getline(parts, part, '+')) slot.push_back(part);
            for (int r = 0; r < times; ++r) order.push_back(slot);
          }
        } else if (w[0] == "end") {
          open = false;
        } else {
          fail(where + ": unexpected '" + t + "'");
        }
      });
  if (!read) return;
  if (open) fail(path + ": missing 'end'");
  if (bad) return;

  // At bpm 96 with 4 steps per beat, a step lasts 60 / 96 / 4 = 0.15625 s.
  const double step_seconds = 60.0 / bpm / steps_per_beat;
  size_t total_steps = 0;
  for (const auto& slot : order) {
    for (const auto& nm : slot) {
      auto p = patterns.find(nm);
      if (p == patterns.end()) {
        assets.Fail(path + ": order names unknown pattern " + nm);
        return;
      }
      // The first name in the slot has already passed the lookup above, so this operator[] does
      // not create an empty pattern.
      if (p->second.length != patterns[slot[0]].length) {
        assets.Fail(path + ": patterns played together differ in length: " + slot[0] + ", " + nm);
        return;
      }
    }
    total_steps += patterns[slot[0]].length;
  }
  const size_t frames =
      static_cast<size_t>(std::lround(total_steps * step_seconds * song.sample_rate));
  if (frames == 0) {
    assets.Fail(path + ": empty song");
    return;
  }
  // Each instrument gets its own loop buffer so its echo stays its own.
  std::map<std::string, std::vector<float>> buffers;
  size_t base = 0;
  for (const auto& slot : order) {
    for (const auto& nm : slot) {
      const Pattern& pat = patterns[nm];
      for (const Track& track : pat.tracks) {
        const Instrument& inst = instruments[track.instrument];
        auto& buf = buffers[track.instrument];
        // frames is above zero here, so a buffer is empty just once, at the instrument's first
        // use.
        if (buf.empty()) buf.assign(frames, 0.0f);
        for (size_t s = 0; s < track.steps.size(); ++s) {
          if (track.steps[s].kind != Step::Hit) continue;
          // Holds are counted inside this track only: a "." that opens the next pattern does not
          // lengthen a note from this one.
          size_t held = 1;
          while (s + held < track.steps.size() && track.steps[s + held].kind == Step::Hold) ++held;
          const size_t global = base + s;
          // Odd and even are judged by the step's place in the song, so a pattern of odd length
          // shifts the swing of what follows. With swing 0.2 and steps of 0.15625 s, step 1 starts
          // at 0.1875 s.
          const double late = (global % 2 == 1) ? swing * step_seconds : 0.0;
          Note note;
          note.start = global * step_seconds + late;
          // A hit with two holds at gate 0.9 lasts 3 * 0.15625 * 0.9, about 0.42 s.
          note.length = held * step_seconds * inst.gate;
          note.freq = track.steps[s].freq;
          note.velocity = track.steps[s].velocity;
          RenderNote(buf, song.sample_rate, inst.voice, note, true);
        }
      }
    }
    base += patterns[slot[0]].length;
  }
  song.samples.assign(frames, 0.0f);
  // The echo needs the instrument's finished buffer, so it is applied after all notes are rendered
  // and before the buffers are summed.
  for (auto& [name, buf] : buffers) {
    const Instrument& inst = instruments[name];
    if (inst.echo_delay > 0)
      LoopEcho(buf, song.sample_rate, inst.echo_delay, inst.echo_feedback, inst.echo_mix);
    for (size_t i = 0; i < frames; ++i) song.samples[i] += buf[i] * static_cast<float>(master);
  }
  // Limiting waits for the full mix, since instruments that fit one by one can exceed full scale
  // together.
  Limit(song.samples);
  song.loop_start = 0;
  // The loop spans the whole song and is given in seconds: 220500 frames at 22050 end at 10.
  song.loop_end = static_cast<double>(frames) / song.sample_rate;
  assets.Add(std::move(song));
}

}  // namespace gen
