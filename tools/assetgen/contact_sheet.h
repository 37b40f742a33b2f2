#pragma once
// A picture of every sprite and font with its name, for checking the art at a glance.

#include <string>

#include "assetgen/asset_set.h"

namespace gen {

// `only` keeps the sprites whose names start with it (all when empty); `zoom` enlarges them.
bool WriteContactSheet(const AssetSet& assets, const std::string& path,
                       const std::string& only = "", int zoom = 1);

}  // namespace gen
