#pragma once
// The flag types and the catalogue of every slot the game reads or writes. Slot numbers are
// stored in save files: never renumber one. A slot that was never written reads as the
// caller's default, or 0.

namespace hm {

// Flag types.
constexpr int FLAG_STATIC = 0;    // player state, saved with the game
constexpr int FLAG_DYNAMIC = 1;   // death room and language
constexpr int FLAG_TEMP = 2;      // this run only, never saved
constexpr int FLAG_INFO = 3;      // the summary shown for a save
constexpr int FLAG_SETTINGS = 4;  // the player's settings (core/settings.h)
constexpr int FLAG_DEMO = 5;      // the recorded demo
constexpr int FLAG_TYPE_COUNT = 6;

// FLAG_STATIC.
constexpr int STATIC_NAME = 0;  // string
constexpr int STATIC_LV = 1;
constexpr int STATIC_HP_MAX = 2;
constexpr int STATIC_HP = 3;
constexpr int STATIC_ATK = 4;
constexpr int STATIC_ATK_ITEM = 5;
constexpr int STATIC_DEF = 6;
constexpr int STATIC_DEF_ITEM = 7;
constexpr int STATIC_SPD = 8;
constexpr int STATIC_SPD_ITEM = 9;
constexpr int STATIC_INV = 10;
constexpr int STATIC_INV_ITEM = 11;
constexpr int STATIC_EXP = 12;
constexpr int STATIC_GOLD = 13;
// The eight inventory places, packed to the front; -1 is empty.
constexpr int STATIC_ITEM_0 = 14;
constexpr int STATIC_ITEM_1 = 15;
constexpr int STATIC_ITEM_2 = 16;
constexpr int STATIC_ITEM_3 = 17;
constexpr int STATIC_ITEM_4 = 18;
constexpr int STATIC_ITEM_5 = 19;
constexpr int STATIC_ITEM_6 = 20;
constexpr int STATIC_ITEM_7 = 21;
constexpr int STATIC_ITEM_COUNT = 8;
constexpr int STATIC_WEAPON = 22;
constexpr int STATIC_ARMOR = 23;
// The eight phone-book places, packed to the front; unset (0) or -1 is empty.
constexpr int STATIC_PHONE_0 = 24;
constexpr int STATIC_PHONE_1 = 25;
constexpr int STATIC_PHONE_2 = 26;
constexpr int STATIC_PHONE_3 = 27;
constexpr int STATIC_PHONE_4 = 28;
constexpr int STATIC_PHONE_5 = 29;
constexpr int STATIC_PHONE_6 = 30;
constexpr int STATIC_PHONE_7 = 31;
constexpr int STATIC_PHONE_COUNT = 8;
constexpr int STATIC_FIGHT_OBJECT = 32;  // the aim object type FIGHT creates
constexpr int STATIC_PLOT = 33;
// Slot 34 is not used.
constexpr int STATIC_KILLS = 35;
constexpr int STATIC_ROOM = 36;  // the current room, written at every room start
constexpr int STATIC_TIME = 37;  // play time, one unit per 61 frames
// Storage boxes: place p of box 0 is slot STATIC_BOX_0 + p, of box 1 STATIC_BOX_1 + p.
constexpr int STATIC_BOX_0 = 38;
constexpr int STATIC_BOX_1 = 48;
constexpr int STATIC_BOX_SIZE = 10;
// The number of the save that wrote this state, one more at every save; the summary keeps a
// copy (INFO_SAVE_GENERATION), so a summary that does not belong to the state shows. Saves of
// earlier versions have neither and read 0 for both.
constexpr int STATIC_SAVE_GENERATION = 58;

// FLAG_DYNAMIC.
constexpr int DYNAMIC_DEATH_ROOM = 0;  // the room a battle would have returned to at death
constexpr int DYNAMIC_LANGUAGE = 1;    // 0 English, 1 Russian

// FLAG_TEMP (slot 0 is not used).
constexpr int TEMP_SAVE_SLOT = 1;    // part of every save file path
constexpr int TEMP_ENCOUNTER = 2;    // the encounter being fought
constexpr int TEMP_RETURN_ROOM = 3;  // the room a battle was entered from, or -1
constexpr int TEMP_DEATH_X = 4;      // soul position at death, relative to the camera
constexpr int TEMP_DEATH_Y = 5;
constexpr int TEMP_WARP_LANDMARK = 6;  // landmark for the player in the next room; -1 used
constexpr int TEMP_WARP_DIR = 7;       // facing in the next room, -1 for none
constexpr int TEMP_TYPER_CHOICE = 8;   // last typer choice, 0 or 1 (-4: no answer yet)
constexpr int TEMP_FRAME_SKIP = 9;     // frame-skip setting
constexpr int TEMP_KR = 10;            // karma HP still to drain
constexpr int TEMP_KR_TIMER = 11;      // frames to the next drain; read with default -1

// FLAG_INFO: copies made at the last save.
constexpr int INFO_NAME = 0;  // string
constexpr int INFO_LV = 1;
constexpr int INFO_TIME = 2;
constexpr int INFO_ROOM = 3;             // readers pass -1 as default
constexpr int INFO_SAVE_GENERATION = 4;  // copy of STATIC_SAVE_GENERATION

// FLAG_SETTINGS: read at every start, written by the settings room (core/settings.h).
constexpr int SETTINGS_LANGUAGE = 0;         // pack index of locale/list.txt
constexpr int SETTINGS_BORDER = 1;           // 0 off, 1 on
constexpr int SETTINGS_FULLSCREEN = 2;       // 0 window, 1 full screen
constexpr int SETTINGS_WINDOW_SCALE = 3;     // 1, 2, or 0 fit to the screen
constexpr int SETTINGS_INTEGER_SCALING = 4;  // 0 off, 1 on
constexpr int SETTINGS_MUSIC_VOLUME = 5;     // per cent, 0 to 100 in steps of 10
constexpr int SETTINGS_SOUND_VOLUME = 6;
// The player's controls: one slot per default binding (core/input_defaults.h), numbered
// SETTINGS_BINDING_0 + button * 20 + device kind * 10 + its place among that button's
// bindings of that kind; each holds the key code or pad button the binding uses.
constexpr int SETTINGS_BINDING_0 = 100;

// FLAG_DEMO.
constexpr int DEMO_DATA = 0;  // Base64 text of a recorded demo; "" when unset

}  // namespace hm
