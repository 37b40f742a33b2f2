/*
 * Draws the chosen sprites and fonts onto one labelled PNG. Each asset first becomes a Cell,
 * enlarged or given a divisor to suit its size. A layout pass then assigns positions row by row,
 * and a last pass paints labels, checkers and frames. The passes are separate because the sheet's
 * height is known only once the last row is placed.
 */
#include "assetgen/contact_sheet.h"

#include <algorithm>

#include "assetgen/art.h"
#include "assetgen/text_draw.h"

namespace gen {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kCellPad = 6;
constexpr int kLabelHeight = 12;
// Large pictures (borders, backdrops) are shown shrunk so the sheet stays readable.
constexpr int kMaxShownWidth = 520;

Image Shrunk(const Image& img, int divisor) {
  if (divisor <= 1) return img;
  Image out(img.Width() / divisor, img.Height() / divisor);
  // Takes the top-left pixel of each divisor-sized block without averaging; leftover columns and
  // rows at the far edges are dropped.
  for (int j = 0; j < out.Height(); ++j)
    for (int i = 0; i < out.Width(); ++i) out.Set(i, j, img.At(i * divisor, j * divisor));
  return out;
}

// A dark checker shows where a picture is clear.
void Checker(Image& sheet, int x, int y, int w, int h) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      sheet.Set(x + i, y + j, ((i / 4 + j / 4) % 2) ? Rgb(40, 40, 52) : Rgb(28, 28, 36));
}

struct Cell {
  std::string label;
  std::vector<Image> frames;
  int divisor = 1;
  int Width() const {
    int w = 0;
    // The 2 is the gap after a frame and must match the step of fx in the painting loop.
    for (const auto& f : frames) w += f.Width() / divisor + 2;
    return w;
  }
  int Height() const { return frames.empty() ? 0 : frames[0].Height() / divisor; }
};

}  // namespace

bool WriteContactSheet(const AssetSet& assets, const std::string& path, const std::string& only,
                       int zoom) {
  std::vector<Cell> cells;
  for (const auto& [name, s] : assets.Sprites()) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test,
    // and an empty prefix matches all names.
    if (name.rfind(only, 0) != 0) continue;
    Cell c{name + " (" + std::to_string(s.frames.size()) + ")", s.frames, 1};
    // Small pictures are shown larger so their pixels can be judged.
    const int shown_zoom = zoom > 1                                                    ? zoom
                           : (s.frames[0].Width() <= 40 && s.frames[0].Height() <= 40) ? 3
                                                                                       : 1;
    if (shown_zoom > 1)
      for (auto& f : c.frames) f = f.Scaled(shown_zoom);
    while (c.Width() > kMaxShownWidth && c.divisor < 8) ++c.divisor;
    // A 960-pixel frame stops at divisor 2, as 480 + 2 fits in 520. A strip still too wide at 8
    // keeps just its first frame, though its label gives the full count.
    if (c.Width() > kMaxShownWidth) c.frames.resize(1);
    cells.push_back(std::move(c));
  }
  for (const auto& [name, f] : assets.Fonts()) {
    if (name.rfind(only, 0) != 0) continue;
    // A font is shown as its glyphs laid out in rows.
    const int per_row = 32;
    const int gw = f.glyphs[0].Width() + 1, gh = f.glyphs[0].Height() + 1;
    // Rounds up, so 33 glyphs take two rows.
    const int rows = (static_cast<int>(f.glyphs.size()) + per_row - 1) / per_row;
    Image img(per_row * gw, rows * gh);
    for (size_t k = 0; k < f.glyphs.size(); ++k)
      img.Blit(f.glyphs[k], static_cast<int>(k % per_row) * gw, static_cast<int>(k / per_row) * gh);
    cells.push_back(Cell{name + " (font)", {img.Scaled(2)}, 1});
  }
  // Lay the cells out in rows, left to right.
  struct Placed {
    size_t cell;
    int x, y;
  };
  std::vector<Placed> placed;
  int x = kCellPad, y = kCellPad, row_h = 0;
  const FontAsset& font = GameFont(assets);
  for (size_t k = 0; k < cells.size(); ++k) {
    const int w = std::max(cells[k].Width(), TextWidth(font, cells[k].label) + 2);
    const int h = cells[k].Height() + kLabelHeight;
    // The second test keeps a cell wider than the sheet in the row it starts, instead of leaving
    // an empty row above it.
    if (x + w > kSheetWidth - kCellPad && x > kCellPad) {
      x = kCellPad;
      y += row_h + kCellPad;
      row_h = 0;
    }
    placed.push_back({k, x, y});
    x += w + kCellPad * 2;
    row_h = std::max(row_h, h);
  }
  Image sheet(kSheetWidth, y + row_h + kCellPad, Rgb(12, 12, 16));
  for (const Placed& p : placed) {
    const Cell& c = cells[p.cell];
    DrawText(sheet, font, c.label, p.x, p.y, Rgb(255, 220, 120));
    int fx = p.x;
    for (const auto& f : c.frames) {
      const Image shown = Shrunk(f, c.divisor);
      Checker(sheet, fx, p.y + kLabelHeight, shown.Width(), shown.Height());
      sheet.Blit(shown, fx, p.y + kLabelHeight);
      fx += shown.Width() + 2;
    }
  }
  return SavePng(sheet, path);
}

}  // namespace gen
