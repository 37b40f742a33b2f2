/*
 * Reads and writes one- and four-byte fields in a growable byte vector. Cursor, append, poke and
 * peek calls all end in Store or Load, which check the offset and fix the byte order. The cursor
 * helpers add the movement: a write advances after storing, a read only when the whole field was
 * there.
 */
#include "runtime/data/byte_buffer.h"

namespace rt {
namespace {

// Stores the low `width` bytes of `value` from `offset`, lowest byte first.
bool Store(ByteBuffer& buffer, size_t offset, uint32_t value, size_t width) {
  // An offset equal to the size is allowed and extends the buffer; a larger one would leave a gap
  // of bytes nobody wrote.
  if (offset > buffer.bytes.size()) return false;
  if (offset + width > buffer.bytes.size()) buffer.bytes.resize(offset + width);
  for (size_t i = 0; i < width; ++i) {
    buffer.bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  }
  return true;
}

std::optional<uint32_t> Load(const ByteBuffer& buffer, size_t offset, size_t width) {
  // The first test keeps the unsigned subtraction from wrapping, and subtracting instead of adding
  // keeps a huge offset from overflowing.
  if (offset > buffer.bytes.size() || buffer.bytes.size() - offset < width) return std::nullopt;
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value |= uint32_t{buffer.bytes[offset + i]} << (8 * i);
  return value;
}

void WriteAtCursor(ByteBuffer& buffer, uint32_t value, size_t width) {
  // The cursor can only sit beyond the end if the caller moved it by hand.
  if (buffer.position > buffer.bytes.size()) buffer.position = buffer.bytes.size();
  // After the clamp the offset is at most the size, so Store cannot refuse it and its result needs
  // no check.
  Store(buffer, buffer.position, value, width);
  buffer.position += width;
}

std::optional<uint32_t> ReadAtCursor(ByteBuffer& buffer, size_t width) {
  std::optional<uint32_t> value = Load(buffer, buffer.position, width);
  // A cursor beyond the end is not pulled back as it is for a write; the read just yields nullopt.
  if (value) buffer.position += width;
  return value;
}

}  // namespace

size_t Buffer_Size(const ByteBuffer& buffer) { return buffer.bytes.size(); }
size_t Buffer_Tell(const ByteBuffer& buffer) { return buffer.position; }

bool Buffer_Seek(ByteBuffer& buffer, size_t position) {
  if (position > buffer.bytes.size()) return false;
  buffer.position = position;
  return true;
}

void Buffer_WriteU8(ByteBuffer& buffer, uint8_t value) { WriteAtCursor(buffer, value, 1); }
void Buffer_WriteU32(ByteBuffer& buffer, uint32_t value) { WriteAtCursor(buffer, value, 4); }

std::optional<uint8_t> Buffer_ReadU8(ByteBuffer& buffer) {
  std::optional<uint32_t> value = ReadAtCursor(buffer, 1);
  if (!value) return std::nullopt;
  return static_cast<uint8_t>(*value);
}
std::optional<uint32_t> Buffer_ReadU32(ByteBuffer& buffer) { return ReadAtCursor(buffer, 4); }

void Buffer_AppendU8(ByteBuffer& buffer, uint8_t value) {
  Store(buffer, buffer.bytes.size(), value, 1);
}
void Buffer_AppendU32(ByteBuffer& buffer, uint32_t value) {
  Store(buffer, buffer.bytes.size(), value, 4);
}

bool Buffer_PokeU8(ByteBuffer& buffer, size_t offset, uint8_t value) {
  return Store(buffer, offset, value, 1);
}
// Poking at offset 4 of a 6-byte buffer overwrites two bytes and grows it to 8.
bool Buffer_PokeU32(ByteBuffer& buffer, size_t offset, uint32_t value) {
  return Store(buffer, offset, value, 4);
}

std::optional<uint8_t> Buffer_PeekU8(const ByteBuffer& buffer, size_t offset) {
  std::optional<uint32_t> value = Load(buffer, offset, 1);
  if (!value) return std::nullopt;
  return static_cast<uint8_t>(*value);
}
std::optional<uint32_t> Buffer_PeekU32(const ByteBuffer& buffer, size_t offset) {
  return Load(buffer, offset, 4);
}

}  // namespace rt
