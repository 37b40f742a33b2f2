#pragma once
// Language packs: folders under "locale/" (in the game's data folder, runtime/data/
// data_folder.h) that hold the translated strings, the typer fonts and a few translated
// sprites. "locale/list.txt" names the packs in order (index 0 English,
// index 1 Russian); loading a pack fills three tables that lookups read by key. A pack is
// addressed by its index in the list or by its folder name.
//
// Every text file of a pack is read through a comment filter that drops the lines starting
// with "//". A broken pack never stops the game: a missing list, pack folder, file list,
// listed file, image or font file is skipped, as is a description without a key, and a
// lookup of a key that no pack defined gives the caller's default. Each such fault writes one
// debug line naming the file.
//
// Numbers in sprite and font descriptions must lie in these ranges; beyond them (or when they
// are no number) the key keeps its default, with one debug line: image_number 1 to 4096,
// origin_x and origin_y -100000 to 100000, size 1 to 1000, first and last 0 to 1114111
// (U+10FFFF; a file font whose first lies above its last takes 32 to 128), separation -1000
// to 1000.

#include <cstddef>
#include <string>
#include <string_view>

namespace hm {

// Size limits, far above any real pack (whose files are a few kilobytes, its fonts a few
// hundred): a text file of a pack above kLangFileMaxBytes reads as missing, an image or font
// file above kLangAssetMaxBytes is skipped; each with one debug line.
inline constexpr size_t kLangFileMaxBytes = size_t{4} << 20;
inline constexpr size_t kLangAssetMaxBytes = size_t{64} << 20;

// Creates the empty tables (freeing what an earlier run left in them).
void Lang_Init();
// Frees every pack sprite and font and empties all tables.
void Lang_Uninit();

// Reads "locale/list.txt" into the pack list (emptied first); true when a pack is listed.
bool Lang_LoadList();

// Adds the pack's strings; a key keeps its first definition, across files and loads.
// False when the pack is not listed or has no "string.txt".
bool Lang_LoadString(int pack);
bool Lang_LoadString(std::string_view pack);
// Loads the pack's sprites; a later definition of a key replaces (and frees) the earlier one.
// False when the pack is not listed or has no "sprite.txt".
bool Lang_LoadSprite(int pack);
bool Lang_LoadSprite(std::string_view pack);
// Loads the pack's fonts, from font files or from pack sprites (so sprites load first); a
// later definition replaces (and frees) the earlier one. False when the pack is not listed or
// has no "font.txt".
bool Lang_LoadFont(int pack);
bool Lang_LoadFont(std::string_view pack);

// The file's text without its "//" lines, line ends kept; "" for a missing file (and for one
// above kLangFileMaxBytes, with a debug line).
std::string Lang_LoadFileToString(const std::string& path);

// The string of a key, or `def` when no loaded pack defines it; each missing key gives one
// debug line "Language string KEY is missing; its default is used." until the strings are
// cleared.
std::string Lang_GetString(std::string_view key, std::string_view def = "");
// The sprite or font number; `def` when the key has none, and -1 when `def` is not an
// existing sprite or font either.
int Lang_GetSprite(std::string_view key, int def = -1);
int Lang_GetFont(std::string_view key, int def = -1);
bool Lang_IsStringExists(std::string_view key);
bool Lang_IsSpriteExists(std::string_view key);
bool Lang_IsFontExists(std::string_view key);

// Number of listed packs.
int Lang_GetNumber();
// Number of strings loaded.
int Lang_GetStringNumber();
// Index of the pack with that folder name, or -1.
int Lang_GetID(std::string_view name);
std::string Lang_GetName(int index, std::string_view def = "");
bool Lang_IsExists(int pack);
bool Lang_IsExists(std::string_view pack);

// The value of `key` in section "info" of the pack's "info.ini"; `def` when the pack is not
// listed, the file is missing or the key is not there.
std::string Lang_GetInfo(int pack, std::string_view key, std::string_view def = "");
std::string Lang_GetInfo(std::string_view pack, std::string_view key, std::string_view def = "");

void Lang_ClearList();
void Lang_ClearString();
void Lang_ClearSprite();
void Lang_ClearFont();

// Extension point for a game that needs more from its packs; does nothing here.
void Lang_Custom();

// The colour of a typer colour name; white for a name not in the table.
int GetColorFromString(std::string_view name);

}  // namespace hm
