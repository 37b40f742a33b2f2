#pragma once
// Sounds: decoded sample data registered by name. Numbers are given in order of loading and
// are valid for one run. Playing them is the business of audio.h.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// What a sound is to the player's volume settings: an effect or a piece of music. Each group
// has a volume of its own (audio.h: Audio_SetGroupVolume).
enum class SoundGroup : int { kSound = 0, kMusic = 1 };
constexpr int kSoundGroupCount = 2;

struct Sound {
  std::string name;
  int sample_rate = 8000;
  int channels = 1;              // 1 or 2; files with more are mixed down to one
  std::vector<int16_t> samples;  // interleaved frames
  bool standby = false;          // silence standing in for a file that could not be read
  SoundGroup group = SoundGroup::kSound;

  int64_t Frames() const { return static_cast<int64_t>(samples.size()) / channels; }
  double Length() const { return static_cast<double>(Frames()) / sample_rate; }
};

// Decodes a WAV or OGG/Vorbis file and registers it under `name` (replacing a sound of that
// name and keeping its number, after stopping its playbacks). A missing or undecodable file
// gives one debug line and registers a short silent stand-by instead. Returns the number.
int Sound_Load(std::string_view name, const std::string& path);
// Registers samples made in code (same replacement rule); -1 for a bad rate or channel count.
int Sound_Create(std::string_view name, Sound sound);
// -1 when no sound has that name.
int Sound_Find(std::string_view name);
bool Sound_Exists(int id);
// "" for unknown numbers.
const std::string& Sound_GetName(int id);
// Seconds; -1 for unknown numbers.
double Sound_GetLength(int id);
// nullptr for unknown numbers.
const Sound* Sound_Get(int id);
// Puts the sound in a volume group (effects until then); playbacks started afterwards follow
// that group's volume. False for unknown numbers.
bool Sound_SetGroup(int id, SoundGroup group);
// kSound for unknown numbers.
SoundGroup Sound_GetGroup(int id);

}  // namespace rt
