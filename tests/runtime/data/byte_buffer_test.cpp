/*
 * Checks a growable byte array with one cursor shared by reading and writing. Reads and writes
 * start at the cursor and move it on, while appends and pokes leave it where it was. A read that
 * needs more bytes than are left gives an empty optional, and a seek or poke beyond the end
 * returns false, so callers can test each step.
 */
#include "runtime/data/byte_buffer.h"

#include <gtest/gtest.h>

namespace {

TEST(ByteBufferTest, FieldsAreLittleEndianAndReadBack) {
  rt::ByteBuffer buffer;
  rt::Buffer_WriteU32(buffer, 0xDEADBEEF);
  rt::Buffer_WriteU8(buffer, 0x7F);
  rt::Buffer_AppendU32(buffer, 0xFFFFFFFF);
  EXPECT_EQ(buffer.bytes,
            (std::vector<uint8_t>{0xEF, 0xBE, 0xAD, 0xDE, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(rt::Buffer_Size(buffer), 9u);
  // The two writes moved the cursor by 4 + 1 bytes; the append added four more bytes behind it.
  EXPECT_EQ(rt::Buffer_Tell(buffer), 5u) << "appending leaves the cursor";

  ASSERT_TRUE(rt::Buffer_Seek(buffer, 0));
  EXPECT_EQ(rt::Buffer_ReadU32(buffer), 0xDEADBEEFu);
  EXPECT_EQ(rt::Buffer_ReadU8(buffer), 0x7F);
  EXPECT_EQ(rt::Buffer_ReadU32(buffer), 0xFFFFFFFFu);
  // Bytes 1 to 4 are BE AD DE 7F, so the peek crosses the border between the first two fields.
  EXPECT_EQ(rt::Buffer_PeekU32(buffer, 1), 0x7FDEADBEu);
}

TEST(ByteBufferTest, WritesOverwriteInsideAndGrowAtTheEnd) {
  rt::ByteBuffer buffer;
  rt::Buffer_WriteU32(buffer, 0);
  ASSERT_TRUE(rt::Buffer_Seek(buffer, 2));
  // Starting at 2 in a four-byte buffer, this overwrites two bytes and adds two.
  rt::Buffer_WriteU32(buffer, 0x04030201);
  EXPECT_EQ(buffer.bytes, (std::vector<uint8_t>{0, 0, 1, 2, 3, 4}));

  // A header patched in after the body is known.
  EXPECT_TRUE(rt::Buffer_PokeU8(buffer, 0, 9));
  EXPECT_TRUE(rt::Buffer_PokeU32(buffer, 6, 0x0A0B0C0D)) << "a poke at the end extends";
  EXPECT_EQ(buffer.bytes, (std::vector<uint8_t>{9, 0, 1, 2, 3, 4, 0x0D, 0x0C, 0x0B, 0x0A}));
  // The size is now 10, so offset 10 would still extend the buffer but 11 would skip a byte.
  EXPECT_FALSE(rt::Buffer_PokeU8(buffer, 11, 1)) << "a poke beyond the end leaves a gap";
  EXPECT_EQ(rt::Buffer_Size(buffer), 10u);
  EXPECT_EQ(rt::Buffer_Tell(buffer), 6u);
}

TEST(ByteBufferTest, ReadingPastTheEndFailsAndKeepsTheCursor) {
  rt::ByteBuffer buffer;
  EXPECT_FALSE(rt::Buffer_ReadU8(buffer).has_value());
  EXPECT_FALSE(rt::Buffer_ReadU32(buffer).has_value());

  rt::Buffer_AppendU8(buffer, 1);
  rt::Buffer_AppendU8(buffer, 2);
  rt::Buffer_AppendU8(buffer, 3);
  EXPECT_FALSE(rt::Buffer_ReadU32(buffer).has_value()) << "three bytes hold no 4-byte field";
  EXPECT_EQ(rt::Buffer_Tell(buffer), 0u);
  EXPECT_EQ(rt::Buffer_ReadU8(buffer), 1);

  EXPECT_FALSE(rt::Buffer_Seek(buffer, 4));
  EXPECT_EQ(rt::Buffer_Tell(buffer), 1u);
  // The end itself is a valid cursor position, though nothing can be read there.
  ASSERT_TRUE(rt::Buffer_Seek(buffer, 3));
  EXPECT_FALSE(rt::Buffer_ReadU8(buffer).has_value());

  EXPECT_FALSE(rt::Buffer_PeekU8(buffer, 3).has_value());
  // Adding the field's 4 bytes to these offsets wraps around to 3 and 2, which would pass a plain
  // comparison with the size of 3.
  EXPECT_FALSE(rt::Buffer_PeekU32(buffer, SIZE_MAX).has_value());
  EXPECT_FALSE(rt::Buffer_PeekU32(buffer, SIZE_MAX - 1).has_value());

  // A cursor set by hand beyond the end cannot read, and writing resumes at the end.
  buffer.position = 100;
  EXPECT_FALSE(rt::Buffer_ReadU8(buffer).has_value());
  rt::Buffer_WriteU8(buffer, 4);
  EXPECT_EQ(buffer.bytes, (std::vector<uint8_t>{1, 2, 3, 4}));
}

}  // namespace
