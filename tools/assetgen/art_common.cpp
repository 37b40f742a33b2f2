/*
 * Small helpers that fill in a SpriteAsset and look up the font used for lettering.
 */
#include "assetgen/art.h"

namespace gen {

SpriteAsset MakeSprite(const std::string& name, std::vector<Image> frames, int xorigin, int yorigin,
                       const std::string& note) {
  SpriteAsset s;
  s.name = name;
  s.frames = std::move(frames);
  s.xorigin = xorigin;
  s.yorigin = yorigin;
  s.note = note;
  return s;
}

SpriteAsset Centered(const std::string& name, std::vector<Image> frames, const std::string& note) {
  // The size must be read before frames is moved away, and frames[0] needs at least one frame.
  const int w = frames[0].Width(), h = frames[0].Height();
  return MakeSprite(name, std::move(frames), w / 2, h / 2, note);
}

const FontAsset& GameFont(const AssetSet& assets) {
  return *assets.FindFont("font_crypt_of_tomorrow");
}

}  // namespace gen
