// The battle screen: background, FIGHT bar and cursor, the weapons' hit animations, damage
// digits and miss signs, the speech bubble pieces, status-line captions, scrollbar pieces and
// generic English menu buttons.

#include <cmath>

#include "assetgen/art.h"
#include "assetgen/text_draw.h"

namespace gen {
namespace {

// Paints the battle screen's pictures from rectangles, ellipses, polygons and font text, and
// registers them in the asset set. The helpers return an Image or a list of frames and leave the
// set alone; DrawBattleArt names the results, chooses their origins and adds them. Many helpers
// draw on a small grid and double it on return, so a coordinate there is half the final one, while
// the cursor, books, bubble pieces and buttons come back undoubled. A vanilla flag picks a plainer
// drawing, for kicks and punches also a shorter one. The font has to be in the set before
// DrawBattleArt runs.
constexpr double kPi = 3.14159265358979323846;
const Color kOrange = Rgb(255, 160, 64);
const Color kYellow = Rgb(255, 255, 0);

// A dim hall of arches behind the boss; the lower part, where the board sits, stays black.
Image Background() {
  Image img(320, 240, kBlack);
  const Color line = Rgb(18, 46, 48), glow = Rgb(28, 70, 72);
  for (int a = 0; a < 6; ++a) {
    // Arches start at x = 8, 60, ... 268 and are 47 wide, so five pixels separate neighbours and
    // the last one ends at column 314, inside the 320.
    const int x = 8 + a * 52;
    img.FillRect(x, 30, 3, 90, line);
    img.FillRect(x + 44, 30, 3, 90, line);
    for (int t = 0; t <= 40; ++t) {
      // Half an ellipse around (x + 23, 30): t = 0 lands on x + 1, t = 20 on the top at y = 12, t
      // = 40 on x + 45. The dots move less than two pixels per step, so 2 x 2 squares join without
      // gaps.
      const double ang = kPi * t / 40.0;
      const int px = x + 23 + static_cast<int>(std::lround(-std::cos(ang) * 22));
      const int py = 30 - static_cast<int>(std::lround(std::sin(ang) * 18));
      img.FillRect(px, py, 2, 2, line);
    }
    img.FillRect(x + 20, 40, 7, 7, glow);  // a window of light in each arch
  }
  img.FillRect(0, 120, 320, 1, glow);
  // Floor lines slanting down to the left. Those starting at x = 0 and x = 16 end at negative x,
  // so Line has to accept points outside the picture.
  for (int x = 0; x < 320; x += 16) img.Line(x, 121, x - 24, 126, line);
  return img.Scaled(2);
}

// The timing bar: an eye of stripes that brighten toward the centre, where hits count most.
Image FightBar() {
  // The odd width gives the bar a true middle column, 136, where u below is exactly 0.
  const int w = 273, h = 60;
  Image img(w, h, kClear);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Pixel centres mapped to -1..1 on both axes, hence the added 0.5.
      const double u = (x + 0.5 - w / 2.0) / (w / 2.0), v = (y + 0.5 - h / 2.0) / (h / 2.0);
      // Solved for v, a pixel is inside while v * v <= (1 - u * u) * (1 - 0.6 * u * u), so the eye
      // tapers faster than an ellipse: at u = 0.5 it reaches v = 0.80 where an ellipse would reach
      // 0.87.
      const double lens = u * u + v * v / (1.0 - 0.6 * u * u + 0.0001);
      if (lens > 1.0) continue;
      const double closeness = 1.0 - std::fabs(u);
      // Bands are about 15 columns wide, numbered from 0 at the tips. Odd bands get the brighter
      // green: band 7 has level 104 and colour (52, 104, 62), band 8 has level 116 but only (38,
      // 58, 46). That contrast makes the stripes.
      const int band = static_cast<int>(closeness * 9);
      const int level = 20 + band * 12;
      Color c = (band % 2) ? Rgb(level / 2, level, level / 2 + 10)
                           : Rgb(level / 3, level / 2, level / 3 + 8);
      img.Set(x, y, c);
    }
  }
  img.AddOutline(Rgb(230, 230, 230), false);
  img.FillRect(w / 2 - 1, 6, 2, h - 12, Rgb(240, 240, 240));
  return img.Scaled(2);
}

