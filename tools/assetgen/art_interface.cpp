// Screens around the battle: the logo, the two screen borders, the game-over title, the
// caption panel corner, the demo icons and the on-screen touch controls with their settings
// page labels.

#include <algorithm>
#include <cmath>

#include "assetgen/art.h"
#include "assetgen/text_draw.h"

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Big letters built from the game font's glyphs, each glyph pixel a block of `block` pixels
// with a bevel, for titles.
Image Title(const FontAsset& font, const std::string& text, int block, Color face, Color light,
            Color dark) {
  // The text is first drawn at one pixel per glyph pixel on a scratch image, whose alpha then
  // decides where blocks go. The 7 is the glyph height, which Label and TouchButton also count on.
  const int w = TextWidth(font, text, 1), h = 7;
  Image ink(w, h);
  DrawText(ink, font, text, 0, 0, kWhite);
  // One spare block on all four sides leaves room for the outline, which cannot grow past the
  // image. With block 6 the height is (7 + 2) * 6 = 54.
  Image img((w + 2) * block, (h + 2) * block);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      if (ink.At(i, j).a == 0) continue;
      const int x = (i + 1) * block, y = (j + 1) * block;
      img.FillRect(x, y, block, block, face);
      // The bevel rows go over the face, so their order matters. With block 2, as in the logo, the
      // light and dark rows fill the whole block.
      img.FillRect(x, y, block, 1, light);
      img.FillRect(x, y + block - 1, block, 1, dark);
    }
  // This has to come after the blocks, because it looks for clear pixels beside opaque ones.
  img.AddOutline(kBlack, true);
  return img;
}

// A wave line under the title: the mere of the game's name.
Image Logo(const FontAsset& font) {
  const Image title = Title(font, "HOLLOWMERE", 2, Rgb(236, 236, 244), kWhite, Rgb(150, 150, 180));
  // The title is (7 + 2) * 2 = 18 rows high and the wave swings one row about row 20, so it uses
  // rows 19 to 21 of 24 and stays clear of the letters.
  Image img(title.Width() + 8, title.Height() + 6);
  img.Blit(title, 4, 0);
  for (int x = 2; x < img.Width() - 2; ++x) {
    const int y = title.Height() + 2 + static_cast<int>(std::lround(std::sin(x * 0.35) * 1.4));
    img.Set(x, y, Rgb(90, 170, 220));
  }
  return img;
}

