#pragma once
// JSON through nlohmann-json, with every failure turned into a result instead of an
// exception: bad JSON gives nullopt and one debug line naming the source and the fault.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/data/text_file.h"

namespace rt {

// `source` names the text in the debug line (a file path, or what the text is).
std::optional<nlohmann::json> Json_Parse(std::string_view text, std::string_view source = "text");
// The same without the debug line: the fault is written to `error` for the caller to report.
std::optional<nlohmann::json> Json_TryParse(std::string_view text, std::string* error);
// A missing file, or one larger than `max_bytes`, also gives nullopt and a debug line.
std::optional<nlohmann::json> Json_Load(const std::string& path, size_t max_bytes = kFileMaxBytes);

// Compact one-line text (or indented with `indent` >= 0). Strings that are not valid UTF-8
// have their bad bytes replaced by U+FFFD rather than failing.
std::string Json_ToText(const nlohmann::json& json, int indent = -1);
// Writes Json_ToText atomically; false (with a debug line) when the file cannot be written.
bool Json_Save(const nlohmann::json& json, const std::string& path, int indent = 2);

}  // namespace rt
