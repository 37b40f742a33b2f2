#pragma once
// Standard Base64 (RFC 4648 section 4: alphabet A-Z a-z 0-9 + /, "=" padding to a multiple
// of four characters, no line breaks).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

std::string Base64_Encode(std::span<const uint8_t> bytes);
std::string Base64_Encode(std::string_view bytes);

// Decodes canonical Base64 into `out`. Anything else (a character outside the alphabet,
// whitespace, a length that is not a multiple of four, misplaced padding or padding bits that
// are not zero) leaves `out` empty and returns false, so one text has only one meaning.
bool Base64_Decode(std::string_view text, std::vector<uint8_t>& out);

}  // namespace rt
