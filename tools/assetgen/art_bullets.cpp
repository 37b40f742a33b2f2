// What the boss throws and what the blue soul stands on: bones, the beam skull, platforms,
// falling blocks and the two example bullets. Bullets are white so a tint gives the blue and
// orange kinds.

#include "assetgen/art.h"

namespace gen {
namespace {

const Color kEdge = Rgb(206, 206, 214);
const Color kDim = Rgb(120, 120, 132);

// The bone is stretched to its length, so every row is the same: a bar with lit edges.
std::vector<Image> Bone() {
  Image plain(10, 10), alt(10, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      plain.Set(x, y, (x == 0 || x == 9) ? kEdge : kWhite);
      if (x >= 1 && x <= 8)
        alt.Set(x, y, (x == 1 || x == 8) ? kEdge : (x == 4 || x == 5) ? kDim : kWhite);
    }
  }
  return {plain, alt};
}

// The skull is drawn face-on with the jaw at the bottom, then turned so the jaw points along
// its facing (to the right at angle 0), where the beam comes out.
Image SkullFrame(int open, bool flash) {
  Image img(26, 32);
  const Color bone = kWhite, shade = Rgb(200, 200, 214), hole = Rgb(20, 18, 30);
  img.FillEllipse(1, 0, 24, 21, bone);
  img.FillRect(4, 14, 18, 8, bone);
  img.FillEllipse(2, 12, 6, 8, shade);
  img.FillEllipse(18, 12, 6, 8, shade);
  // Eye sockets, a little slanted for menace, and their lights.
  img.FillPolygon({{3.5, 8}, {11.5, 10}, {11, 16}, {5, 16}}, hole);
  img.FillPolygon({{22.5, 8}, {14.5, 10}, {15, 16}, {21, 16}}, hole);
  const int eye = flash ? 3 : 2;
  img.FillRect(8 - eye / 2, 12 - eye / 2, eye, eye,
               flash ? Rgb(255, 255, 255) : Rgb(190, 190, 200));
  img.FillRect(18 - eye / 2, 12 - eye / 2, eye, eye,
               flash ? Rgb(255, 255, 255) : Rgb(190, 190, 200));
  img.FillRect(12, 17, 2, 2, hole);  // nose
  // Upper teeth.
  img.FillRect(5, 21, 16, 2, bone);
  for (int x = 7; x < 20; x += 3) img.Set(x, 22, shade);
  // The lower jaw drops as the skull opens; the mouth between glows when it fires.
  const int jaw = 23 + open;
  if (open > 0) img.FillRect(6, 23, 14, open, flash ? Rgb(255, 255, 255) : hole);
  img.FillRect(6, jaw, 14, 2, bone);
  img.FillEllipse(7, jaw, 12, 6, bone);
  for (int x = 8; x < 19; x += 3) img.Set(x, jaw, shade);
  img.AddOutline(kBlack, false);
  return img.Rotated90().Rotated90().Rotated90().Scaled(2);
}

Image Platform(Color rim, Color fill) {
  Image img(50, 8);
  img.FillRect(0, 0, 50, 8, rim);
  img.FillRect(1, 2, 48, 5, fill);
  img.FillRect(1, 1, 48, 1, Rgb(255, 255, 255));
  for (int x = 4; x < 48; x += 6) img.FillRect(x, 4, 2, 1, rim);
  return img;
}

Image Block(Color face, Color light, Color dark) {
  Image img(57, 15);
  for (int c = 0; c < 3; ++c) {
    const int x = c * 19;
    img.FillRect(x, 0, 19, 15, dark);
    img.FillRect(x, 0, 18, 14, light);
    img.FillRect(x + 2, 2, 15, 11, face);
    img.OutlineRect(x, 0, 19, 15, kBlack);
  }
  return img;
}

}  // namespace

void DrawBulletArt(AssetSet& assets) {
  assets.Add(
      MakeSprite("spr_bullet_bone", Bone(), 5, 0,
                 "bone bar, origin the middle of its top end; stretched to its length; frame "
                 "1 the alternative bone"));
  std::vector<Image> skull;
  for (int open = 0; open <= 4; ++open) skull.push_back(SkullFrame(open, false));
  skull.push_back(SkullFrame(4, true));
  assets.Add(Centered("spr_bullet_kalvo", skull,
                      "beam skull facing right (the beam's way at angle 0); frames 0-4 the jaw "
                      "opening, 4 and 5 the open jaw flickering while firing"));
  assets.Add(MakeSprite("spr_platform", {Platform(Rgb(40, 200, 90), Rgb(10, 60, 30))}, 0, 0,
                        "platform shown while sticky (it carries the soul)"));
  assets.Add(MakeSprite("spr_platform_sticky", {Platform(Rgb(170, 110, 255), Rgb(50, 26, 90))}, 0,
                        0, "platform shown while not sticky (the names run the other way)"));
  assets.Add(MakeSprite("spr_battle_platform_tetris",
                        {Block(Rgb(255, 176, 64), Rgb(255, 226, 160), Rgb(150, 80, 20))}, 0, 0,
                        "falling block, three cells, origin top-left"));
  assets.Add(MakeSprite("spr_battle_platform_tetris_fallen",
                        {Block(Rgb(150, 150, 168), Rgb(220, 220, 232), Rgb(70, 70, 84))}, 0, 0,
                        "fallen block, a solid step on the floor"));

  Image diamond(16, 16);
  diamond.FillPolygon({{8, 1}, {15, 8}, {8, 15}, {1, 8}}, kWhite);
  diamond.FillPolygon({{8, 5}, {11, 8}, {8, 11}, {5, 8}}, kEdge);
  assets.Add(Centered("spr_battle_bullet_simple_inside", {diamond},
                      "example bullet drawn inside the board"));
  Image star(16, 16);
  star.FillPolygon({{8, 0}, {10, 6}, {16, 8}, {10, 10}, {8, 16}, {6, 10}, {0, 8}, {6, 6}}, kWhite);
  star.FillEllipse(6, 6, 4, 4, kEdge);
  assets.Add(
      Centered("spr_battle_bullet_simple_outside", {star}, "example bullet drawn over the board"));
}

}  // namespace gen
