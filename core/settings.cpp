/*
 * Holds the bounds and default of each plain setting in one table and checks the settings flag
 * table against it whenever a value is read, loaded or changed. Settings_Load fills the flag table
 * from the file and repairs it, and Settings_Apply then carries the values to the window, the
 * audio groups and the language flag, so loading comes first. Settings_Change takes one slot
 * through check, store, apply and save. The control bindings share the flag table but have their
 * own checks.
 */
#include "core/settings.h"

#include <algorithm>

#include "core/border.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/settings_controls.h"
#include "runtime/audio/audio.h"
#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"
#include "runtime/graphics/graphics.h"

namespace hm {
namespace {

struct Setting {
  int slot, low, high, step, def;
};

// Each default must pass its own row's test, because Settings_Get hands it out unchecked.
constexpr Setting kSettings[] = {
    {SETTINGS_LANGUAGE, 0, kSettingsMaxLanguage, 1, 0},
    {SETTINGS_BORDER, 0, 1, 1, 0},
    {SETTINGS_FULLSCREEN, 0, 1, 1, 0},
    {SETTINGS_WINDOW_SCALE, SETTINGS_SCALE_FIT, kSettingsMaxScale, 1, 1},
    {SETTINGS_INTEGER_SCALING, 0, 1, 1, 0},
    {SETTINGS_MUSIC_VOLUME, 0, 100, kSettingsVolumeStep, 100},
    {SETTINGS_SOUND_VOLUME, 0, 100, kSettingsVolumeStep, 100},
};

const Setting* Find(int slot) {
  const auto* found = std::find_if(std::begin(kSettings), std::end(kSettings),
                                   [slot](const Setting& s) { return s.slot == slot; });
  return found == std::end(kSettings) ? nullptr : found;
}

// The comparison is written so that NaN fails it, and it comes before the cast so that a huge
// number is never converted to int. Steps count from the low bound: a volume of 70 passes, 75
// leaves 5 over and fails, and 70.5 fails because it is not whole.
bool Fits(const Setting& s, const rt::Value& value) {
  const double* number = std::get_if<double>(&value);
  if (!number || !(*number >= s.low && *number <= s.high)) return false;
  const int whole = static_cast<int>(*number);
  return whole == *number && (whole - s.low) % s.step == 0;
}

// What changes when a setting does. The border sets the window's size, so the scale goes
// first and the size follows it.
void ApplyOne(int slot) {
  const int value = Settings_Get(slot);
  switch (slot) {
    case SETTINGS_LANGUAGE:
      Flag_Set(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, value);
      break;
    case SETTINGS_BORDER:
    case SETTINGS_WINDOW_SCALE: {
      // Only what differs is touched: a window resized or moved for nothing at start-up would
      // fight the desktop placing it.
      const int scale = Settings_Get(SETTINGS_WINDOW_SCALE);
      if (rt::Window_GetScale() != scale) rt::Window_SetScale(scale);
      global::border = Settings_Get(SETTINGS_BORDER) != 0;
      if (Border_IsEnabled() != global::border) Border_SetEnabled(global::border);
      break;
    }
    case SETTINGS_FULLSCREEN:
      // F4 toggles full screen without writing this slot, so the window itself is asked for its
      // present state.
      if (rt::Window_IsFullscreen() != (value != 0)) rt::Window_SetFullscreen(value != 0);
      break;
    case SETTINGS_INTEGER_SCALING:
      rt::Graphics_SetIntegerScaling(value != 0);
      break;
    case SETTINGS_MUSIC_VOLUME:
      rt::Audio_SetGroupVolume(rt::SoundGroup::kMusic, value / 100.0);
      break;
    case SETTINGS_SOUND_VOLUME:
      rt::Audio_SetGroupVolume(rt::SoundGroup::kSound, value / 100.0);
      break;
    default:
      break;
  }
}

}  // namespace

int Settings_Get(int slot) {
  const Setting* s = Find(slot);
  if (!s) return 0;
  const rt::Value value = Flag_Get(FLAG_SETTINGS, slot, rt::Value(static_cast<double>(s->def)));
  return Fits(*s, value) ? static_cast<int>(std::get<double>(value)) : s->def;
}

bool Settings_Range(int slot, int* low, int* high, int* step, int* def) {
  const Setting* s = Find(slot);
  if (!s) return false;
  *low = s->low;
  *high = s->high;
  *step = s->step;
  *def = s->def;
  return true;
}

void Settings_Load() {
  // With no file the table stays empty, and each read falls back to the default it passes along.
  Flag_Clear(FLAG_SETTINGS);
  const std::string path = Flag_GetSavePath(FLAG_SETTINGS);
  // The first start has no file yet: every default, and nothing to say.
  if (!rt::File_Exists(path) || !Flag_Load(FLAG_SETTINGS)) return;
  int dropped = SettingsControls_Validate();
  for (const Setting& s : kSettings) {
    // A slot missing from the file reads as its default here, so it passes and is not counted.
    if (Fits(s, Flag_Get(FLAG_SETTINGS, s.slot, rt::Value(static_cast<double>(s.def))))) continue;
    Flag_Set(FLAG_SETTINGS, s.slot, s.def);
    ++dropped;
  }
  // Only the table was repaired; the file keeps the bad values until something saves.
  if (dropped > 0) {
    rt::Debug_Log("Settings file \"" + path + "\" held " + std::to_string(dropped) +
                  " values out of range; their defaults are used.");
  }
}

// The window scale is absent from the list because the border's case in ApplyOne sets it too.
void Settings_Apply() {
  // The scale before the border, which sizes the window by it; the scaling of the picture and
  // full screen after.
  for (int slot : {SETTINGS_LANGUAGE, SETTINGS_BORDER, SETTINGS_INTEGER_SCALING,
                   SETTINGS_FULLSCREEN, SETTINGS_MUSIC_VOLUME, SETTINGS_SOUND_VOLUME}) {
    ApplyOne(slot);
  }
  SettingsControls_Apply();
}

bool Settings_Change(int slot, int value) {
  const Setting* s = Find(slot);
  if (!s || !Fits(*s, rt::Value(static_cast<double>(value)))) return false;
  Flag_Set(FLAG_SETTINGS, slot, value);
  ApplyOne(slot);
  Settings_Save();
  return true;
}

bool Settings_Save() { return Flag_Save(FLAG_SETTINGS); }

}  // namespace hm
