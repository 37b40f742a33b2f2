#pragma once
// The player's settings: language, border, full screen, window scale, integer scaling, the
// music and sound volumes, and the controls (core/settings_controls.h). They live in the
// settings flag table (FLAG_SETTINGS, slots in core/flag_slots.h): read from its file and
// applied at every start, changed and written back by the settings room. A slot the table does
// not hold, or holds out of its range, reads as its default; a file that cannot be read at all
// gives every default (with the flag store's one debug line), one with values out of range
// gives their defaults with one debug line of its own.

#include <string>

namespace hm {

constexpr int SETTINGS_SCALE_FIT = 0;  // the window scale that fits the window to the screen
constexpr int kSettingsMaxScale = 2;
constexpr int kSettingsVolumeStep = 10;  // per cent
// Language packs beyond this index are refused (locale/list.txt holds two).
constexpr int kSettingsMaxLanguage = 99;

// The slot's value when it is valid, else its default. Slots: SETTINGS_LANGUAGE ...
// SETTINGS_SOUND_VOLUME.
int Settings_Get(int slot);
// The value's default and its bounds; false for a slot that is no setting.
bool Settings_Range(int slot, int* low, int* high, int* step, int* def);

// Empties the settings table and reads the settings file into it (nothing is read when there
// is no file), then replaces every value out of range with its default.
void Settings_Load();
// Applies every setting: the language flag, the border, the window scale, integer scaling,
// full screen, the two volumes and the controls. The world calls it at every start.
void Settings_Apply();
// Sets a slot to `value` when the value is valid for it, applies that setting and writes the
// settings file; false (nothing changed) otherwise. The language is applied to the language
// flag only: loading the pack belongs to the text layer's callers.
bool Settings_Change(int slot, int value);
// Writes the settings file; false (with the flag store's debug line) when it cannot be written.
bool Settings_Save();

}  // namespace hm