// A 960 x 540 frame around the 640 x 480 window at (160, 30).
Image Border(bool vanilla) {
  // Everything is laid out at half size and doubled on return, so the window is 320 x 240 at (80,
  // 15) in these coordinates.
  Image img(480, 270, kBlack);
  if (vanilla) {
    // Plain: two grey rules round the window and corner studs.
    img.OutlineRect(74, 9, 332, 252, Rgb(128, 128, 128));
    img.OutlineRect(72, 7, 336, 256, Rgb(64, 64, 64));
    // The studs fill the corners of the outer rule: 404 + 4 = 72 + 336 and 259 + 4 = 7 + 256.
    for (int cx : {72, 404})
      for (int cy : {7, 259}) img.FillRect(cx, cy, 4, 4, Rgb(192, 192, 192));
    return img.Scaled(2);
  }
  // Newer: a night over the mere, hills and reeds on both sides, the window framed in stone.
  for (int y = 0; y < 270; ++y) {
    // Integer steps take shade from 10 in the top row to 33 in the bottom one, so the sky goes
    // from (5, 5, 18) to (16, 16, 41).
    const int shade = 10 + y * 24 / 270;
    img.FillRect(0, y, 480, 1, Rgb(shade / 2, shade / 2, shade + 8));
  }
  unsigned seed = 12345;  // fixed: the stars are the same on every run
  for (int s = 0; s < 90; ++s) {
    // Unsigned overflow wraps, which the generator relies on. The low 8 bits are shifted out
    // before use because the low bits of such a generator repeat in short cycles.
    seed = seed * 1103515245u + 12345u;
    const int x = static_cast<int>((seed >> 8) % 480);
    seed = seed * 1103515245u + 12345u;
    const int y = static_cast<int>((seed >> 8) % 150);
    // One star in three is bright, those where s divides by 3.
    img.Set(x, y, (s % 3) ? Rgb(140, 140, 180) : Rgb(230, 230, 255));
  }
  img.FillEllipse(20, 20, 22, 22, Rgb(236, 232, 200));  // the moon
  // A dark disc set 6 pixels to the right covers most of the moon and leaves a crescent on its
  // left.
  img.FillEllipse(26, 18, 20, 20, Rgb(12, 12, 30));
  for (int x = 0; x < 480; ++x) {
    // The two waves add up to at most 19 rows either way, so the ridge stays between rows 151 and
    // 189, above the water at 205.
    const int hill =
        170 + static_cast<int>(std::lround(std::sin(x * 0.021) * 14 + std::sin(x * 0.07) * 5));
    img.FillRect(x, hill, 1, 270 - hill, Rgb(14, 26, 30));
    const int water = 215;
    if (x % 5 == 0) img.Set(x, water + (x / 5) % 3 * 9, Rgb(40, 80, 110));
  }
  img.FillRect(0, 205, 480, 65, Rgb(8, 18, 28));
  for (int x = 3; x < 480; x += 7) {
    // The multiplication scatters the heights between 6 and 16 without random numbers. At x = 3,
    // 111 % 11 = 1 gives a reed of 7 rows, 198 to 204, ending right above the water.
    const int reed = 6 + (x * 37 % 11);
    img.FillRect(x, 205 - reed, 1, reed, Rgb(26, 48, 40));
  }
  // The stone frame round the window.
  const Color stone = Rgb(60, 64, 80), light = Rgb(104, 108, 128), dark = Rgb(30, 32, 44);
  // The slab is filled whole and bricked right across. The window is cut out afterwards, so the
  // courses need no clipping round it.
  img.FillRect(72, 7, 336, 256, stone);
  // Courses are 8 rows high, and y / 8 goes up by one per course: 0 at y = 7, 1 at y = 15. Odd
  // ones start 6 pixels further right, half a brick, which staggers the joints.
  for (int y = 7; y < 263; y += 8)
    for (int x = 72 + ((y / 8) % 2) * 6; x < 408; x += 12) {
      // A brick is 11 pixels plus a one-pixel joint, cut at the slab's right edge. In a shifted
      // course the last one starts at 402 and gets 408 - 402 = 6 pixels.
      const int len = std::min(11, 408 - x);
      img.FillRect(x, y, len, 1, light);
      img.FillRect(x, y + 7, len, 1, dark);
    }
  // This must follow the bricks. Doubled, it is the 640 x 480 window at (160, 30), and the two
  // outlines below run one pixel outside the opening and the slab.
  img.FillRect(80, 15, 320, 240, kBlack);
  img.OutlineRect(79, 14, 322, 242, dark);
  img.OutlineRect(71, 6, 338, 258, Rgb(20, 20, 28));
  return img.Scaled(2);
}

std::vector<Image> GameOverTitle(const FontAsset& font) {
  const Color face = Rgb(255, 255, 255), light = Rgb(255, 255, 255), dark = Rgb(170, 170, 190);
  Image en = Title(font, "GAME OVER", 6, face, light, dark);
  Image ru = Title(font, "КОНЕЦ ИГРЫ", 6, face, light, dark);
  // AssetSet::Add refuses frames of different sizes, so both titles are centred on a canvas as
  // wide as the wider one. Their heights already agree, since Title derives height from the block
  // size alone.
  const int w = std::max(en.Width(), ru.Width()), h = en.Height();
  Image a(w, h), b(w, h);
  a.Blit(en, (w - en.Width()) / 2, 0);
  b.Blit(ru, (w - ru.Width()) / 2, 0);
  return {a, b};
}

// A touch key: a rounded cap with a letter; frame 1 is pressed (lit and sunk).
std::vector<Image> TouchButton(const FontAsset& font, const std::string& label, int w, int h) {
  std::vector<Image> frames;
  for (int f = 0; f < 2; ++f) {
    Image img(w, h);
    const Color rim = f ? Rgb(255, 255, 255) : Rgb(200, 200, 210);
    const Color fill = f ? Rgb(120, 120, 140) : Rgb(40, 40, 52);
    img.FillEllipse(0, 0, w, h, rim);
    // The inset of 2 on all sides leaves the first ellipse showing as the rim.
    img.FillEllipse(2, 2, w - 4, h - 4, fill);
    const int tw = TextWidth(font, label);
    // Adding f drops the letter one row when pressed: in a 29-row key it starts at row 11, then at
    // row 12.
    DrawText(img, font, label, (w - tw) / 2, (h - 7) / 2 + f, rim);
    frames.push_back(img);
  }
  return frames;
}

