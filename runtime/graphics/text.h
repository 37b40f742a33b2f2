#pragma once
// Text drawing and measurement in the current font (Draw_SetFont), UTF-8. "\n" breaks lines.
// Alignment places the text block relative to (x, y): horizontally per line, vertically for
// the whole block. Without a current font the fallback font is used.

#include <string_view>

namespace rt {

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kMiddle, kBottom };

void Draw_SetFont(int font);
int Draw_GetFont();
void Draw_SetHAlign(HAlign align);
void Draw_SetVAlign(VAlign align);
HAlign Draw_GetHAlign();
VAlign Draw_GetVAlign();

// In the draw colour and alpha.
void Draw_Text(double x, double y, std::string_view text);
// `line_sep` is the distance between lines (-1: the font's line height); lines longer than
// `max_width` (-1: no limit) wrap at spaces.
void Draw_TextExt(double x, double y, std::string_view text, double line_sep, double max_width);
// Scaled and rotated about (x, y).
void Draw_TextTransformed(double x, double y, std::string_view text, double xscale, double yscale,
                          double angle);
// A gradient over the text block: c1 top-left, c2 top-right, c3 bottom-right, c4 bottom-left.
void Draw_TextColor(double x, double y, std::string_view text, int c1, int c2, int c3, int c4,
                    double alpha);
// Everything at once.
void Draw_TextExtTransformedColor(double x, double y, std::string_view text, double line_sep,
                                  double max_width, double xscale, double yscale, double angle,
                                  int c1, int c2, int c3, int c4, double alpha);

// Width of the widest line and height of all lines, in the current font, unscaled.
double Text_Width(std::string_view text);
double Text_Height(std::string_view text);
// The same with explicit line separation and wrapping width (as Draw_TextExt).
double Text_WidthExt(std::string_view text, double line_sep, double max_width);
double Text_HeightExt(std::string_view text, double line_sep, double max_width);

}  // namespace rt
