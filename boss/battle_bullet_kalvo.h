#pragma once
// `battle_bullet_kalvo`: the beam skull. It flies to a spot beside the board while turning to
// its target facing (phase 0), waits (1), charges with its jaw opening (2, 3), then fires a
// wide beam along its facing while it recoils backwards off the screen (4); the beam grows,
// holds, wobbles and fades, and the skull removes itself once the beam has faded and it is
// off screen. The phases, the beam and its collision run in the draw handler, so they move
// on drawn frames only (every second frame): `timer`, `exit_delay`, the recoil's speed
// changes and the width count drawn frames. Alarms 0 (the next phase) and 1 (the jaw's
// flicker while firing), the motion by speed and the end step count every frame.
//
// The beam hurts through the battle's standard hurt directly, past the soul's invincibility:
// up to six times a drawn frame, once for each of six lines across the middle half of its
// width that touch the soul. Its tint (`blend`) never changes what it does.

#include "battle/battle_bullet.h"
#include "boss/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr double kKalvoDepth = -1000;

// The phases (`state`).
constexpr int KALVO_STATE_MOVE_IN = 0;
constexpr int KALVO_STATE_PAUSE = 1;
constexpr int KALVO_STATE_CHARGE_START = 2;
constexpr int KALVO_STATE_CHARGE = 3;
constexpr int KALVO_STATE_FIRE = 4;

// Tints (`blend`); any other value is white.
constexpr int KALVO_BLEND_BLUE = 1;
constexpr int KALVO_BLEND_ORANGE = 2;

class battle_bullet_kalvo : public battle_bullet {
 public:
  RT_OBJECT_TYPE(battle_bullet_kalvo, battle_bullet, OBJ_BATTLE_BULLET_KALVO);
  // The facing is image_angle, the scales image_xscale (along the facing) and image_yscale
  // (across it, and the beam's width).
  double x_target = 0, y_target = 0;
  double angle_target = 0;
  double time_move_in = 30;  // must be positive
  double time_pause = 0;     // 0 or less waits one frame
  double time_stay = 0;      // drawn frames the beam holds its full width
  double time_move_out = 0;  // firing frames before the recoil speeds up
  int blend = 0;
  bool charge_sound = true, release_sound = true;  // play each once
  int state = KALVO_STATE_MOVE_IN;
  int timer = 0;
  int exit_delay = 0;
  double e = 0;  // distance recoiled so far
  double beam_scale = 0;
  double beam_sin = 0;
  double beam_siner = 0;
  double beam_alpha = 1;
  bool destroy = false;  // the beam has faded

  static void DeclareFields(rt::FieldList<battle_bullet_kalvo>& fields);
  void OnCreate() override;
  void OnStep() override {}  // the skull itself never touches the soul; the beam does
  void OnAlarm(int index) override;
  void OnDraw() override;
  void OnEndStep() override;

  // The colour of the tint.
  int TintColor() const;
  // The beam's drawn width now, wobble included.
  double BeamWidth() const { return beam_scale + beam_siner; }

 private:
  void MoveIn();
  void Fire();
  void DrawBeam() const;
  // How many of the six lines across the beam touch the soul.
  int BeamLinesTouching() const;
  int sound_charge_ = -1, sound_release_ = -1, sound_release_2_ = -1;
};

// Creates a beam skull at (x, y), depth -1000, and returns it. Note the y-scale comes before
// the x-scale.
battle_bullet_kalvo* MakeKalvo(double x, double y, double x_target, double y_target, double angle,
                               double angle_target, double time_pause, double yscale, double xscale,
                               double time_stay, double time_move_in, int blend,
                               bool charge_sound = true, bool release_sound = true);

}  // namespace hm
