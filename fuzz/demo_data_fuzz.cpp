// The demo reader on arbitrary input, both as DEMO_DATA text and as the bytes under the
// Base64: it accepts exactly the recordings a plain model of the format accepts, an accepted
// recording builds back to the same bytes and the same canonical text, and a refused one
// leaves nothing half-read behind.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "demo/demo_data.h"
#include "fuzz/fuzz_check.h"
#include "runtime/data/base64.h"

namespace {

constexpr size_t kMaxInput = 1 << 16;

// The format read the simple way: header, then exactly frame count x (1 + n) bytes whose
// state bytes are 0 to 3.
bool ModelAccepts(std::span<const uint8_t> b) {
  if (b.size() < 5) return false;
  const size_t n = b[4];
  if (b.size() < 9 + n) return false;
  const uint64_t frames = b[5 + n] | b[6 + n] << 8 | b[7 + n] << 16 | uint64_t{b[8 + n]} << 24;
  if (b.size() - (9 + n) != frames * (1 + n)) return false;
  for (size_t at = 9 + n; at < b.size(); at += 1 + n) {
    for (size_t i = 1; i <= n; ++i) {
      if (b[at + i] > 3) return false;
    }
  }
  return true;
}

// Decodes `text` and checks what any result must satisfy; true when it was accepted.
bool DecodeAndCheck(std::string_view text, std::vector<uint8_t>* accepted_bytes) {
  hm::DemoHeader header;
  rt::ByteBuffer bytes;
  std::string error;
  switch (hm::DemoData_Decode(text, &header, &bytes, &error)) {
    case hm::DemoDataRead::kEmpty:
      fuzz::Check(text.empty(), "only empty text holds no recording");
      return false;
    case hm::DemoDataRead::kDamaged:
      fuzz::Check(!error.empty(), "a refusal says why");
      fuzz::Check(header.inputs.empty() && header.frame_count == 0 && bytes.bytes.empty(),
                  "a refusal leaves nothing half-read");
      return false;
    case hm::DemoDataRead::kOk:
      break;
  }
  const std::span<const uint8_t> frames(bytes.bytes.data() + bytes.position,
                                        bytes.bytes.size() - bytes.position);
  fuzz::Check(bytes.position == hm::DemoData_HeaderSize(header.inputs.size()),
              "the cursor rests on the first frame");
  fuzz::Check(
      frames.size() == uint64_t{header.frame_count} * hm::DemoData_FrameSize(header.inputs.size()),
      "the frames are as many as promised");
  fuzz::Check(hm::DemoData_Build(header, frames) == bytes.bytes,
              "an accepted recording builds back to its bytes");
  fuzz::Check(hm::DemoData_Encode(header, frames) == text,
              "an accepted text is the canonical encoding");
  *accepted_bytes = bytes.bytes;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxInput) return 0;
  const std::span<const uint8_t> input(data, size);
  std::vector<uint8_t> accepted;

  DecodeAndCheck(std::string_view(reinterpret_cast<const char*>(data), size), &accepted);

  const bool ok = DecodeAndCheck(rt::Base64_Encode(input), &accepted);
  fuzz::Check(ok == (size > 0 && ModelAccepts(input)), "the reader agrees with the model");
  if (ok) {
    fuzz::Check(accepted == std::vector<uint8_t>(input.begin(), input.end()),
                "the recording read is the recording given");
  }
  return 0;
}
