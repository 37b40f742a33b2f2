#pragma once
// Drawing into the current target (window image, game frame or a surface), through the current
// transform of the draw phase. Coordinates are pixels with y downward; angles are degrees
// counter-clockwise; colours are integers with red in the low byte (color.h); alpha is 0..1.
// Everything here is a no-op before Graphics_Init.

namespace rt {

// State used by Draw_Sprite, Draw_Rectangle, Draw_Line and the plain text calls.
void Draw_SetColor(int color);
int Draw_GetColor();
void Draw_SetAlpha(double alpha);
double Draw_GetAlpha();

// Frame `frame` (floored, wrapped modulo the frame count) with the sprite's origin at (x, y),
// untinted at the draw alpha. An unknown sprite, or one without pixels, draws nothing.
void Draw_Sprite(int sprite, double frame, double x, double y);
// Scaled (negative flips) and rotated about the origin, tinted by `color` at `alpha`.
void Draw_SpriteExt(int sprite, double frame, double x, double y, double xscale, double yscale,
                    double angle, int color, double alpha);
// The frame stretched over the w x h rectangle at (x, y); the origin is ignored.
void Draw_SpriteStretched(int sprite, double frame, double x, double y, double w, double h,
                          int color = 0xFFFFFF, double alpha = 1);
// The (left, top, w, h) part of the frame, its top-left at (x, y), scaled; the origin is ignored.
void Draw_SpritePart(int sprite, double frame, double left, double top, double w, double h,
                     double x, double y, double xscale = 1, double yscale = 1, int color = 0xFFFFFF,
                     double alpha = 1);

// Covers the pixels from (x1, y1) to (x2, y2), both corners included; an outline is one pixel
// wide along that border. Uses the draw colour and alpha.
void Draw_Rectangle(double x1, double y1, double x2, double y2, bool outline = false);
// The same with a colour per corner: top-left, top-right, bottom-right, bottom-left.
void Draw_RectangleColor(double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4,
                         bool outline = false);
// A line `width` pixels wide; integer coordinates are pixel centres, so a one-pixel horizontal
// line at y covers row y.
void Draw_Line(double x1, double y1, double x2, double y2, double width = 1);
// A filled disk or a one-pixel ring.
void Draw_Circle(double x, double y, double radius, bool outline = false);

}  // namespace rt
