#pragma once
// Keeps the caller's drawing state across a block that sets its own: the font, colour,
// alpha and both text alignments read when a keeper is made are set again when it goes.
//
//   {
//     const rt::DrawStateKeeper kept;
//     rt::Draw_SetFont(font);
//     rt::Draw_Text(x, y, text);
//   }  // font, colour, alpha and alignments as before

#include "runtime/graphics/draw.h"
#include "runtime/graphics/text.h"

namespace rt {

class DrawStateKeeper {
 public:
  DrawStateKeeper()
      : font_(Draw_GetFont()),
        color_(Draw_GetColor()),
        alpha_(Draw_GetAlpha()),
        halign_(Draw_GetHAlign()),
        valign_(Draw_GetVAlign()) {}
  ~DrawStateKeeper() {
    Draw_SetFont(font_);
    Draw_SetColor(color_);
    Draw_SetAlpha(alpha_);
    Draw_SetHAlign(halign_);
    Draw_SetVAlign(valign_);
  }
  DrawStateKeeper(const DrawStateKeeper&) = delete;
  DrawStateKeeper& operator=(const DrawStateKeeper&) = delete;

 private:
  int font_;
  int color_;
  double alpha_;
  HAlign halign_;
  VAlign valign_;
};

}  // namespace rt