// Two frames of equal size, so alternating them does not move the cursor: white with a black slot,
// then black with a two-pixel white frame.
std::vector<Image> Cursor() {
  Image on(14, 128, kWhite), off(14, 128, kBlack);
  on.FillRect(4, 4, 6, 120, kBlack);
  off.OutlineRect(0, 0, 14, 128, kWhite);
  off.OutlineRect(1, 1, 12, 126, kWhite);
  return {on, off};
}

// A diagonal cut that grows, then thins away.
std::vector<Image> KnifeSlash() {
  std::vector<Image> frames;
  // Frames 0 to 2 lengthen the cut; frames 3 to 5 keep it at full length while the width below
  // falls from 3 to 1.
  const int lengths[6] = {14, 34, 54, 60, 60, 60};
  const int widths[6] = {2, 3, 4, 3, 2, 1};
  for (int f = 0; f < 6; ++f) {
    Image img(30, 60);
    const double len = lengths[f];
    for (int t = 0; t < len; ++t) {
      // Integer steps from (27, 2) at the top right to (4, 57) at t = 59, so even the longest cut
      // stays inside the 30 x 60 picture.
      const int x = 27 - t * 24 / 60, y = 2 + t * 56 / 60;
      const Color c = f < 3 ? Rgb(255, 60, 60) : Rgb(255, 140, 140);
      img.FillRect(x - widths[f] / 2, y, widths[f], 2, c);
      // The glint lies one column right of the stroke: width 4 covers x - 2 to x + 1 and width 3
      // covers x - 1 to x + 1. A wider stroke would need a larger offset here.
      if (f == 2 || f == 3) img.Set(x + 2, y, kWhite);
    }
    frames.push_back(img.Scaled(2));
  }
  return frames;
}

// Both books share the 24 x 30 canvas; the vanilla one returns early with a white cover and a
// single black strip.
Image Book(bool vanilla) {
  Image img(24, 30);
  if (vanilla) {
    img.FillRect(2, 1, 20, 28, kWhite);
    img.FillRect(4, 3, 16, 2, kBlack);
    img.AddOutline(kBlack);
    return img;
  }
  img.FillRect(3, 1, 19, 28, Rgb(200, 50, 60));
  img.FillRect(5, 3, 15, 24, Rgb(230, 80, 80));
  img.FillRect(8, 7, 10, 5, Rgb(250, 240, 220));
  // Nine rings, at y = 2, 5, ... 26, each sticking out two pixels left of the cover, which starts
  // at x = 3.
  for (int y = 2; y < 29; y += 3) img.FillRect(1, y, 3, 1, Rgb(200, 200, 210));  // spiral
  img.AddOutline(kBlack);
  return img;
}

Image Burst(int size, int points, Color fill, Color core) {
  Image img(size, size);
  std::vector<std::pair<double, double>> poly;
  const double c = size / 2.0;
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 ? 0.45 : 1.0) * (c - 1);
    const double a = kPi * i / points;
    poly.push_back({c + std::cos(a) * r, c + std::sin(a) * r});
  }
  img.FillPolygon(poly, fill);
  img.FillEllipse(size / 3, size / 3, size / 3, size / 3, core);
  return img;
}