std::vector<Image> Gear() {
  std::vector<Image> frames;
  for (int f = 0; f < 2; ++f) {
    Image img(19, 25);
    const Color c = f ? kWhite : Rgb(200, 200, 210);
    std::vector<std::pair<double, double>> poly;
    // Sixteen points, 22.5 degrees apart, alternate between radius 8.5 and 6, which makes eight
    // teeth. Frame 1 is turned by 0.2 radians, about 11 degrees, so a press also looks like a
    // turn.
    for (int i = 0; i < 16; ++i) {
      const double a = kPi * i / 8 + (f ? 0.2 : 0);
      const double r = (i % 2) ? 6.0 : 8.5;
      poly.push_back({9.5 + std::cos(a) * r, 12.5 + std::sin(a) * r});
    }
    img.FillPolygon(poly, c);
    // Filling with kClear punches the hub hole. Its box is centred on (9.5, 12.5), the same centre
    // as the teeth.
    img.FillEllipse(6, 9, 7, 7, kClear);
    frames.push_back(img);
  }
  return frames;
}

std::vector<Image> StickBase() {
  Image round(59, 59), square(59, 59);
  round.FillEllipse(0, 0, 59, 59, Rgb(200, 200, 210));
  round.FillEllipse(2, 2, 55, 55, Rgb(30, 30, 40));
  square.FillRect(0, 0, 59, 59, Rgb(200, 200, 210));
  square.FillRect(2, 2, 55, 55, Rgb(30, 30, 40));
  // The loop goes through pointers so that the arrows land in the two images themselves. The tips
  // sit 4 pixels from the edges, 55 being 59 - 4.
  for (Image* img : {&round, &square}) {
    // Arrows on the four sides.
    img->FillPolygon({{29.5, 4}, {35, 11}, {24, 11}}, Rgb(200, 200, 210));
    img->FillPolygon({{29.5, 55}, {35, 48}, {24, 48}}, Rgb(200, 200, 210));
    img->FillPolygon({{4, 29.5}, {11, 24}, {11, 35}}, Rgb(200, 200, 210));
    img->FillPolygon({{55, 29.5}, {48, 24}, {48, 35}}, Rgb(200, 200, 210));
  }
  return {round, square};
}

std::vector<Image> StickKnob() {
  Image round(41, 41), square(41, 41);
  round.FillEllipse(0, 0, 41, 41, Rgb(230, 230, 240));
  round.FillEllipse(4, 4, 33, 33, Rgb(150, 150, 170));
  // The square knob keeps a clear margin of 2 pixels, while the round one reaches the image edge.
  square.FillRect(2, 2, 37, 37, Rgb(230, 230, 240));
  square.FillRect(6, 6, 29, 29, Rgb(150, 150, 170));
  return {round, square};
}

Image Label(const FontAsset& font, const std::string& text, int w, int h) {
  Image img(w, h);
  const int tw = TextWidth(font, text);
  // Glyphs are 7 rows high, so a 9-row label starts at row 1 and a 12-row one at row 2.
  DrawText(img, font, text, (w - tw) / 2, (h - 7) / 2, kWhite);
  return img;
}

}  // namespace

