/*
 * Converts bytes to Base64 text and back, passing three bytes or four characters at a time through
 * one 24-bit group. Both directions rest on the same alphabet string: the encoder indexes it, and
 * the decoder looks characters up in its inverse, built at compile time. Decoded bytes reach the
 * caller only once the whole text has passed.
 */
#include "runtime/data/base64.h"

#include <array>
#include <utility>

namespace rt {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;

// Inverse of the alphabet: 'A' gives 0, '/' gives 63, and the rest, '=' included, keep kInvalid.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  table.fill(kInvalid);
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64_Encode(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group =
        (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += kAlphabet[(group >> 6) & 63];
    text += kAlphabet[group & 63];
  }
  const size_t left = bytes.size() - i;
  if (left == 0) return text;
  // One or two bytes remain, and the group's unfilled low bits stay zero: the single byte 0x4D
  // gives digits 19 and 16, so "TQ==".
  uint32_t group = uint32_t{bytes[i]} << 16;
  if (left == 2) group |= uint32_t{bytes[i + 1]} << 8;
  text += kAlphabet[(group >> 18) & 63];
  text += kAlphabet[(group >> 12) & 63];
  text += left == 2 ? kAlphabet[(group >> 6) & 63] : '=';
  text += '=';
  return text;
}

std::string Base64_Encode(std::string_view bytes) {
  return Base64_Encode(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool Base64_Decode(std::string_view text, std::vector<uint8_t>& out) {
  out.clear();
  if (text.size() % 4 != 0) return false;
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding may only fill the last one or two places of the final group.
    const int padding = !last ? 0 : text[i + 3] != '=' ? 0 : text[i + 2] != '=' ? 1 : 2;
    uint32_t group = 0;
    // A '=' outside the counted padding reaches the table here and fails as invalid.
    for (int k = 0; k < 4 - padding; ++k) {
      const int8_t digit = kDecode[static_cast<uint8_t>(text[i + static_cast<size_t>(k)])];
      if (digit == kInvalid) return false;
      group = (group << 6) | static_cast<uint32_t>(digit);
    }
    group <<= 6 * padding;
    // Bits below the last whole byte must be zero: "TQ==" leaves 0x4D0000 and passes, while "TR=="
    // leaves 0x4D1000 and fails, though both start with 0x4D.
    if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) {
      return false;
    }
    bytes.push_back(static_cast<uint8_t>(group >> 16));
    if (padding < 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<uint8_t>(group));
  }
  out = std::move(bytes);
  return true;
}

}  // namespace rt
