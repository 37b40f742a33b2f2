/*
 * Checks finished assets and files them in maps for later lookup. A rejected item is reported on
 * stderr and sets failed_, which nothing here clears, so generation can go on and report further
 * faults before the caller asks Failed(). Sprites, fonts and sounds share one set of names through
 * Claim, while pack pictures are keyed by path.
 */
#include "assetgen/asset_set.h"

#include <algorithm>
#include <cstdio>

namespace gen {

void AssetSet::Fail(const std::string& message) {
  std::fprintf(stderr, "hollowmere-assets: %s\n", message.c_str());
  failed_ = true;
}

// This only checks; the name becomes taken when the caller emplaces the item.
bool AssetSet::Claim(const std::string& name) {
  if (sprites_.count(name) || fonts_.count(name) || sounds_.count(name)) {
    Fail("asset defined twice: " + name);
    return false;
  }
  return true;
}

void AssetSet::Add(SpriteAsset sprite) {
  if (sprite.frames.empty()) {
    Fail("sprite without frames: " + sprite.name);
    return;
  }
  for (const Image& f : sprite.frames) {
    if (f.Width() != sprite.frames[0].Width() || f.Height() != sprite.frames[0].Height()) {
      Fail("frames of different sizes in " + sprite.name);
      return;
    }
  }
  if (!Claim(sprite.name)) return;
  if (sprite.auto_bbox) {
    // The start values lose to any real box, so the result is the union over the frames: {2, 3, 8,
    // 9} and {1, 4, 7, 12} give {1, 3, 8, 12}.
    int l = 1 << 30, t = 1 << 30, r = -1, b = -1;
    for (const Image& f : sprite.frames) {
      int box[4];
      if (!f.OpaqueBox(box)) continue;
      l = std::min(l, box[0]);
      t = std::min(t, box[1]);
      r = std::max(r, box[2]);
      b = std::max(b, box[3]);
    }
    if (r < 0) l = t = r = b = 0;  // an empty picture keeps a one-pixel box
    sprite.bbox[0] = l;
    sprite.bbox[1] = t;
    sprite.bbox[2] = r;
    sprite.bbox[3] = b;
  }
  // The key is a separate copy, so it does not depend on the sprite being moved.
  std::string name = sprite.name;
  sprites_.emplace(name, std::move(sprite));
}

void AssetSet::Add(FontAsset font) {
  if (font.glyphs.empty() || font.glyphs.size() != font.chars.size() ||
      font.glyphs.size() != font.advances.size()) {
    Fail("incomplete font: " + font.name);
    return;
  }
  if (!Claim(font.name)) return;
  std::string name = font.name;
  fonts_.emplace(name, std::move(font));
}

void AssetSet::Add(SoundAsset sound) {
  if (sound.samples.empty()) {
    Fail("sound without samples: " + sound.name);
    return;
  }
  if (!Claim(sound.name)) return;
  std::string name = sound.name;
  sounds_.emplace(name, std::move(sound));
}

void AssetSet::Add(PackPicture picture) {
  // An empty picture is refused before emplace runs; on a repeated path the first picture stays.
  if (picture.frames.empty() || !pack_pictures_.emplace(picture.path, picture).second) {
    Fail("pack picture without frames, or made twice: " + picture.path);
  }
}

const SpriteAsset* AssetSet::FindSprite(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

const FontAsset* AssetSet::FindFont(const std::string& name) const {
  auto it = fonts_.find(name);
  return it == fonts_.end() ? nullptr : &it->second;
}

}  // namespace gen
