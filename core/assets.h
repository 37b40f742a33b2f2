#pragma once
// The game's own pictures, fonts, sounds and music. They are listed in assets/manifest.json,
// which the asset generator (tools/assetgen) writes beside the files it makes; loading
// registers each of them by its name in the runtime's sprite, font and sound registries.

#include <cstddef>
#include <string>
#include <string_view>

// A manifest larger than this is refused (the shipped one is about 40 KiB).
inline constexpr size_t kAssetsManifestMaxBytes = size_t{4} << 20;

// Reads `root`/manifest.json and registers every entry: sprites with their frames, origin and
// collision box, fonts as a glyph sprite plus a sprite font of the same name, sounds and
// music as sounds. True when every entry was registered from its file. A missing or broken
// manifest registers nothing; broken entries or missing files are skipped and the rest still
// load. Each of these faults gives one debug line and false. An entry is broken when a number
// of it is no whole number in its range: frames 1 to 4096, origins and collision box sides
// -100000 to 100000.
bool Assets_LoadAll(const std::string& root);
// The same for the "assets" folder of the game's data (runtime/data/data_folder.h).
bool Assets_LoadAll();

// The loop section of a music piece from the manifest, in seconds of track position. False,
// leaving both untouched, for a name that is no loaded music.
bool Assets_GetMusicLoop(std::string_view name, double* loop_start, double* loop_end);
