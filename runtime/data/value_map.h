#pragma once
// A map from number or string keys to values, and its one-line text form (used for the flag
// tables and their save files).
//
// The text is a compact JSON array of [key, value] pairs in key order, for example
//   [[0,"BRISO"],[1,12.0],[3,-0.5],["name","a \"b\"\n"],[7,true]]
// - A number is a JSON number whose digits read back as the identical double (a whole number
//   is written with ".0"). Infinities and NaN, which JSON lacks, are written as
//   {"bits":"7ff0000000000000"}: the 16 hex digits of the IEEE 754 double.
// - A string is a JSON string (UTF-8 kept as is, control characters escaped, so the text stays
//   one line). A string whose bytes are not valid UTF-8 is written as {"base64":"..."} holding
//   its exact bytes.
// - A boolean value is written as true or false and reads back as a boolean.
// Keys are numbers or strings only, and a NaN key is refused since it cannot be ordered.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/base/value.h"

namespace rt {

using MapKey = std::variant<double, std::string>;
using ValueMap = std::map<MapKey, Value>;

std::string Map_Serialize(const ValueMap& map);

// The map held by `text`, or nullopt when the text is not one: with one debug line, or, when
// `error` is given, with the reason written there for the caller's own line instead.
std::optional<ValueMap> Map_Deserialize(std::string_view text, std::string* error = nullptr);
// Replaces `map` with the map held by `text` and returns true; on malformed text returns false
// and leaves `map` untouched.
bool Map_Deserialize(std::string_view text, ValueMap& map);

}  // namespace rt
