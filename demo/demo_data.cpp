/*
 * Turns a recording into Base64 text and back. The bytes are the seed, the button count, the
 * button numbers and the frame count, then for each frame one frame-rate byte and one state byte
 * per button. Building checks nothing, so the caller must pass a consistent header. Decoding
 * checks the text, the header, the length and the states in that order, each step relying on the
 * one before.
 */
#include "demo/demo_data.h"

#include <optional>
#include <string>
#include <utility>

#include "core/input.h"
#include "runtime/data/base64.h"

namespace hm {
namespace {

// The single exit for damaged data: it clears the header and bytes filled so far, so the caller
// never gets a half-read recording. The error text is written only here and stays untouched for
// the other results.
DemoDataRead Damaged(std::string* error, std::string reason, DemoHeader* header,
                     rt::ByteBuffer* bytes) {
  *error = std::move(reason);
  *header = {};
  *bytes = {};
  return DemoDataRead::kDamaged;
}

// Every state byte of every frame is a button state; the frame-rate bytes may be anything.
bool FindBadState(const rt::ByteBuffer& bytes, const DemoHeader& header, std::string* reason) {
  const size_t first = DemoData_HeaderSize(header.inputs.size());
  const size_t frame_size = DemoData_FrameSize(header.inputs.size());
  for (uint64_t frame = 0; frame < header.frame_count; ++frame) {
    for (size_t i = 0; i < header.inputs.size(); ++i) {
      // Indexes without a bounds check, so the length must have been verified first. With two
      // buttons the header takes 11 bytes and a frame 3, so the second button's state in frame 2
      // is at 11 + 6 + 1 + 1 = 19.
      const uint8_t state = bytes.bytes[first + frame * frame_size + 1 + i];
      if (state > INPUT_STATE_RELEASED) {
        *reason = "frame " + std::to_string(frame) + " gives button " +
                  std::to_string(header.inputs[i]) + " the state " + std::to_string(state) +
                  ", which is no button state";
        return true;
      }
    }
  }
  return false;
}

}  // namespace

size_t DemoData_HeaderSize(size_t input_count) { return 4 + 1 + input_count + 4; }
size_t DemoData_FrameSize(size_t input_count) { return 1 + input_count; }

std::vector<uint8_t> DemoData_Build(const DemoHeader& header, std::span<const uint8_t> frames) {
  rt::ByteBuffer out;
  out.bytes.reserve(DemoData_HeaderSize(header.inputs.size()) + frames.size());
  rt::Buffer_AppendU32(out, header.seed);
  // The count must be at most 255: the cast would turn 256 into 0, while the loop below would
  // still write all the numbers.
  rt::Buffer_AppendU8(out, static_cast<uint8_t>(header.inputs.size()));
  for (uint8_t input : header.inputs) rt::Buffer_AppendU8(out, input);
  // Must agree with the size of `frames`, or decoding will reject the result.
  rt::Buffer_AppendU32(out, header.frame_count);
  out.bytes.insert(out.bytes.end(), frames.begin(), frames.end());
  return std::move(out.bytes);
}

std::string DemoData_Encode(const DemoHeader& header, std::span<const uint8_t> frames) {
  return rt::Base64_Encode(DemoData_Build(header, frames));
}

DemoDataRead DemoData_Decode(std::string_view text, DemoHeader* header, rt::ByteBuffer* bytes,
                             std::string* error) {
  *header = {};
  *bytes = {};
  if (!rt::Base64_Decode(text, bytes->bytes)) {
    return Damaged(error, "its text is not valid Base64", header, bytes);
  }
  // Tested before the header is read, so that text without any bytes is reported as empty and not
  // as a truncated header.
  if (bytes->bytes.empty()) return DemoDataRead::kEmpty;
  const std::optional<uint32_t> seed = rt::Buffer_ReadU32(*bytes);
  const std::optional<uint8_t> count = rt::Buffer_ReadU8(*bytes);
  if (!seed || !count) return Damaged(error, "it ends inside its header", header, bytes);
  header->seed = *seed;
  // The 8-bit index cannot wrap: with the largest count, 255, the loop ends when it reaches 255.
  for (uint8_t i = 0; i < *count; ++i) {
    const std::optional<uint8_t> input = rt::Buffer_ReadU8(*bytes);
    if (!input) return Damaged(error, "it ends inside its header", header, bytes);
    header->inputs.push_back(*input);
  }
  const std::optional<uint32_t> frames = rt::Buffer_ReadU32(*bytes);
  if (!frames) return Damaged(error, "it ends inside its header", header, bytes);
  header->frame_count = *frames;
  // 64 bits: 2^32 - 1 frames of up to 256 bytes each cannot overflow.
  const uint64_t promised = uint64_t{*frames} * DemoData_FrameSize(header->inputs.size());
  const uint64_t held = rt::Buffer_Size(*bytes) - rt::Buffer_Tell(*bytes);
  // Surplus bytes are refused as well as missing ones: two buttons and 10 frames promise 30 bytes,
  // so both 29 and 31 are damage.
  if (held != promised) {
    return Damaged(error,
                   "its header promises " + std::to_string(*frames) + " frames (" +
                       std::to_string(promised) + " bytes) but " + std::to_string(held) +
                       " bytes follow",
                   header, bytes);
  }
  std::string reason;
  if (FindBadState(*bytes, *header, &reason)) return Damaged(error, reason, header, bytes);
  return DemoDataRead::kOk;
}

}  // namespace hm
