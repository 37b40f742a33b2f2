#pragma once
// `camera`: decides which part of the room the 640 x 480 frame shows. It drives the room view:
// a position (its own x, y), a zoom, an angle, an instance to keep centred, and a shake per
// axis. The world makes one at start-up; it is reset at every room start.

#include "core/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

// User event of `camera` that puts every field back to its reset value.
constexpr int CAMERA_EVENT_RESET = 0;

class camera : public rt::Instance {
 public:
  RT_OBJECT_TYPE(camera, rt::Instance, OBJ_CAMERA);
  double width = 640, height = 480;
  double scale_x = 1, scale_y = 1;  // the view shows width / scale_x by height / scale_y
  double angle = 0;
  int target = rt::kNoInstance;  // instance or type to keep centred; its shake is not shown
  double shake_x = 0, shake_y = 0;
  double shake_speed_x = 0, shake_speed_y = 0;
  bool shake_random_x = false, shake_random_y = false;
  double shake_decrease_x = 1, shake_decrease_y = 1;
  double _shake_pos_x = 0, _shake_pos_y = 0;
  double _shake_time_x = 0, _shake_time_y = 0;
  bool _shake_positive_x = true, _shake_positive_y = true;

  static void DeclareFields(rt::FieldList<camera>& fields);

  void OnCreate() override;
  void OnStep() override;
  void OnUserEvent(int index) override;
  void OnRoomStart() override;
  void OnGameEnd() override;
  void OnDraw() override {}

 private:
  void Reset();
  // Writes position, size, angle and target into the room view.
  void ApplyView();
};

// Starts a shake of the camera, replacing a running one. Speeds are the frames each offset is
// held beyond the first; decreases the amount the amplitude shrinks at each change. False
// when there is no camera.
bool Camera_Shake(double x, double y, double speed_x = 0, double speed_y = 0, bool random_x = false,
                  bool random_y = false, double decrease_x = 1, double decrease_y = 1);

}  // namespace hm
