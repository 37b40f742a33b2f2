// Picture loading: a PNG file made from the input, loaded as a sprite with the options the
// input picks, then its pixels read (the box, collision reads). Whatever the
// file holds, the load gives a sprite within the size limits, and a picture whose header lies
// beyond them is refused before anything is allocated, with one line naming the file.
//
// The first byte picks the options and the form of the rest:
//   bit 0  deferred (a given box, decoded at the first pixel read)
//   bit 1  remove the background      bit 2  smooth      bit 3  the full image as the box
//   bit 4  the rest is the file itself (chunk checksums mended so the decoder reads on);
//          otherwise the file is built: IHDR from the header fields, a palette, and IDAT
//          from the pixel data compressed
// The second byte is the frame count less one. Sizes the loader accepts but which would cost
// a full-size decode of a large picture are cut to kCheapPixels, so the run stays fast; every
// size beyond the limits keeps its value and reaches the refusal.

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "runtime/base/debug.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/sprite.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr size_t kMaxInput = 1 << 16;
constexpr long long kCheapPixels = 1 << 18;
constexpr const char* kName = "spr_fuzz";

const std::string& Path() {
  static const std::string path = [] {
    const fs::path shm = "/dev/shm";
    std::error_code ec;
    const fs::path folder = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
    return (folder / ("hm_picture_fuzz_" + std::to_string(::getpid()) + ".png")).string();
  }();
  return path;
}

void Setup() {
  Path();  // made before the exit handler is registered, so it outlives that handler
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  rt::Debug_SetEcho(false);
  rt::GraphicsConfig config;
  config.headless = true;
  rt::Graphics_Init(config);
  std::atexit([] {
    rt::Graphics_Quit();
    std::error_code ignored;
    fs::remove(Path(), ignored);
  });
}

uint32_t Be32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

