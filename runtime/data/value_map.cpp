/*
 * Converts a map to a JSON array of pairs and back so that numbers and strings return exactly.
 * What JSON can hold is written plainly; the rest goes into a one-member object whose tag tells
 * the decoder how to rebuild it. EncodeNumber and EncodeString must therefore stay in step with
 * DecodeValue, and changing a tag makes texts already saved unreadable. Decoding stops at the
 * first bad entry and gives no partial map.
 */
#include "runtime/data/value_map.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/base/debug.h"
#include "runtime/data/base64.h"
#include "runtime/data/json.h"

namespace rt {
namespace {

using nlohmann::json;

constexpr const char* kBitsTag = "bits";
constexpr const char* kBase64Tag = "base64";

json EncodeNumber(double number) {
  if (std::isfinite(number)) return number;
  char hex[17];
  // to_chars writes no terminator, so the digits end at result.ptr. Negative infinity gives
  // fff0000000000000.
  const auto result = std::to_chars(hex, hex + 16, std::bit_cast<uint64_t>(number), 16);
  std::string digits(hex, result.ptr);
  digits.insert(0, 16 - digits.size(), '0');
  // The doubled braces make an object with one member, because the library reads a list of
  // string-first pairs as an object.
  return json{{kBitsTag, digits}};
}

json EncodeString(const std::string& text) {
  json encoded = text;
  try {
    (void)encoded.dump();  // throws exactly when the bytes are not valid UTF-8
  } catch (const json::type_error&) {
    return json{{kBase64Tag, Base64_Encode(text)}};
  }
  return encoded;
}

json EncodeValue(const Value& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b;
  if (const double* d = std::get_if<double>(&value)) return EncodeNumber(*d);
  return EncodeString(std::get<std::string>(value));
}

// A tagged object {"tag": "text"} with nothing else in it.
const std::string* TaggedText(const json& encoded, const char* tag) {
  // contains() must come before the lookup below, since operator[] on a const object requires the
  // key to exist.
  if (!encoded.is_object() || encoded.size() != 1 || !encoded.contains(tag)) return nullptr;
  // Null when the member is not a string; otherwise it points into `encoded` and lasts only as
  // long as that does.
  return encoded[tag].get_ptr<const std::string*>();
}

// Out-parameters rather than optional results: in sanitizer builds GCC falsely warns that a
// returned optional<variant<..., string>> may be used uninitialised.
bool DecodeValue(const json& encoded, Value& value) {
  if (encoded.is_boolean()) {
    value = encoded.get<bool>();
  } else if (encoded.is_number()) {
    // Numbers without a fraction, such as 7, are accepted too and become doubles.
    value = encoded.get<double>();
  } else if (encoded.is_string()) {
    value = encoded.get<std::string>();
  } else if (const std::string* hex = TaggedText(encoded, kBitsTag)) {
    uint64_t bits = 0;
    const char* end = hex->data() + hex->size();
    const auto result = std::from_chars(hex->data(), end, bits, 16);
    // from_chars stops at the first character that is not a hex digit without reporting an error,
    // so "7ff000000000000g" is caught only by the test against `end`.
    if (hex->size() != 16 || result.ec != std::errc() || result.ptr != end) return false;
    value = std::bit_cast<double>(bits);
  } else if (const std::string* base64 = TaggedText(encoded, kBase64Tag)) {
    std::vector<uint8_t> bytes;
    if (!Base64_Decode(*base64, bytes)) return false;
    value = std::string(bytes.begin(), bytes.end());
  } else {
    return false;
  }
  return true;
}

bool DecodeKey(const json& encoded, MapKey& key) {
  Value value;
  if (!DecodeValue(encoded, value) || std::holds_alternative<bool>(value)) return false;
  if (const double* d = std::get_if<double>(&value)) {
    if (std::isnan(*d)) return false;
    key = *d;
  } else {
    // Booleans were refused and doubles handled above, so this get cannot throw.
    key = std::get<std::string>(std::move(value));
  }
  return true;
}

// Reports through `error` when the caller gave one, else with a debug line of its own.
std::optional<ValueMap> Malformed(std::string_view reason, std::string* error) {
  if (error) {
    *error = std::string(reason);
  } else {
    Debug_Log("Serialised map is malformed: " + std::string(reason) + ".");
  }
  return std::nullopt;
}

}  // namespace

std::string Map_Serialize(const ValueMap& map) {
  json pairs = json::array();
  // Number keys come before string keys, since a variant compares the index of its alternative
  // first.
  for (const auto& [key, value] : map) {
    json encoded_key = std::holds_alternative<double>(key)
                           ? EncodeNumber(std::get<double>(key))
                           : EncodeString(std::get<std::string>(key));
    pairs.push_back(json::array({std::move(encoded_key), EncodeValue(value)}));
  }
  // Strict cannot throw here, because EncodeString has already moved invalid UTF-8 into base64.
  return pairs.dump(-1, ' ', false, json::error_handler_t::strict);
}

std::optional<ValueMap> Map_Deserialize(std::string_view text, std::string* error) {
  std::string json_error;
  std::optional<json> parsed = Json_TryParse(text, &json_error);
  if (!parsed) return Malformed("it is not JSON (" + json_error + ")", error);
  if (!parsed->is_array()) return Malformed("it is not a list of pairs", error);
  ValueMap map;
  for (const json& pair : *parsed) {
    if (!pair.is_array() || pair.size() != 2)
      return Malformed("an entry is not a [key, value] pair", error);
    MapKey key;
    if (!DecodeKey(pair[0], key)) return Malformed("a key is not a number or a string", error);
    Value value;
    if (!DecodeValue(pair[1], value))
      return Malformed("a value is not a number, string or boolean", error);
    // emplace would quietly keep the first of two equal keys. Keys written as 7 and 7.0 are equal,
    // since both decode to the same double.
    if (!map.emplace(std::move(key), std::move(value)).second) {
      return Malformed("a key appears twice", error);
    }
  }
  return map;
}

bool Map_Deserialize(std::string_view text, ValueMap& map) {
  // With one argument this picks the overload returning an optional, with a null `error`, so a
  // failure is logged.
  std::optional<ValueMap> parsed = Map_Deserialize(text);
  if (!parsed) return false;
  map = std::move(*parsed);
  return true;
}

}  // namespace rt
