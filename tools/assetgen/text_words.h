#pragma once
// Small helpers for the generator's line-based source files.

#include <functional>
#include <string>
#include <vector>

#include "assetgen/asset_set.h"

namespace gen {

// `s` without leading and trailing spaces, tabs and carriage returns.
std::string Trim(const std::string& s);
// The whitespace-separated words of `s`.
std::vector<std::string> Words(const std::string& s);

using SourceLineHandler = std::function<void(const std::string& where, const std::string& text,
                                             const std::vector<std::string>& words)>;

// Calls `handle` for every line of a source file that is neither blank nor a "//" comment,
// with "path:N", the trimmed line and its words. False, with a fault on `assets`, when the
// file cannot be read.
bool ForEachSourceLine(const std::string& path, AssetSet& assets, const SourceLineHandler& handle);

}  // namespace gen
