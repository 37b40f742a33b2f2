/*
 * Turns UTF-8 bytes into code points in one forward pass. The lead byte gives the sequence length
 * and the smallest value that length may carry.
 */
#include "runtime/graphics/utf8.h"

namespace rt {

void Utf8_Decode(std::string_view text, std::vector<uint32_t>* out) {
  constexpr uint32_t kReplacement = 0xFFFD;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char c = s[i];
    int extra = 0;
    uint32_t cp = 0, min = 0;
    if (c < 0x80) {
      out->push_back(c);
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07, min = 0x10000;
    } else {
      out->push_back(kReplacement);
      ++i;
      continue;
    }
    // The last continuation byte must lie inside the text, so a cut-off sequence fails before
    // anything past the end is read. The bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9.
    bool ok = i + static_cast<size_t>(extra) < n;
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char cc = s[i + static_cast<size_t>(k)];
      if ((cc & 0xC0) != 0x80) {
        ok = false;
      } else {
        cp = (cp << 6) | (cc & 0x3F);
      }
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out->push_back(kReplacement);
      // Skips only the lead byte, so E2 41 yields U+FFFD and then a normal 0x41.
      ++i;
      continue;
    }
    out->push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
}

}  // namespace rt