// A shoe swinging in from the left into a burst.
std::vector<Image> Kick(bool vanilla) {
  // At least two frames are needed, because t divides by count - 1.
  const int count = vanilla ? 3 : 5;
  std::vector<Image> frames;
  for (int f = 0; f < count; ++f) {
    Image img(40, 40);
    const double t = static_cast<double>(f) / (count - 1);
    // The burst goes in before the shoe so the shoe lies on top. The vanilla kick shows it in the
    // last frame only, the newer one in the last two.
    if (f == count - 1 || (!vanilla && f == count - 2)) {
      img.Blit(Burst(30, 7, vanilla ? kWhite : kYellow, kWhite), 5, 5);
    }
    // The shoe moves right and up, from (2, 22) at t = 0 to (16, 16) at t = 1; the casts drop
    // fractions, so t = 0.25 gives (5, 20).
    const int sx = static_cast<int>(2 + t * 14), sy = static_cast<int>(22 - t * 6);
    const Color shoe = vanilla ? kWhite : Rgb(90, 140, 230);
    Image s(20, 12);
    s.FillRect(0, 2, 12, 8, shoe);
    s.FillEllipse(8, 2, 12, 9, shoe);
    s.FillRect(0, 9, 20, 3, vanilla ? kWhite : Rgb(240, 240, 240));
    if (!vanilla) s.FillRect(3, 4, 6, 1, kWhite);
    // Shoe and burst are both white in the vanilla kick, so this outline is what tells them apart.
    s.AddOutline(kBlack);
    img.Blit(s, sx, sy);
    frames.push_back(img.Scaled(2));
  }
  return frames;
}

// Punch centres the fist with fixed offsets of 8 and 7, half of this 16 x 14 canvas; change the
// two together.
Image Fist(Color glove, bool vanilla) {
  Image f(16, 14);
  f.FillEllipse(0, 0, 16, 14, glove);
  if (!vanilla) {
    for (int x = 5; x < 15; x += 3) f.FillRect(x, 2, 1, 5, Rgb(150, 30, 30));
    f.FillRect(2, 9, 6, 2, Rgb(255, 160, 160));
  }
  f.AddOutline(kBlack);
  return f;
}

std::vector<Image> Punch(bool vanilla, int size) {
  const int count = vanilla ? 3 : 5;
  const Color glove = vanilla ? kWhite : Rgb(220, 40, 40);
  std::vector<Image> frames;
  for (int f = 0; f < count; ++f) {
    Image img(size, size);
    // The burst grows to the full canvas in the last frame: 16, 24, 32, 40 for size 40 with five
    // frames. Frame 0 shows the fist alone and the last frame the burst alone.
    const int burst = size * (f + 1) / count;
    if (f > 0) {
      img.Blit(Burst(burst, 8, vanilla ? kWhite : kOrange, kYellow), (size - burst) / 2,
               (size - burst) / 2);
    }
    if (f < count - 1) img.Blit(Fist(glove, vanilla), size / 2 - 8, size / 2 - 7);
    frames.push_back(img.Scaled(2));
  }
  return frames;
}

// The press prompt over the enemy: a key cap with a Z on it, pulsing.
std::vector<Image> ZPrompt(const FontAsset& font, bool vanilla) {
  std::vector<Image> frames;
  for (int f = 0; f < 2; ++f) {
    Image img(15, 15);
    // The vanilla cap is white in both frames, which are therefore identical: it keeps the frame
    // count of the newer prompt but does not pulse.
    const Color cap = vanilla ? kWhite : (f ? kYellow : kOrange);
    img.FillRect(1, 1, 13, 13, cap);
    img.OutlineRect(0, 0, 15, 15, kBlack);
    if (!vanilla) img.FillRect(1, 12, 13, 2, Rgb(160, 90, 20));
    DrawText(img, font, "Z", 5, 3, kBlack);
    frames.push_back(img.Scaled(2));
  }
  return frames;
}

// Text drawn big with a black rim, for digits and the miss sign.
Image Lettering(const FontAsset& font, const std::string& text, int scale, Color ink, int rim) {
  // The canvas leaves one unscaled pixel, that is scale final ones, free on each side of the
  // seven-row letters. rim counts outline passes; 0 leaves the letters bare.
  const int w = TextWidth(font, text), h = 7;
  Image img((w + 2) * scale, (h + 2) * scale);
  DrawText(img, font, text, scale, scale, ink, scale);
  for (int r = 0; r < rim; ++r) img.AddOutline(kBlack, true);
  return img;
}

// Centres src on a w x h canvas. An odd leftover goes to the right or bottom: 3 spare columns
// become 1 left and 2 right. The canvas does not grow for a larger source.
Image Pad(const Image& src, int w, int h) {
  Image out(w, h);
  out.Blit(src, (w - src.Width()) / 2, (h - src.Height()) / 2);
  return out;
}