void PutBe32(Bytes& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

void AppendBe32(Bytes& out, uint32_t v) {
  out.resize(out.size() + 4);
  PutBe32(out, out.size() - 4, v);
}

// Keeps an accepted size cheap to decode; a size beyond the limits stays as it is.
void CheapSize(uint32_t* w, uint32_t* h) {
  if (!rt::Sprite_SizeFits(*w, *h) || static_cast<long long>(*w) * *h <= kCheapPixels) return;
  *h = static_cast<uint32_t>(std::max<long long>(1, kCheapPixels / *w));
}

void AppendChunk(Bytes& out, const char* type, const uint8_t* data, size_t size) {
  AppendBe32(out, static_cast<uint32_t>(size));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  AppendBe32(out, static_cast<uint32_t>(crc32(0, out.data() + start, size + 4)));
}

const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The 13 bytes of IHDR as they stand (width, height, bit depth, colour type, compression,
// filter, interlace), then the palette's entry count and entries, then the pixel rows (filter
// bytes included).
Bytes BuildPng(const uint8_t* data, size_t size) {
  Bytes ihdr(13, 0);
  const size_t fields = std::min<size_t>(size, ihdr.size());
  std::copy(data, data + fields, ihdr.begin());
  uint32_t w = Be32(ihdr.data()), h = Be32(ihdr.data() + 4);
  CheapSize(&w, &h);
  PutBe32(ihdr, 0, w);
  PutBe32(ihdr, 4, h);
  data += fields;
  size -= fields;
  Bytes png(kSignature, kSignature + 8);
  AppendChunk(png, "IHDR", ihdr.data(), ihdr.size());
  if (size > 0) {
    const size_t entries = std::min<size_t>(data[0], (size - 1) / 3);
    if (entries > 0) AppendChunk(png, "PLTE", data + 1, entries * 3);
    data += 1 + entries * 3;
    size -= 1 + entries * 3;
  }
  uLongf packed_size = compressBound(size);
  Bytes packed(packed_size);
  if (compress(packed.data(), &packed_size, data, size) == Z_OK) {
    AppendChunk(png, "IDAT", packed.data(), packed_size);
  }
  AppendChunk(png, "IEND", nullptr, 0);
  return png;
}

// The input as a file, each whole chunk's checksum mended and the IHDR size kept cheap.
Bytes MendPng(const uint8_t* data, size_t size) {
  Bytes png(data, data + size);
  size_t at = 8;
  while (at + 12 <= png.size()) {
    const uint32_t length = Be32(&png[at]);
    if (length > png.size() - at - 12) break;
    if (std::equal(&png[at + 4], &png[at + 8], "IHDR") && length >= 8) {
      uint32_t w = Be32(&png[at + 8]), h = Be32(&png[at + 12]);
      CheapSize(&w, &h);
      PutBe32(png, at + 8, w);
      PutBe32(png, at + 12, h);
    }
    PutBe32(png, at + 8 + length, static_cast<uint32_t>(crc32(0, &png[at + 4], length + 4)));
    at += 12 + length;
  }
  return png;
}

// The size the file's IHDR states, when the file starts as a PNG.
bool StatedSize(const Bytes& png, long long* w, long long* h) {
  if (png.size() < 24 || !std::equal(kSignature, kSignature + 8, png.begin()) ||
      !std::equal(&png[12], &png[16], "IHDR")) {
    return false;
  }
  *w = Be32(&png[16]);
  *h = Be32(&png[20]);
  return true;
}

int LinesNaming(const std::string& path) {
  int count = 0;
  for (const std::string& line : rt::Debug_Captured()) count += line.find(path) != line.npos;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (Setup(), true);
  (void)ready;
  if (size < 2 || size > kMaxInput) return 0;
  const uint8_t flags = data[0];
  rt::SpriteLoadOptions options;
  options.frames = 1 + data[1];
  options.deferred = flags & 1;
  options.remove_back = flags & 2;
  options.smooth = flags & 4;
  if (options.deferred) {
    options.bbox_mode = rt::BboxMode::kManual;
    options.bbox_right = options.bbox_bottom = 3;
  } else if (flags & 8) {
    options.bbox_mode = rt::BboxMode::kFullImage;
  }
  const Bytes png = flags & 16 ? MendPng(data + 2, size - 2) : BuildPng(data + 2, size - 2);
  fuzz::WriteFile(Path(), {reinterpret_cast<const char*>(png.data()), png.size()});

  rt::Debug_ClearCaptured();
  const int id = rt::Sprite_Load(kName, Path(), options);
  const rt::Sprite* s = rt::Sprite_Get(id);
  fuzz::Check(s != nullptr, "a load always gives a sprite");
  const rt::Sprite* standby = rt::Sprite_Get(rt::Sprite_GetDefault());
  long long w = 0, h = 0;
  if (StatedSize(png, &w, &h) && !rt::Sprite_SizeFits(w, h)) {
    fuzz::Check(s->pixels == standby->pixels, "a header beyond the limits gives the stand-by");
    fuzz::Check(rt::Debug_Captured().size() == 1 && LinesNaming(Path()) == 1,
                "a refused header gives one line naming the file");
  }
  fuzz::Check(rt::Sprite_SizeFits(static_cast<long long>(s->width) * s->frame_count, s->height),
              "a sprite within the limits");
  // The pixel reads: a deferred picture decodes at the first.
  for (int f = 0; f < std::min(s->frame_count, 3); ++f) {
    rt::Sprite_IsPixelOpaque(id, f, 0, 0);
    rt::Sprite_IsPixelOpaque(id, f, s->width - 1, s->height - 1);
  }
  fuzz::Check(rt::Debug_Captured().size() <= 1, "at most one line for one picture");
  fuzz::Check(rt::Debug_Captured().empty() || LinesNaming(Path()) == 1,
              "a fault's line names the file");
  rt::Sprite_Delete(id);
  rt::Debug_ClearCaptured();
  return 0;
}
