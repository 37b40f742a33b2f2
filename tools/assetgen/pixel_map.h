#pragma once
// Reader of the text pixel maps under tools/art/: palettes, sprites drawn as rows of palette
// characters, and bitmap fonts drawn glyph by glyph.
//
//   // a comment (lines starting with //)
//   palette heart
//     . clear
//     r #ff0000
//   end
//   sprite spr_example
//     palette heart
//     scale 2                 (each map pixel becomes 2 x 2)
//     origin center           (or "origin bottom", or "origin X Y" in scaled pixels)
//     bbox auto               (or "bbox L T R B" in scaled pixels)
//     note what it is for
//     frame
//       .r.r.
//       rrrrr
//     frame
//       ...
//   end
//   variant spr_other of spr_example palette other_palette
//   font font_name
//     palette p
//     height 8                (rows per glyph)
//     glyph A                 (or "glyph space 3": a blank glyph of width 3)
//       .##.
//       ...
//     alias А A               (a character drawn like another)
//   end

#include <map>
#include <string>

#include "assetgen/asset_set.h"

namespace gen {

// Palettes persist across files, so every file may use the shared ones.
class PixelMapReader {
 public:
  explicit PixelMapReader(AssetSet& assets) : assets_(assets) {}
  // Reads one file; faults are reported through the asset set.
  void ReadFile(const std::string& path);
  // The palette named `name`, for drawing code that wants the same colours.
  Color PaletteColor(const std::string& palette, char key) const;

 private:
  AssetSet& assets_;
  std::map<std::string, std::map<char, Color>> palettes_;
  // Character rows of every sprite read so far, for variants.
  struct Source {
    std::vector<std::vector<std::string>> frames;
    int scale = 1;
    std::string origin;
    std::string bbox;
    std::string note;
  };
  std::map<std::string, Source> sources_;
  bool Build(const std::string& name, const Source& src, const std::string& palette,
             const std::string& where);
};

}  // namespace gen