// The top-left quarter of a disc centred on the picture's bottom-right corner. Distances are taken
// from pixel centres: below r - 1 is white, the next unit is the black rim, and beyond r stays
// clear. With r = 8, pixel (0, 7) is 7.52 away and so black.
Image Corner(int r) {
  Image img(r, r);
  for (int j = 0; j < r; ++j)
    for (int i = 0; i < r; ++i) {
      const double d = std::hypot(r - (i + 0.5), r - (j + 0.5));
      if (d < r - 1)
        img.Set(i, j, kWhite);
      else if (d < r)
        img.Set(i, j, kBlack);
    }
  return img;
}

// The bubble's spike points left from the bubble's left edge; its last column is the opening.
Image Spike(int w, int h, int tip_row) {
  Image img(w, h);
  img.FillPolygon(
      {{0.5, tip_row + 0.5}, {static_cast<double>(w), 0.5}, {static_cast<double>(w), h - 0.5}},
      kWhite);
  // Only alpha is tested, so blackening pixels in place does not upset the tests on their
  // neighbours. The neighbour may lie outside the picture, so At has to accept such coordinates.
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      if (img.At(i, j).a == 0) continue;
      const bool edge =
          img.At(i - 1, j).a == 0 || img.At(i, j - 1).a == 0 || img.At(i, j + 1).a == 0;
      // The last column is skipped so that the spike stays open toward the bubble; the two pixels
      // set after the loop close its top and bottom ends.
      if (edge && i < w - 1) img.Set(i, j, kBlack);
    }
  img.Set(w - 1, 0, kBlack);
  img.Set(w - 1, h - 1, kBlack);
  return img;
}

// Seven-row letters at scale 2 fill the 14-pixel height exactly, with no margin.
Image Caption(const FontAsset& font, const std::string& text) {
  Image img(TextWidth(font, text) * 2, 14);
  DrawText(img, font, text, 0, 0, kWhite, 2);
  return img;
}

std::vector<Image> Button(const FontAsset& font, const std::string& label, int icon, bool empty) {
  std::vector<Image> frames;
  for (int f = 0; f < 2; ++f) {
    // An empty button is grey in both frames and keeps its bag icon, so highlighting it changes
    // nothing.
    const Color ink = empty ? Rgb(128, 128, 128) : f ? kYellow : kOrange;
    Image img(110, 42);
    img.OutlineRect(0, 0, 110, 42, ink);
    img.OutlineRect(1, 1, 108, 40, ink);
    img.OutlineRect(2, 2, 106, 38, ink);
    // The icon sits in a 26 x 26 box on the left; frame 1 puts the soul there instead.
    Image ic(13, 13);
    switch (icon) {
      case 0:  // a blade
        ic.Line(2, 10, 10, 2, ink);
        ic.Line(3, 10, 11, 2, ink);
        ic.FillRect(1, 8, 4, 4, ink);
        break;
      case 1:  // a speech mark
        ic.FillEllipse(1, 1, 11, 8, ink);
        ic.FillPolygon({{3, 7}, {7, 8}, {2, 12}}, ink);
        break;
      case 2:  // a bag
        ic.FillEllipse(1, 4, 11, 9, ink);
        ic.FillRect(4, 1, 5, 4, ink);
        // Punches a hole through the bag's neck to leave a handle.
        ic.FillRect(5, 2, 3, 2, kClear);
        break;
      default:  // an open hand of mercy: a plus
        ic.FillRect(5, 1, 3, 11, ink);
        ic.FillRect(1, 5, 11, 3, ink);
        break;
    }
    if (f == 1 && !empty) {
      ic = Image(13, 13);
      ic.FillPolygon({{6.5, 12}, {0.5, 5}, {2, 1.5}, {6.5, 3.5}, {11, 1.5}, {12.5, 5}},
                     Rgb(255, 0, 0));
    }
    // Doubled, the icon covers 8 to 33 both ways, which centres it in the 42-pixel height and ends
    // it just before the label area at 36.
    img.Blit(ic.Scaled(2), 8, 8);
    // The label is centred in the 68 pixels right of the icon; a word too long for them at
    // the full two-pixel gap between letters (ДЕЙСТВ, ПОЩАДА) closes its gaps to one.
    constexpr int kLabelLeft = 36, kLabelWidth = 68;
    // Width at scale 2. A 60-pixel label starts at 36 + 4 = 40. A label that is still over 68 when
    // tightened gets a negative offset and starts nearer the icon.
    const int tw = TextWidth(font, label) * 2;
    if (tw <= kLabelWidth) {
      DrawText(img, font, label, kLabelLeft + (kLabelWidth - tw) / 2, 14, ink, 2);
    } else {
      const int tight = TightTextWidth(font, label, 2);
      DrawTightText(img, font, label, kLabelLeft + (kLabelWidth - tight) / 2, 14, ink, 2);
    }
    frames.push_back(img);
  }
  return frames;
}

}  // namespace

