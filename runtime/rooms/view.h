#pragma once
// The room view: the rectangle of the room shown in the 640 x 480 frame. It may follow an
// instance, keeping it at least `border_x`/`border_y` from the view's edges, and stays inside
// the room while following.

namespace rt {

struct View {
  bool enabled = false;
  double x = 0, y = 0;
  double width = 640, height = 480;
  double angle = 0;
  int follow = -4;  // selector of the followed instance; kNoInstance for none
  double border_x = 0, border_y = 0;
};

View& View_Get();
void View_Reset();
// Moves the view to keep its followed instance inside the borders (once per frame).
void View_Update();

}  // namespace rt
