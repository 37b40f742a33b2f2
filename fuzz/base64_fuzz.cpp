// Base64 both ways: any bytes encode to text that decodes to the same bytes, and text that
// decodes at all is the one canonical encoding of what it decodes to.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "runtime/data/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const std::string text = rt::Base64_Encode(bytes);
  fuzz::Check(text.size() == (size + 2) / 3 * 4, "the encoding has four characters per group");
  std::vector<uint8_t> back;
  fuzz::Check(rt::Base64_Decode(text, back), "an encoding decodes");
  fuzz::Check(std::vector<uint8_t>(bytes.begin(), bytes.end()) == back,
              "decoding an encoding gives the bytes back");

  const std::string_view as_text(reinterpret_cast<const char*>(data), size);
  std::vector<uint8_t> decoded = {1};
  if (rt::Base64_Decode(as_text, decoded)) {
    fuzz::Check(rt::Base64_Encode(decoded) == as_text, "decodable text is canonical");
  } else {
    fuzz::Check(decoded.empty(), "a refused text leaves no bytes");
  }
  return 0;
}