void DrawBattleArt(AssetSet& assets) {
  // This reference is used between the Add calls below, so adding assets must not invalidate the
  // font it names.
  const FontAsset& font = GameFont(assets);
  assets.Add(MakeSprite("bg_battle", {Background()}, 0, 0, "battle background, newer variant"));
  assets.Add(Centered("spr_battle_menu_fight_bg", {FightBar()},
                      "FIGHT timing bar, 546 wide (W = 273), drawn at the board centre"));
  assets.Add(Centered("spr_battle_menu_fight_aim", Cursor(),
                      "FIGHT cursor; frames 0 and 1 alternate for the flicker after a press"));
  assets.Add(Centered("spr_battle_menu_fight_anim_knife", KnifeSlash(), "knife slash"));
  // The _1 suffix has no fixed meaning in these names: on the weapon animations it marks the newer
  // picture, but on bookimpact, damage_miss and dialog_enemy_corner the vanilla one.
  assets.Add(Centered("spr_battle_menu_fight_anim_book_1", {Book(false)}, "spinning notebook"));
  assets.Add(Centered("spr_battle_menu_fight_anim_book", {Book(true)}, "spinning book (vanilla)"));
  assets.Add(Centered("spr_battle_menu_fight_bookimpact", {Burst(32, 6, kYellow, kWhite)},
                      "impact of the newer book (battle_menu_fight_anim_book_1)"));
  assets.Add(Centered("spr_battle_menu_fight_bookimpact_1", {Burst(32, 4, kWhite, kWhite)},
                      "impact of the vanilla book"));
  assets.Add(Centered("spr_battle_menu_fight_anim_shoes_1", Kick(false), "kick"));
  assets.Add(Centered("spr_battle_menu_fight_anim_shoes", Kick(true), "kick (vanilla)"));
  assets.Add(Centered("spr_battle_menu_fight_anim_glove_1", Punch(false, 40), "big punch"));
  assets.Add(Centered("spr_battle_menu_fight_anim_glove", Punch(true, 40), "big punch (vanilla)"));
  assets.Add(Centered("spr_battle_menu_fight_anim_glove_mini_1", Punch(false, 24),
                      "small punch (drawn at half scale)"));
  assets.Add(
      Centered("spr_battle_menu_fight_anim_glove_mini", Punch(true, 24), "small punch (vanilla)"));
  assets.Add(Centered("spr_battle_menu_fight_anim_glove_z_1", ZPrompt(font, false),
                      "press prompt over the enemy"));
  assets.Add(Centered("spr_battle_menu_fight_anim_glove_z", ZPrompt(font, true),
                      "press prompt (vanilla)"));

  std::vector<Image> digits;
  // Padding to one size keeps the digits centred on a common origin, whatever the width of their
  // glyphs.
  for (int d = 0; d < 10; ++d)
    digits.push_back(Pad(Lettering(font, std::to_string(d), 3, kWhite, 1), 19, 29));
  assets.Add(Centered("spr_battle_damage_digits", digits,
                      "damage digits, frame = digit, white for tinting; W = 19"));
  assets.Add(Centered("spr_battle_damage_miss", {Lettering(font, "MISS", 3, Rgb(210, 210, 210), 1)},
                      "miss sign"));
  assets.Add(Centered("spr_battle_damage_miss_1", {Lettering(font, "MISS", 2, kWhite, 0)},
                      "miss sign (vanilla)"));

  assets.Add(MakeSprite("spr_battle_dialog_enemy_corner", {Corner(8)}, 0, 0,
                        "speech bubble corner (top-left form; mirrored for the others)"));
  assets.Add(MakeSprite("spr_battle_dialog_enemy_corner_1", {Corner(4)}, 0, 0,
                        "speech bubble corner (vanilla)"));
  // The origin column is the spike's width less one, here and for the narrow spike; a new width
  // needs a new origin.
  assets.Add(MakeSprite("spr_battle_dialog_enemy_spike_wide", {Spike(22, 16, 5)}, 21, 0,
                        "wide speech bubble spike pointing left; origin on its open column"));
  assets.Add(MakeSprite("spr_battle_dialog_enemy_spike_narrow", {Spike(12, 10, 3)}, 11, 0,
                        "narrow speech bubble spike pointing left"));

  assets.Add(MakeSprite("spr_battle_ui_hp", {Caption(font, "HP"), Caption(font, "ОЗ")}, 0, 0,
                        "HP caption of the status line; frame 0 English, 1 Russian"));
  assets.Add(MakeSprite("spr_battle_ui_kr", {Caption(font, "KR"), Caption(font, "КР")}, 0, 0,
                        "karma caption of the status line; frame 0 English, 1 Russian"));
  // Both dots are centred on (4, 4), so choosing an item enlarges its dot without shifting it.
  Image dot0(8, 8), dot1(8, 8);
  dot0.FillEllipse(2, 2, 4, 4, Rgb(128, 128, 128));
  dot1.FillEllipse(1, 1, 6, 6, kWhite);
  assets.Add(Centered("spr_battle_menu_item_dot", {dot0, dot1},
                      "item scrollbar dot; frame 1 the chosen item"));
  Image arrow(10, 8);
  arrow.FillPolygon({{5, 0.5}, {10, 7.5}, {0, 7.5}}, kWhite);
  assets.Add(Centered("spr_battle_menu_item_arrow", {arrow},
                      "item scrollbar arrow pointing up; flipped for down"));

  // The index into these arrays is also the icon number passed to Button, so their order has to
  // match its switch.
  const char* labels[4] = {"FIGHT", "ACT", "ITEM", "MERCY"};
  const char* names[4] = {"spr_battle_button_fight", "spr_battle_button_act",
                          "spr_battle_button_item", "spr_battle_button_mercy"};
  for (int b = 0; b < 4; ++b) {
    assets.Add(MakeSprite(names[b], Button(font, labels[b], b, false), 0, 0,
                          "generic English battle button; frame 1 highlighted"));
  }
  assets.Add(MakeSprite("spr_battle_button_item_empty", Button(font, "ITEM", 2, true), 0, 0,
                        "generic English ITEM button while the inventory is empty"));

  // The language packs' own buttons, lettered in each pack's language.
  struct PackButtons {
    const char* pack;
    // Same order as files below; entry 2 also letters the pack's empty ITEM button.
    const char* labels[4];
  };
  const PackButtons packs[] = {
      {"english", {"FIGHT", "ACT", "ITEM", "MERCY"}},
      {"russian", {"БОЙ", "ДЕЙСТВ", "ВЕЩИ", "ПОЩАДА"}},
  };
  const char* files[4] = {"button_fight", "button_act", "button_item", "button_mercy"};
  for (const PackButtons& p : packs) {
    // The first picture, for example, goes to locale/english/sprites/button_fight.png.
    const std::string dir = std::string("locale/") + p.pack + "/sprites/";
    for (int b = 0; b < 4; ++b) {
      assets.Add(PackPicture{dir + files[b] + ".png", Button(font, p.labels[b], b, false),
                             "battle button of the pack; frame 1 highlighted"});
    }
    assets.Add(PackPicture{dir + "button_item_empty.png", Button(font, p.labels[2], 2, true),
                           "the pack's ITEM button while the inventory is empty"});
  }
}

}  // namespace gen
