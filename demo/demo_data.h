#pragma once
// The bytes of a recorded demo, and their Base64 text as DEMO_DATA holds it:
//
//   seed          4 bytes   the random generator's seed when the recording started
//   input count   1 byte    n, the number of recorded buttons
//   input ids     n bytes   the buttons, in the order of the demo's input list
//   frame count   4 bytes   f, the number of recorded frames
//   frames        f x (1 + n) bytes: the game's frame rate in that frame, then the state
//                 (0 to 3) of each recorded button, in the order of the ids
//
// The two 4-byte fields are little-endian (lowest byte first) on every machine, like every
// field of rt::ByteBuffer, so a recording made on one machine plays on any other.
//
// Reading refuses a recording as a whole, with the reason, when its text is not canonical
// Base64, its header is cut short, the frame data is not exactly as long as the header
// promises, or a state is outside 0 to 3: a damaged recording never plays part-way.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/data/byte_buffer.h"

namespace hm {

struct DemoHeader {
  uint32_t seed = 0;
  std::vector<uint8_t> inputs;
  uint32_t frame_count = 0;
};

// Bytes of the header for n recorded buttons (4 + 1 + n + 4).
size_t DemoData_HeaderSize(size_t input_count);
// Bytes of one recorded frame for n recorded buttons (1 + n).
size_t DemoData_FrameSize(size_t input_count);

// The header followed by `frames` (frame_count frames, as the recorder appended them).
std::vector<uint8_t> DemoData_Build(const DemoHeader& header, std::span<const uint8_t> frames);
// The same as Base64 text.
std::string DemoData_Encode(const DemoHeader& header, std::span<const uint8_t> frames);

enum class DemoDataRead {
  kOk,       // `header` filled, `bytes` holds the recording with its cursor on the first frame
  kEmpty,    // the text holds no bytes at all (an unset DEMO_DATA)
  kDamaged,  // `error` says why; `header` and `bytes` are left empty
};
DemoDataRead DemoData_Decode(std::string_view text, DemoHeader* header, rt::ByteBuffer* bytes,
                             std::string* error);

}  // namespace hm