void DrawInterfaceArt(AssetSet& assets) {
  // GameFont dereferences its lookup, so the font has to be in the set before this function runs.
  const FontAsset& font = GameFont(assets);
  assets.Add(Centered("spr_logo", {Logo(font)}, "title logo, drawn centred at twice its size"));
  assets.Add(MakeSprite("spr_border_simple", {Border(false)}, 0, 0,
                        "screen border, 960 x 540 with the window at (160, 30)"));
  assets.Add(MakeSprite("spr_border_simple_1", {Border(true)}, 0, 0, "screen border (vanilla)"));
  // One pixel: a flat picture costs nothing to decode or keep when drawn stretched.
  assets.Add(MakeSprite("spr_black", {Image(1, 1, kBlack)}, 0, 0,
                        "black cover, one pixel drawn stretched over the screen"));
  assets.Add(Centered("spr_gameover_header", GameOverTitle(font),
                      "game-over title; frame 0 English, 1 Russian"));

  Image corner(8, 8);
  // The shape is a quarter disc of radius 8 around the bottom-right corner (8, 8), tested at pixel
  // centres. Pixel (1, 1) lies 9.19 away and stays clear; (2, 2) lies 7.78 away and is set.
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i)
      if (std::hypot(8 - (i + 0.5), 8 - (j + 0.5)) < 8) corner.Set(i, j, kWhite);
  assets.Add(MakeSprite("spr_closed_captions_corner", {corner}, 0, 0,
                        "caption panel corner (top-left form), white for tinting"));

  // The play image is sized from its text, which starts at x = 10, past the triangle that ends at
  // x = 8.
  Image rec(30, 10), play(10 + TextWidth(font, "PLAY"), 10);
  rec.FillEllipse(0, 1, 8, 8, Rgb(255, 40, 40));
  DrawText(rec, font, "REC", 11, 1, Rgb(255, 40, 40));
  play.FillPolygon({{0.5, 0.5}, {8, 5}, {0.5, 9.5}}, Rgb(80, 255, 120));
  DrawText(play, font, "PLAY", 10, 1, Rgb(80, 255, 120));
  assets.Add(Centered("spr_demo_recording", {rec}, "demo recording indicator"));
  assets.Add(Centered("spr_demo_playing", {play}, "demo playback indicator"));

  const std::pair<const char*, const char*> keys[] = {{"spr_z_button", "Z"}, {"spr_x_button", "X"},
                                                      {"spr_c_button", "C"}, {"spr_1_button", "1"},
                                                      {"spr_2_button", "2"}, {"spr_3_button", "3"}};
  for (const auto& [name, label] : keys) {
    assets.Add(MakeSprite(name, TouchButton(font, label, 27, 29), 0, 0,
                          "touch button 27 x 29; frame 1 while held"));
  }
  assets.Add(MakeSprite("spr_settings", Gear(), 0, 0, "touch settings button; frame 1 while held"));
  assets.Add(MakeSprite("spr_joybase", StickBase(), 0, 0,
                        "touch stick base 59 x 59; frame = stick look (0 round, 1 square)"));
  assets.Add(MakeSprite("spr_joystick", StickKnob(), 0, 0,
                        "touch stick knob 41 x 41; frame = stick look"));
  assets.Add(MakeSprite("spr_controls_config", {Label(font, "TOUCH CONTROLS", 100, 12)}, 0, 0,
                        "settings page title"));
  assets.Add(MakeSprite("spr_button_scale", {Label(font, "BUTTON SIZE", 80, 9)}, 0, 0,
                        "settings page row label"));
  assets.Add(MakeSprite("spr_analog_scale", {Label(font, "STICK SIZE", 80, 9)}, 0, 0,
                        "settings page row label"));
  assets.Add(MakeSprite("spr_analog_type", {Label(font, "STICK LOOK", 76, 9)}, 0, 0,
                        "settings page row label"));
  assets.Add(MakeSprite("spr_controls_opacity", {Label(font, "OPACITY", 88, 9)}, 0, 0,
                        "settings page row label"));
  Image arrows(41, 9);
  // The arrows mirror each other about x = 20.5, so 0.5 pairs with 40.5 and 5 with 36.
  arrows.FillPolygon({{0.5, 4.5}, {5, 0.5}, {5, 8.5}}, kWhite);
  arrows.FillPolygon({{40.5, 4.5}, {36, 0.5}, {36, 8.5}}, kWhite);
  assets.Add(MakeSprite("spr_arrow_leftright", {arrows}, 0, 0,
                        "settings arrows: left one at x 0-5, right one at x 36-41"));
  Image reset(79, 12);
  reset.OutlineRect(0, 0, 79, 12, kWhite);
  const int tw = TextWidth(font, "RESET BUTTONS");
  // Row 2 is the same centring Label uses: (12 - 7) / 2.
  DrawText(reset, font, "RESET BUTTONS", (79 - tw) / 2, 2, kWhite);
  assets.Add(MakeSprite("spr_reset_config", {reset}, 0, 0, "settings reset button, 79 x 12"));
}

}  // namespace gen
