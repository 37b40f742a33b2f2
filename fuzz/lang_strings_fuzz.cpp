// A language pack's string files: through the comment filter and into the string table.
// The filter keeps exactly the lines that do not start with "//"; the table agrees with a
// model read through the JSON parser's event interface: the string members of a top-level
// object, the first definition of a key kept, across files.

#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"
#include "text/lang.h"
#include "text/lang_state.h"

namespace {

using nlohmann::json;

// The top-level object's string members, first definition first.
class FirstStrings : public nlohmann::json_sax<json> {
 public:
  std::vector<std::pair<std::string, std::string>> members;
  bool top_is_object = false;

  bool null() override { return Scalar(); }
  bool boolean(bool) override { return Scalar(); }
  bool number_integer(number_integer_t) override { return Scalar(); }
  bool number_unsigned(number_unsigned_t) override { return Scalar(); }
  bool number_float(number_float_t, const string_t&) override { return Scalar(); }
  bool string(string_t& value) override {
    if (depth_ == 1 && in_object_) members.emplace_back(key_, value);
    return true;
  }
  bool binary(binary_t&) override { return Scalar(); }
  bool start_object(std::size_t) override { return Open(true); }
  bool key(string_t& name) override {
    if (depth_ == 1) key_ = name;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  bool Scalar() { return true; }
  bool Open(bool object) {
    if (depth_ == 0) {
      top_is_object = object;
      in_object_ = object;
    }
    ++depth_;
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }
  int depth_ = 0;
  bool in_object_ = false;
  std::string key_;
};

// What a string file adds, by the model.
std::vector<std::pair<std::string, std::string>> ModelMembers(const std::string& text) {
  if (text.find('\0') != std::string::npos) return {};  // no JSON holds a raw NUL
  FirstStrings model;
  if (!json::sax_parse(text, &model) || !model.top_is_object) return {};
  return model.members;
}

std::string ModelFilter(std::string_view text) {
  std::string kept;
  for (const std::string& line : rt::File_SplitLines(text)) {
    if (line.size() >= 2 && line[0] == '/' && line[1] == '/') continue;
    kept += line + "\n";
  }
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (rt::Debug_SetEcho(false), true);
  (void)quiet;
  // Two files: the input split at its first 0xFF byte (no UTF-8 text holds one).
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t cut = input.find('\xff');
  const std::string_view parts[2] = {input.substr(0, cut),
                                     cut == std::string_view::npos ? "" : input.substr(cut + 1)};

  hm::Lang_ClearString();
  std::map<std::string, std::string> expected;
  for (const std::string_view part : parts) {
    const std::string filtered = hm::Lang_FilterComments(part);
    fuzz::Check(filtered == ModelFilter(part), "the filter drops exactly the \"//\" lines");
    hm::Lang_AddStrings(filtered, "fuzz.json");
    for (auto& [key, value] : ModelMembers(filtered)) expected.try_emplace(key, value);
  }
  for (const auto& [key, value] : expected) {
    fuzz::Check(hm::Lang_IsStringExists(key), "every string member is an entry");
    fuzz::Check(hm::Lang_GetString(key) == value, "a key keeps its first definition");
  }
  fuzz::Check(hm::Lang_State().strings.size() == expected.size(), "nothing else is an entry");
  rt::Debug_ClearCaptured();
  return 0;
}
