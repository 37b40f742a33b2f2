// The drawn part of the field art: the backdrop of the title screen. The characters and
// props are pixel maps in tools/art/field.txt.

#include <algorithm>
#include <cmath>

#include "assetgen/art.h"

namespace gen {
namespace {

// The mere at dusk: sky bands, far hills, the water with the moon's streak, a jetty.
Image AreaBackdrop() {
  Image img(320, 300);
  const Color sky[4] = {Rgb(20, 18, 44), Rgb(34, 26, 62), Rgb(58, 36, 76), Rgb(92, 52, 84)};
  for (int y = 0; y < 190; ++y) img.FillRect(0, y, 320, 1, sky[std::min(3, y / 48)]);
  unsigned seed = 777;  // fixed: the same stars every run
  for (int s = 0; s < 60; ++s) {
    seed = seed * 1103515245u + 12345u;
    const int x = static_cast<int>((seed >> 8) % 320);
    seed = seed * 1103515245u + 12345u;
    img.Set(x, static_cast<int>((seed >> 8) % 110), Rgb(200, 200, 240));
  }
  img.FillEllipse(230, 40, 24, 24, Rgb(250, 236, 196));
  for (int x = 0; x < 320; ++x) {
    const int far =
        150 + static_cast<int>(std::lround(std::sin(x * 0.03) * 10 + std::sin(x * 0.011) * 12));
    img.FillRect(x, far, 1, 190 - far, Rgb(40, 30, 60));
    const int near = 172 + static_cast<int>(std::lround(std::sin(x * 0.05 + 1) * 6));
    img.FillRect(x, near, 1, 190 - near, Rgb(26, 22, 40));
  }
  for (int y = 190; y < 300; ++y) img.FillRect(0, y, 320, 1, Rgb(14, 22, 44 + (y - 190) / 6));
  for (int y = 192; y < 300; y += 3) {
    const int half = 4 + (y - 190) / 4;
    img.FillRect(242 - half + (y * 7) % 5, y, half * 2 - (y % 4), 1, Rgb(170, 160, 140));
  }
  // The jetty reaching into the water from the left.
  img.FillRect(0, 214, 130, 5, Rgb(86, 58, 40));
  img.FillRect(0, 214, 130, 1, Rgb(130, 92, 60));
  for (int x = 6; x < 130; x += 24) img.FillRect(x, 219, 3, 30, Rgb(60, 40, 28));
  return img.Scaled(2);
}

}  // namespace

void DrawFieldArt(AssetSet& assets) {
  assets.Add(MakeSprite("spr_bg_area_1", {AreaBackdrop()}, 0, 0,
                        "title-screen backdrop, drawn at (0, -120) so 480 rows show"));
}

}  // namespace gen
