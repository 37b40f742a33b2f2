// The program's icon: the red soul over a moonlit lake, on a rounded night-blue tile. Drawn
// once at 16 x 16 and enlarged, so every size shows the same crisp pixels; the window takes
// the small one, the desktop's icon theme all three.

#include <string>
#include <vector>

#include "assetgen/art.h"

namespace gen {
namespace {

// One letter a pixel.
const char* const kIcon[16] = {
    "..nnnnnnnnnnnn..",  //
    ".nnnnnnnnnnnyyn.",  //
    "nnnsnnnnnnnyynnn",  //
    "nnnnnnnnnnnyynnn",  //
    "nnnnnnsnnnnnyynn",  //
    "nnnnnnnnnnnnnnnn",  //
    "nnnrrrnnnnrrrnnn",  //
    "nnrhhrrnnrrrrrnn",  //
    "nnrhrrrrrrrrrrnn",  //
    "nnrrrrrrrrrrrrnn",  //
    "nnnrrrrrrrrrrnnn",  //
    "llllrrrrrrrrllll",  //
    "lwllllrrrrllllwl",  //
    "llllwlllrlllllll",  //
    ".llllllwllllwll.",  //
    "..llllllllllll..",  //
};

Color Pixel(char c) {
  switch (c) {
    case 'n':
      return Rgb(0x10, 0x14, 0x3a);  // night sky
    case 's':
      return Rgb(0x9a, 0xa8, 0xe0);  // a star
    case 'y':
      return Rgb(0xf2, 0xe6, 0xa0);  // the moon
    case 'r':
      return Rgb(0xff, 0x00, 0x00);  // the soul
    case 'h':
      return Rgb(0xff, 0x90, 0x90);  // its highlight
    case 'l':
      return Rgb(0x1c, 0x3a, 0x6e);  // the lake
    case 'w':
      return Rgb(0x6a, 0xa8, 0xe8);  // moonlight on the water
    default:
      return kClear;
  }
}

}  // namespace

void DrawIconArt(AssetSet& assets) {
  Image base(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) base.Set(x, y, Pixel(kIcon[y][x]));
  }
  for (const int size : {48, 128, 256}) {
    assets.Add(PackPicture{"assets/icons/hollowmere_" + std::to_string(size) + ".png",
                           {base.Scaled(size / 16)},
                           "the program's icon, " + std::to_string(size) + " pixels square"});
  }
}

}  // namespace gen
