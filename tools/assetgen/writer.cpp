/*
 * Writes an asset set to disk as PNG strips and WAV files, together with a JSON manifest.
 * WriteAssets saves each asset and at the same time collects its manifest entry as a ready line of
 * JSON, built by the Entry functions with Quote and Seconds. The manifest comes last, from the
 * collected lines. A failed file is reported and remembered, but the run goes on, so one run names
 * every file it could not write.
 */
#include "assetgen/writer.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace gen {
namespace {

// Makes a JSON string, quotes included. Bytes from 0x20 up pass unchanged, so UTF-8 text stays as
// it is.
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6f", s);
  return buf;
}

// Needs at least one frame, because the first frame's size is given as the size of the sprite.
std::string SpriteEntry(const SpriteAsset& s, const std::string& file) {
  std::ostringstream o;
  o << "{\"name\": " << Quote(s.name) << ", \"kind\": \"sprite\", \"file\": " << Quote(file)
    << ", \"frames\": " << s.frames.size() << ", \"width\": " << s.frames[0].Width()
    << ", \"height\": " << s.frames[0].Height() << ", \"xorigin\": " << s.xorigin
    << ", \"yorigin\": " << s.yorigin << ", \"bbox\": [" << s.bbox[0] << ", " << s.bbox[1] << ", "
    << s.bbox[2] << ", " << s.bbox[3] << "]";
  if (!s.note.empty()) o << ", \"note\": " << Quote(s.note);
  o << "}";
  return o.str();
}

std::string FontEntry(const FontAsset& f, const std::string& file) {
  std::ostringstream o;
  std::string chars;
  // Joined in glyph order, so the k-th character belongs to the k-th frame and the k-th advance.
  // At least one glyph is needed for the size.
  for (const auto& c : f.chars) chars += c;
  o << "{\"name\": " << Quote(f.name) << ", \"kind\": \"font\", \"file\": " << Quote(file)
    << ", \"frames\": " << f.glyphs.size() << ", \"width\": " << f.glyphs[0].Width()
    << ", \"height\": " << f.glyphs[0].Height() << ", \"chars\": " << Quote(chars)
    << ", \"advances\": [";
  for (size_t k = 0; k < f.advances.size(); ++k) o << (k ? ", " : "") << f.advances[k];
  o << "]";
  if (!f.note.empty()) o << ", \"note\": " << Quote(f.note);
  o << "}";
  return o.str();
}

std::string SoundEntry(const SoundAsset& s, const std::string& file) {
  std::ostringstream o;
  // The length follows from the sample count: 22050 samples at 44100 give 0.500000. The cast keeps
  // the division from dropping the fraction.
  o << "{\"name\": " << Quote(s.name) << ", \"kind\": " << (s.music ? "\"music\"" : "\"sound\"")
    << ", \"file\": " << Quote(file)
    << ", \"seconds\": " << Seconds(static_cast<double>(s.samples.size()) / s.sample_rate);
  // Only music carries loop points.
  if (s.music) {
    o << ", \"loop_start\": " << Seconds(s.loop_start) << ", \"loop_end\": " << Seconds(s.loop_end);
  }
  if (!s.note.empty()) o << ", \"note\": " << Quote(s.note);
  o << "}";
  return o.str();
}

}  // namespace

bool WriteWav(const SoundAsset& sound, const std::string& path) {
  SF_INFO info{};
  info.samplerate = sound.sample_rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  std::vector<short> pcm(sound.samples.size());
  for (size_t i = 0; i < pcm.size(); ++i) {
    // Notes are summed into the buffer and may pass 1.0; without the clamp the result would not
    // fit a short. 0.5 becomes 16384 and -1.0 becomes -32767.
    const double v = std::clamp(static_cast<double>(sound.samples[i]), -1.0, 1.0);
    pcm[i] = static_cast<short>(std::lround(v * 32767.0));
  }
  const sf_count_t written = sf_write_short(file, pcm.data(), static_cast<sf_count_t>(pcm.size()));
  sf_close(file);
  // A partial write, as on a full disk, counts as a failure.
  return written == static_cast<sf_count_t>(pcm.size());
}

bool WriteAssets(const AssetSet& assets, const std::string& root) {
  namespace fs = std::filesystem;
  const fs::path base = fs::path(root) / "assets";
  // With an error code the directory calls do not throw. A folder that could not be made shows up
  // when the files in it fail to save.
  std::error_code ec;
  for (const char* sub : {"sprites", "fonts", "sounds", "music"})
    fs::create_directories(base / sub, ec);
  bool ok = true;
  std::vector<std::string> entries;
  auto fail = [&](const std::string& what) {
    std::fprintf(stderr, "hollowmere-assets: cannot write %s\n", what.c_str());
    ok = false;
  };
  for (const auto& [name, s] : assets.Sprites()) {
    const std::string file = "sprites/" + name + ".png";
    if (!SavePngStrip(s.frames, (base / file).string())) fail(file);
    // The entry is added even if the save failed; the false result tells the caller that files and
    // manifest may not match.
    entries.push_back(SpriteEntry(s, file));
  }
  for (const auto& [name, f] : assets.Fonts()) {
    const std::string file = "fonts/" + name + ".png";
    if (!SavePngStrip(f.glyphs, (base / file).string())) fail(file);
    entries.push_back(FontEntry(f, file));
  }
  for (const auto& [name, s] : assets.Sounds()) {
    // The same flag picks the folder here and the kind in SoundEntry, so the two agree.
    const std::string file = (s.music ? "music/" : "sounds/") + name + ".wav";
    if (!WriteWav(s, (base / file).string())) fail(file);
    entries.push_back(SoundEntry(s, file));
  }
  std::vector<std::string> pack_entries;
  for (const auto& [path, picture] : assets.PackPictures()) {
    // These paths start at the root, not at assets/, and may name folders of their own, which have
    // to exist before the save.
    const fs::path target = fs::path(root) / path;
    fs::create_directories(target.parent_path(), ec);
    if (!SavePngStrip(picture.frames, target.string())) fail(path);
    pack_entries.push_back("{\"file\": " + Quote(path) +
                           ", \"frames\": " + std::to_string(picture.frames.size()) +
                           ", \"note\": " + Quote(picture.note) + "}");
  }
  // One entry per line keeps the manifest's history readable.
  std::ostringstream json;
  json << "{\n  \"format\": 1,\n  \"generator\": \"tools/assetgen (hollowmere-assets)\",\n"
       << "  \"assets\": [\n";
  // JSON allows no comma after the last entry. An empty list writes no lines and still gives a
  // valid array.
  for (size_t k = 0; k < entries.size(); ++k)
    json << "    " << entries[k] << (k + 1 < entries.size() ? ",\n" : "\n");
  json << "  ],\n  \"pack_pictures\": [\n";
  for (size_t k = 0; k < pack_entries.size(); ++k)
    json << "    " << pack_entries[k] << (k + 1 < pack_entries.size() ? ",\n" : "\n");
  json << "  ]\n}\n";
  // Binary mode keeps "\n" as it is on Windows, so the manifest has the same bytes on each
  // platform. A failed open also leaves the stream in the failed state tested below.
  std::ofstream out(base / "manifest.json", std::ios::binary | std::ios::trunc);
  out << json.str();
  if (!out) fail("assets/manifest.json");
  return ok;
}

}  // namespace gen
