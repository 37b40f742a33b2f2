#pragma once
// A growable byte buffer with a cursor, for binary records such as demo recordings.
// Multi-byte fields are little-endian on every platform. Reads that would run past the end
// return nullopt and leave the cursor where it was, so a truncated record is detected rather
// than read as garbage.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace rt {

struct ByteBuffer {
  std::vector<uint8_t> bytes;
  size_t position = 0;  // where the next cursor read or write happens
};

size_t Buffer_Size(const ByteBuffer& buffer);
size_t Buffer_Tell(const ByteBuffer& buffer);
// Moves the cursor; any place from 0 to the size (the end) is valid, others return false.
bool Buffer_Seek(ByteBuffer& buffer, size_t position);

// Writes at the cursor, overwriting what is there and growing the buffer past its end, then
// moves the cursor behind the field.
void Buffer_WriteU8(ByteBuffer& buffer, uint8_t value);
void Buffer_WriteU32(ByteBuffer& buffer, uint32_t value);
// Reads at the cursor and moves it behind the field.
std::optional<uint8_t> Buffer_ReadU8(ByteBuffer& buffer);
std::optional<uint32_t> Buffer_ReadU32(ByteBuffer& buffer);

// Adds the field at the end, wherever the cursor is; the cursor does not move.
void Buffer_AppendU8(ByteBuffer& buffer, uint8_t value);
void Buffer_AppendU32(ByteBuffer& buffer, uint32_t value);

// Field access at a given offset without touching the cursor. A poke may extend the buffer
// from an offset up to its size; an offset beyond the size returns false and changes nothing.
bool Buffer_PokeU8(ByteBuffer& buffer, size_t offset, uint8_t value);
bool Buffer_PokeU32(ByteBuffer& buffer, size_t offset, uint32_t value);
std::optional<uint8_t> Buffer_PeekU8(const ByteBuffer& buffer, size_t offset);
std::optional<uint32_t> Buffer_PeekU32(const ByteBuffer& buffer, size_t offset);

}  // namespace rt
