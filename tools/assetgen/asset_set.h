#pragma once
// Everything the generator makes, collected before anything is written: sprites (frames plus
// metadata), fonts (a glyph strip plus its character map), sounds and music (samples).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assetgen/image.h"

namespace gen {

struct SpriteAsset {
  std::string name;
  std::vector<Image> frames;  // all the same size
  int xorigin = 0;
  int yorigin = 0;
  // Collision box {left, top, right, bottom}, inclusive. When `auto_bbox` is set it is the
  // box of every opaque pixel of every frame, so it always matches what the sprite shows.
  bool auto_bbox = true;
  int bbox[4] = {0, 0, 0, 0};
  std::string note;  // what the picture is for, for readers of the manifest
};

struct FontAsset {
  std::string name;
  std::vector<Image> glyphs;       // one frame per character, all the same size
  std::vector<std::string> chars;  // UTF-8 character of each frame
  std::vector<int> advances;       // pen advance of each character, before any spacing
  int line_height = 0;
  std::string note;
};

struct SoundAsset {
  std::string name;
  int sample_rate = 22050;
  std::vector<float> samples;  // mono, -1 to 1
  bool music = false;
  double loop_start = -1;
  double loop_end = -1;
  std::string note;
};

// A picture that belongs to a language pack rather than to assets/: written at `path`,
// relative to the output root (for example "locale/russian/sprites/button_fight.png"), with
// its frames side by side. The pack's own sprite description names it.
struct PackPicture {
  std::string path;
  std::vector<Image> frames;  // all the same size
  std::string note;
};

class AssetSet {
 public:
  // Adding a name twice is a fault in the art sources; it is reported and the run fails.
  void Add(SpriteAsset sprite);
  void Add(FontAsset font);
  void Add(SoundAsset sound);
  void Add(PackPicture picture);

  const SpriteAsset* FindSprite(const std::string& name) const;
  const FontAsset* FindFont(const std::string& name) const;

  const std::map<std::string, SpriteAsset>& Sprites() const { return sprites_; }
  const std::map<std::string, FontAsset>& Fonts() const { return fonts_; }
  const std::map<std::string, SoundAsset>& Sounds() const { return sounds_; }
  const std::map<std::string, PackPicture>& PackPictures() const { return pack_pictures_; }
  bool Failed() const { return failed_; }
  void Fail(const std::string& message);

 private:
  bool Claim(const std::string& name);
  std::map<std::string, SpriteAsset> sprites_;
  std::map<std::string, FontAsset> fonts_;
  std::map<std::string, SoundAsset> sounds_;
  std::map<std::string, PackPicture> pack_pictures_;  // by path
  bool failed_ = false;
};

}  // namespace gen
