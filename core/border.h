#pragma once
// `border`: presents the game frame in the window. Without the decorative border the 640 x 480
// frame is scaled to fit and centred; with it, the frame sits at (160, 30) of a 960 x 540
// canvas that shows a border picture, and the canvas is scaled to fit and centred. A new
// picture fades in over the old one. Screen-space drawing is mapped onto the frame wherever it
// lands. The world makes one at start-up and hands it the presentation of every frame.

#include "core/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr int kBorderCanvasWidth = 960;
constexpr int kBorderCanvasHeight = 540;
constexpr int kBorderFrameX = 160;  // the frame's place inside the canvas
constexpr int kBorderFrameY = 30;
constexpr double kBorderFadeTime = 60;

// Where the frame goes in a screen of `screen_w` x `screen_h` pixels, with or without border.
struct BorderLayout {
  double scale = 1;                   // of the canvas (with border) or of the frame
  double origin_x = 0, origin_y = 0;  // top-left of the canvas, or of the frame
  double frame_x = 0, frame_y = 0;    // top-left of the frame; the screen-space offset
};
BorderLayout Border_GetLayout(bool enabled, double screen_w, double screen_h);

class border : public rt::Instance {
 public:
  RT_OBJECT_TYPE(border, rt::Instance, OBJ_BORDER);
  bool _enabled = false;
  int _sprite = -1;           // the current picture
  int _sprite_previous = -1;  // the picture it fades in over
  double _alpha = 1;          // opacity of the current picture

  static void DeclareFields(rt::FieldList<border>& fields);

  void OnCreate() override;
  void OnStep() override;
  void OnDraw() override {}
  void OnPostDraw() override;
};

// On: a 960 x 540 window. Off: a 640 x 480 window, and both pictures are let go (their
// textures released). The window is then centred unless in full screen. False when there is
// no border object.
bool Border_SetEnabled(bool enabled);
// Makes `sprite` the current picture, fading it in over `time` frames when `fade`; calling it
// with the current picture again restarts the fade-in. False when there is no border object.
bool Border_SetSprite(int sprite, bool fade = true, double time = kBorderFadeTime);
// The current picture, -1 for none.
int Border_GetSprite();
bool Border_IsEnabled();

}  // namespace hm
