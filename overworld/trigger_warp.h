#pragma once
// `trigger_warp`: a trigger that takes the player to another room. When the player steps in,
// the screen fades to `fade_in_color`, the player is held for good, the room music may fade
// out, and `fade_in_time` + `warp_wait` + 1 frames later the player leaves for `target_room`,
// where the screen fades back from `fade_out_color` and the player stands at landmark
// `target_landmark` facing `player_dir` (-1: the way it faced). A target room that does not
// exist writes one debug line and leaves the player free where it is.

#include "overworld/trigger.h"
#include "runtime/graphics/color.h"

namespace hm {

class trigger_warp : public trigger {
 public:
  RT_OBJECT_TYPE(trigger_warp, trigger, OBJ_TRIGGER_WARP);
  int target_room = -1;
  int target_landmark = -1;
  double fade_in_time = 20;
  int fade_in_color = rt::kColorBlack;
  double fade_out_time = 20;
  int fade_out_color = rt::kColorBlack;
  bool bgm_fade = false;
  double bgm_fade_time = 20;
  double warp_wait = 0;
  double player_dir = -1;

  static void DeclareFields(rt::FieldList<trigger_warp>& fields);
  void OnCreate() override;
  void OnUserEvent(int index) override;
  void OnAlarm(int index) override;

 private:
  void Depart();
};

}  // namespace hm
