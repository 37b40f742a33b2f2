#pragma once
// `battle_bullet_wbonestab`: a row of bones that springs out of one wall of the board after a
// flashing warning, stays a while and goes back. `dir` names the wall (270 bottom, 90 top,
// 0 right, 180 left). The bones, two per 20 pixels of `width`, are made one frame after the
// stab and placed every step so their tips reach `u_pos` pixels into the board; the part
// outside the wall is clipped away by the board. The stab runs through warning (`wait`
// frames), coming out (10), staying (`stay`), going back (10), then removes itself with its
// bones; a negative `wait` starts fully out without warning or sounds, a negative `stay`
// keeps the bones out until the turn ends. A `wait` of 0 is not supported.

#include <vector>

#include "battle/battle_bullet.h"
#include "boss/bullet_bone.h"
#include "boss/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"

namespace hm {

// Drawn after every other room drawing, as the warning boxes are.
constexpr double kBoneStabDepth = -1100;

class battle_bullet_wbonestab : public battle_bullet {
 public:
  RT_OBJECT_TYPE(battle_bullet_wbonestab, battle_bullet, OBJ_BATTLE_BULLET_WBONESTAB);
  double dir = 270;
  double height = 40;  // how far the bones reach into the board
  double width = 130;  // the stretch of wall covered
  double offset = 0;   // shift of the stretch along the wall
  double wait = 40;    // warning frames
  double stay = 20;    // frames out
  double _angled = 0;  // random tilt of each bone, degrees either way
  double u_pos = -10;  // how far the tips reach into the board (negative: behind the wall)
  int _timer = 0;
  // Pairs (2k, 2k + 1), either side of the middle of the stretch.
  std::vector<rt::InstanceRef<bullet_bone>> bones;

  static void DeclareFields(rt::FieldList<battle_bullet_wbonestab>& fields);
  void OnCreate() override;
  void OnAlarm(int index) override;  // makes the bones
  void OnStep() override;
  void OnDraw() override;  // the warning
  void OnDestroy() override;

 private:
  void PlaceBones();
  int sound_warn_ = -1, sound_stab_ = -1;
};

// Creates a bone stab from the wall `dir` and returns it.
battle_bullet_wbonestab* BoneStab(double dir, double height = 40, double width = 130,
                                  double offset = 0, double wait = 40, double stay = 20,
                                  double angled = 0);

}  // namespace hm
