/*
 * Turns text into JSON values and back, with the parser's exceptions caught in one place,
 * Json_TryParse. Loading passes a file's bytes through Json_Parse to it, and whichever step fails
 * writes the single debug line. Saving builds the whole text in memory first and then hands it to
 * the file writer.
 */
#include "runtime/data/json.h"

#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"

namespace rt {

// On failure `error` is written without a null test, so it must point to a string; on success it
// is left alone.
std::optional<nlohmann::json> Json_TryParse(std::string_view text, std::string* error) {
  // The parser takes a NUL byte for the end of the text and would ignore what follows; no
  // valid JSON holds one outside an escape.
  if (text.find('\0') != std::string_view::npos) {
    *error = "it holds a NUL byte.";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    *error = e.what();
    return std::nullopt;
  }
}

std::optional<nlohmann::json> Json_Parse(std::string_view text, std::string_view source) {
  std::string error;
  std::optional<nlohmann::json> parsed = Json_TryParse(text, &error);
  if (!parsed) Debug_Log("Could not read JSON from " + std::string(source) + ": " + error);
  return parsed;
}

std::optional<nlohmann::json> Json_Load(const std::string& path, size_t max_bytes) {
  FileFault fault = FileFault::kNone;
  std::optional<std::string> text = File_ReadText(path, max_bytes, &fault);
  // An empty file passes this test as an empty text, which the parser then rejects.
  if (!text) {
    Debug_Log("Could not read JSON file \"" + path + "\": " + File_FaultText(fault, max_bytes) +
              ".");
    return std::nullopt;
  }
  return Json_Parse(*text, "\"" + path + "\"");
}

std::string Json_ToText(const nlohmann::json& json, int indent) {
  return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json_Save(const nlohmann::json& json, const std::string& path, int indent) {
  return File_WriteText(path, Json_ToText(json, indent));
}

}  // namespace rt
