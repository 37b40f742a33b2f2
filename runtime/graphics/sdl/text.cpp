// Text layout (lines, wrapping, alignment) and drawing through the glyph caches.

#include "runtime/graphics/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/graphics/color.h"
#include "runtime/graphics/sdl/context.h"
#include "runtime/graphics/sdl/font_cache.h"
#include "runtime/graphics/sdl/quad.h"
#include "runtime/graphics/utf8.h"

namespace rt {
namespace {

using sdl::Ctx;

// One output line as indexes into Layout::codes, `end` exclusive. The line break, or the space a
// line was wrapped at, is in neither the range nor the width.
struct Line {
  size_t begin = 0, end = 0;  // code range
  double width = 0;
};

// The result of MakeLayout in unscaled pixels, before alignment; `sep` is the distance from one
// line to the next.
struct Layout {
  std::vector<uint32_t> codes;
  std::vector<Line> lines;
  double width = 0;   // widest line
  double height = 0;  // all lines
  double sep = 0;
};

double Advance(sdl::FontCache& font, uint32_t code) { return font.Get(code).advance; }

// Breaks one line of codes [begin, end) into lines no wider than max_width, at spaces. A word
// wider than the limit stays whole on its own line.
void WrapLine(sdl::FontCache& font, Layout* out, size_t begin, size_t end, double max_width) {
  const std::vector<uint32_t>& c = out->codes;
  size_t start = begin;
  double width = 0;
  // `end` can stand for "none" because the loop index never reaches it.
  size_t last_space = end;  // none yet
  double width_at_space = 0;
  for (size_t i = begin; i < end; ++i) {
    const double a = Advance(font, c[i]);
    if (c[i] == ' ') {
      last_space = i;
      width_at_space = width;
    }
    // With advances of 10 and a limit of 50, "aaa bbb" overflows at the second b (50 + 10). It
    // breaks at the space, giving "aaa" with width 30, and the next line starts at the first b.
    // Requiring last_space > start keeps a leading space from producing an empty line.
    if (max_width > 0 && width + a > max_width && last_space != end && last_space > start) {
      out->lines.push_back({start, last_space, width_at_space});
      start = last_space + 1;
      width = 0;
      // Measures again what was already passed since the space, up to and including code i; hence
      // the `continue`, which keeps `a` from being added twice. No space lies in that stretch, so
      // last_space goes back to none.
      for (size_t k = start; k <= i; ++k) width += Advance(font, c[k]);
      last_space = end;
      continue;
    }
    width += a;
  }
  // The rest is pushed even when it is empty, so blank lines keep their height.
  out->lines.push_back({start, end, width});
}

// Kept between calls: text is drawn every frame and should not allocate.
Layout& MakeLayout(sdl::FontCache& font, std::string_view text, double line_sep, double max_width) {
  // The returned reference points here and the next call overwrites it, so a caller must be done
  // with one layout before it makes another.
  static Layout layout;
  layout.codes.clear();
  layout.lines.clear();
  Utf8_Decode(text, &layout.codes);
  size_t begin = 0;
  // Goes one past the last code so that the final line, which has no "\n" after it, is closed too.
  // Empty text therefore gives one empty line, and "a\n" gives two lines.
  for (size_t i = 0; i <= layout.codes.size(); ++i) {
    if (i < layout.codes.size() && layout.codes[i] != '\n') continue;
    size_t end = i;
    // Drops the "\r" of a "\r\n" line end, so it is neither measured nor drawn.
    if (end > begin && layout.codes[end - 1] == '\r') --end;
    WrapLine(font, &layout, begin, end, max_width);
    begin = i + 1;
  }
  layout.width = 0;
  for (const Line& l : layout.lines) layout.width = std::max(layout.width, l.width);
  // Any negative value selects the font's line height; 0 is taken as given and puts all lines at
  // the same height.
  layout.sep = line_sep >= 0 ? line_sep : font.line_height();
  layout.height = layout.sep * static_cast<double>(layout.lines.size());
  return layout;
}

// Whole pixels, so centred text stays on the pixel grid.
double AlignX(HAlign a, double width) {
  // A width of 15 gives -7 rather than -7.5.
  if (a == HAlign::kCenter) return -std::floor(width / 2);
  if (a == HAlign::kRight) return -width;
  return 0;
}

double AlignY(VAlign a, double height) {
  if (a == VAlign::kMiddle) return -std::floor(height / 2);
  if (a == VAlign::kBottom) return -height;
  return 0;
}

SDL_Color Lerp(const SDL_Color& a, const SDL_Color& b, double t) {
  // The difference is computed as int, so it may be negative: from 200 to 100 at t = 0.25 gives
  // 175. With t in 0..1 the result stays between x and y and fits a Uint8.
  auto mix = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// Corner colours in quad order (top-left, top-right, bottom-right, bottom-left) blended over
// the block, so a gradient runs across the whole text rather than each glyph.
struct Gradient {
  SDL_Color c[4];
  bool flat;
  // The aligned text block in unscaled text coordinates, the same ones DrawLayout passes to At.
  double x0, y0, w, h;

  SDL_Color At(double x, double y) const {
    // The clamp gives a glyph corner that sticks out of the block the colour of the nearest edge;
    // a block without width takes the left colours.
    const double u = w > 0 ? std::clamp((x - x0) / w, 0.0, 1.0) : 0;
    const double v = h > 0 ? std::clamp((y - y0) / h, 0.0, 1.0) : 0;
    // Blends along the top edge, then along the bottom edge, then between the two. The bottom pair
    // is c[3], c[2] because the corners run round the quad and both blends must go left to right.
    return Lerp(Lerp(c[0], c[1], u), Lerp(c[3], c[2], u), v);
  }
};

// Lays out and aligns in unscaled coordinates with the anchor at (0, 0); only `place` moves the
// quads to the screen, so scaling and rotation turn about (x, y).
void DrawLayout(double x, double y, std::string_view text, double line_sep, double max_width,
                double xscale, double yscale, double angle, const int colors[4], double alpha) {
  if (!sdl::Ready() || text.empty()) return;
  Gradient grad;
  for (int i = 0; i < 4; ++i) grad.c[i] = sdl::MakeColor(colors[i], alpha);
  if (grad.c[0].a == 0) return;  // every corner shares the alpha: the text would change nothing
  sdl::FontCache& font = sdl::FontForDrawing(Ctx().font);
  const Layout& lay = MakeLayout(font, text, line_sep, max_width);
  const double top = AlignY(Ctx().valign, lay.height);
  grad.flat = colors[0] == colors[1] && colors[1] == colors[2] && colors[2] == colors[3];
  // Placed by the widest line, while each line below is aligned by its own width, so shorter lines
  // show only part of the gradient.
  grad.x0 = AlignX(Ctx().halign, lay.width);
  grad.y0 = top;
  grad.w = lay.width;
  grad.h = lay.height;
  const Transform place = Transform::Place(x, y, xscale, yscale, angle);
  for (size_t li = 0; li < lay.lines.size(); ++li) {
    const Line& line = lay.lines[li];
    double pen = AlignX(Ctx().halign, line.width);
    const double ly = top + lay.sep * static_cast<double>(li);
    for (size_t i = line.begin; i < line.end; ++i) {
      const sdl::Glyph& g = font.Get(lay.codes[i]);
      SDL_Rect src;
      const sdl::Picture picture = g.visible ? font.Image(g, &src) : sdl::Picture{};
      if (picture) {
        const double gx = pen + g.xoff;
        SDL_Color col[4];
        if (grad.flat) {
          std::fill(col, col + 4, grad.c[0]);
        } else {
          // Sampled at the unscaled corners, so the gradient scales and turns with the text.
          col[0] = grad.At(gx, ly);
          col[1] = grad.At(gx + src.w, ly);
          col[2] = grad.At(gx + src.w, ly + src.h);
          col[3] = grad.At(gx, ly + src.h);
        }
        sdl::DrawQuad(picture, sdl::Quad::Rect(gx, ly, src.w, src.h, place),
                      {static_cast<double>(src.x), static_cast<double>(src.y),
                       static_cast<double>(src.x + src.w), static_cast<double>(src.y + src.h)},
                      col);
      }
      // Also reached when nothing was drawn, so a glyph without an image still takes up its width.
      pen += g.advance;
    }
  }
}

}  // namespace

void Draw_SetFont(int font) { Ctx().font = font; }
int Draw_GetFont() { return Ctx().font; }
void Draw_SetHAlign(HAlign align) { Ctx().halign = align; }
void Draw_SetVAlign(VAlign align) { Ctx().valign = align; }
HAlign Draw_GetHAlign() { return Ctx().halign; }
VAlign Draw_GetVAlign() { return Ctx().valign; }

void Draw_Text(double x, double y, std::string_view text) { Draw_TextExt(x, y, text, -1, -1); }

void Draw_TextExt(double x, double y, std::string_view text, double line_sep, double max_width) {
  // The same colour in all four corners makes the gradient flat, which skips the blending for each
  // glyph.
  const int c = Ctx().color;
  Draw_TextExtTransformedColor(x, y, text, line_sep, max_width, 1, 1, 0, c, c, c, c, Ctx().alpha);
}

void Draw_TextTransformed(double x, double y, std::string_view text, double xscale, double yscale,
                          double angle) {
  const int c = Ctx().color;
  Draw_TextExtTransformedColor(x, y, text, -1, -1, xscale, yscale, angle, c, c, c, c, Ctx().alpha);
}

void Draw_TextColor(double x, double y, std::string_view text, int c1, int c2, int c3, int c4,
                    double alpha) {
  Draw_TextExtTransformedColor(x, y, text, -1, -1, 1, 1, 0, c1, c2, c3, c4, alpha);
}

void Draw_TextExtTransformedColor(double x, double y, std::string_view text, double line_sep,
                                  double max_width, double xscale, double yscale, double angle,
                                  int c1, int c2, int c3, int c4, double alpha) {
  const int colors[4] = {c1, c2, c3, c4};
  DrawLayout(x, y, text, line_sep, max_width, xscale, yscale, angle, colors, alpha);
}

double Text_Width(std::string_view text) { return Text_WidthExt(text, -1, -1); }
double Text_Height(std::string_view text) { return Text_HeightExt(text, -1, -1); }

// Uses the same MakeLayout as drawing, so the wrapping agrees with Draw_TextExt. `line_sep` has no
// effect on the width.
double Text_WidthExt(std::string_view text, double line_sep, double max_width) {
  return MakeLayout(sdl::FontForDrawing(Ctx().font), text, line_sep, max_width).width;
}

// Each line counts in full, the last one too: three lines at a separation of 20 give 60.
double Text_HeightExt(std::string_view text, double line_sep, double max_width) {
  return MakeLayout(sdl::FontForDrawing(Ctx().font), text, line_sep, max_width).height;
}

}  // namespace rt
