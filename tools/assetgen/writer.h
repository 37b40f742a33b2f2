#pragma once
// Writes a finished asset set under an output root: the files under assets/ and the manifest
// assets/manifest.json that the game reads.

#include <string>

#include "assetgen/asset_set.h"

namespace gen {

// `root` is the folder that holds assets/; false when any file could not be written.
bool WriteAssets(const AssetSet& assets, const std::string& root);
// 16-bit PCM WAV, mono.
bool WriteWav(const SoundAsset& sound, const std::string& path);

}  // namespace gen
