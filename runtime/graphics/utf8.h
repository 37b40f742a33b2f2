#pragma once
// UTF-8 decoding for text drawing and sprite-font maps.

#include <cstdint>
#include <string_view>
#include <vector>

namespace rt {

// Appends the code points of `text` to `out`. A malformed sequence gives U+FFFD for its first
// byte and decoding goes on with the next byte.
void Utf8_Decode(std::string_view text, std::vector<uint32_t>* out);

}  // namespace rt
