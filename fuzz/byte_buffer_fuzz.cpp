// The byte buffer against a plain model (a vector and a cursor): the input is a program of
// buffer operations, and after each one the results and the contents must agree.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "runtime/data/byte_buffer.h"

namespace {

// Turns the input into up to 2000 operations and applies each to an rt::ByteBuffer and to a Model
// side by side. A step draws a width, a value and an operation, compares any result with the
// model's answer, then compares contents, cursor and size. Both sides start empty and carry their
// state from step to step, so the model must change exactly when the buffer does. Its cursor never
// passes the end: a seek is followed only when accepted, and a write grows the bytes before moving
// it.
struct Model {
  std::vector<uint8_t> bytes;
  size_t position = 0;

  // Stores the low byte first and may straddle the end: with 3 bytes held, Put(2, 0x01020304, 4)
  // grows them to 6 and leaves 04 03 02 01 from offset 2.
  void Put(size_t offset, uint32_t value, size_t width) {
    if (bytes.size() < offset + width) bytes.resize(offset + width);
    for (size_t i = 0; i < width; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  }
  // All or nothing: with 3 bytes held, a 4-byte read at 0 gives nullopt, not the part that exists.
  std::optional<uint32_t> Get(size_t offset, size_t width) const {
    if (offset + width > bytes.size()) return std::nullopt;
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= uint32_t{bytes[offset + i]} << (8 * i);
    return value;
  }
};

// Offsets reach a little past the end, where operations must refuse.
size_t Offset(FuzzedDataProvider& in, const Model& m) {
  return in.ConsumeIntegralInRange<size_t>(0, m.bytes.size() + 6);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  rt::ByteBuffer buffer;
  Model model;
  // The input may run out within a step; the provider then gives zeros and range minimums, so a
  // single leftover byte becomes a write of 0 at the cursor.
  for (int step = 0; step < 2000 && in.remaining_bytes() > 0; ++step) {
    const size_t width = in.ConsumeBool() ? 4 : 1;
    const uint32_t value = in.ConsumeIntegral<uint32_t>() & (width == 4 ? 0xFFFFFFFFu : 0xFFu);
    switch (in.ConsumeIntegralInRange(0, 5)) {
      case 0: {  // write at the cursor
        width == 4 ? rt::Buffer_WriteU32(buffer, value)
                   : rt::Buffer_WriteU8(buffer, static_cast<uint8_t>(value));
        model.Put(model.position, value, width);
        model.position += width;
        break;
      }
      case 1: {  // read at the cursor
        const std::optional<uint32_t> got =
            width == 4 ? rt::Buffer_ReadU32(buffer)
                       : std::optional<uint32_t>(rt::Buffer_ReadU8(buffer));
        const std::optional<uint32_t> want = model.Get(model.position, width);
        fuzz::Check(got == want, "a read gives the model's value or nothing");
        // A refused read must leave the cursor where it was.
        if (want) model.position += width;
        break;
      }
      case 2: {  // append
        width == 4 ? rt::Buffer_AppendU32(buffer, value)
                   : rt::Buffer_AppendU8(buffer, static_cast<uint8_t>(value));
        model.Put(model.bytes.size(), value, width);
        break;
      }
      case 3: {  // poke
        const size_t offset = Offset(in, model);
        const bool done = width == 4
                              ? rt::Buffer_PokeU32(buffer, offset, value)
                              : rt::Buffer_PokeU8(buffer, offset, static_cast<uint8_t>(value));
        // The width plays no part: at size 3, a 4-byte poke at 3 must succeed and grow the bytes
        // to 7, while one at 4 is refused.
        fuzz::Check(done == (offset <= model.bytes.size()), "a poke refuses only past the end");
        if (done) model.Put(offset, value, width);
        break;
      }
      case 4: {  // peek
        const size_t offset = Offset(in, model);
        const std::optional<uint32_t> got =
            width == 4 ? rt::Buffer_PeekU32(buffer, offset)
                       : std::optional<uint32_t>(rt::Buffer_PeekU8(buffer, offset));
        fuzz::Check(got == model.Get(offset, width), "a peek gives the model's value or nothing");
        break;
      }
      default: {  // seek
        const size_t offset = Offset(in, model);
        const bool done = rt::Buffer_Seek(buffer, offset);
        fuzz::Check(done == (offset <= model.bytes.size()), "a seek refuses only past the end");
        if (done) model.position = offset;
        break;
      }
    }
    fuzz::Check(buffer.bytes == model.bytes, "the contents agree");
    fuzz::Check(rt::Buffer_Tell(buffer) == model.position, "the cursors agree");
    fuzz::Check(rt::Buffer_Size(buffer) == model.bytes.size(), "the sizes agree");
  }
  return 0;
}
