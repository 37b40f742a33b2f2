/*
 * Turns the camera's fields into the room view. Reset gives the fields their defaults, OnStep
 * advances the shake of both axes, and ApplyView copies the result into the view that rt::View_Get
 * returns. Creation, each step and room start end in ApplyView, so a field changed from elsewhere
 * shows at the next of these. Camera_Shake only fills in fields and leaves the movement to OnStep.
 */
#include "core/camera.h"

#include "core/object_ids.h"
#include "core/shaker.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/view.h"

namespace hm {

void camera::DeclareFields(rt::FieldList<camera>& fields) {
  RT_FIELDS(fields, width, height, scale_x, scale_y, angle, target, shake_x, shake_y, shake_speed_x,
            shake_speed_y, shake_random_x, shake_random_y, shake_decrease_x, shake_decrease_y,
            _shake_pos_x, _shake_pos_y, _shake_time_x, _shake_time_y, _shake_positive_x,
            _shake_positive_y);
}

void camera::Reset() {
  x = 0;
  y = 0;
  width = 640;
  height = 480;
  scale_x = 1;
  scale_y = 1;
  angle = 0;
  target = rt::kNoInstance;
  shake_x = shake_y = 0;
  shake_speed_x = shake_speed_y = 0;
  shake_random_x = shake_random_y = false;
  shake_decrease_x = shake_decrease_y = 1;
  _shake_pos_x = _shake_pos_y = 0;
  _shake_time_x = _shake_time_y = 0;
  _shake_positive_x = _shake_positive_y = true;
}

void camera::ApplyView() {
  rt::View& v = rt::View_Get();
  // A larger scale shows less of the room: scale_x 2 gives 640 / 2 = 320 units across, with a
  // margin of 160. The scales are divisors, so they must not be 0.
  v.width = width / scale_x;
  v.height = height / scale_y;
  v.angle = angle;
  // Half the view as margin on each side keeps the target in the centre.
  v.border_x = v.width / 2;
  v.border_y = v.height / 2;
  // With a live target the view does the positioning, and the camera copies it back into x and y.
  // If the target then disappears, the other branch carries on from that spot instead of jumping
  // to an old position.
  if (rt::Instance_Exists(target)) {
    v.follow = target;
    x = v.x;
    y = v.y;
  } else {
    v.follow = rt::kNoInstance;
    // The shake is added on the way out and never stored in x or y, so it cannot make the camera
    // drift.
    v.x = x + _shake_pos_x;
    v.y = y + _shake_pos_y;
  }
}

void camera::OnCreate() {
  // The camera serves every room of the run.
  persistent = true;
  Reset();
  ApplyView();
}

void camera::OnStep() {
  // Both axes go before ApplyView, so an offset changed here reaches the view in the same step.
  Shake_Advance({shake_x, shake_speed_x, shake_random_x, shake_decrease_x, _shake_pos_x,
                 _shake_time_x, _shake_positive_x});
  Shake_Advance({shake_y, shake_speed_y, shake_random_y, shake_decrease_y, _shake_pos_y,
                 _shake_time_y, _shake_positive_y});
  ApplyView();
}

void camera::OnUserEvent(int index) {
  if (index == CAMERA_EVENT_RESET) Reset();
}

// Zoom, target and shake belong to the room they were set in.
void camera::OnRoomStart() {
  // The reset touches only the camera's own fields, so ApplyView must follow it to bring the view
  // into line.
  rt::Instance_UserEvent(this, CAMERA_EVENT_RESET);
  rt::View_Get().enabled = true;
  ApplyView();
}

void camera::OnGameEnd() { rt::View_Reset(); }

bool Camera_Shake(double x, double y, double speed_x, double speed_y, bool random_x, bool random_y,
                  double decrease_x, double decrease_y) {
  auto* cam = static_cast<camera*>(rt::Instance_First(OBJ_CAMERA));
  if (!cam) return false;
  cam->shake_x = x;
  cam->shake_y = y;
  cam->shake_speed_x = speed_x;
  cam->shake_speed_y = speed_y;
  cam->shake_random_x = random_x;
  cam->shake_random_y = random_y;
  cam->shake_decrease_x = decrease_x;
  cam->shake_decrease_y = decrease_y;
  // Offset, timer and direction start afresh, so nothing of a shake still running carries over
  // into the new one.
  cam->_shake_pos_x = cam->_shake_pos_y = 0;
  cam->_shake_time_x = cam->_shake_time_y = 0;
  cam->_shake_positive_x = cam->_shake_positive_y = true;
  return true;
}

}  // namespace hm
