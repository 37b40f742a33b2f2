#pragma once
// The boss's phase-two body and its sweat drop, in both variants. They keep no state: each
// takes its picture when it is created (the boss changes the head's picture with its pose),
// the torso and legs stay where they were put, the head follows the boss's x every step (the
// vanilla head also holds y = 50), and the sweat drop takes the boss's x and y at the end of
// every step, so it stands where he stands in that frame whoever moved him. The boss
// creates them (battle_enemy_simple.cpp); the attacks move and remove them by type.

#include "boss/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

class murrikp2_torso : public rt::Instance {
 public:
  RT_OBJECT_TYPE(murrikp2_torso, rt::Instance, OBJ_MURRIKP2_TORSO);
  void OnCreate() override;
};

class murrikp2_head : public rt::Instance {
 public:
  RT_OBJECT_TYPE(murrikp2_head, rt::Instance, OBJ_MURRIKP2_HEAD);
  void OnCreate() override;
  void OnStep() override;
};

class murrikp2_legs : public rt::Instance {
 public:
  RT_OBJECT_TYPE(murrikp2_legs, rt::Instance, OBJ_MURRIKP2_LEGS);
  void OnCreate() override;
};

class murrikp2_torso_1 : public rt::Instance {
 public:
  RT_OBJECT_TYPE(murrikp2_torso_1, rt::Instance, OBJ_MURRIKP2_TORSO_1);
  void OnCreate() override;
};

class murrikp2_head_1 : public rt::Instance {
 public:
  RT_OBJECT_TYPE(murrikp2_head_1, rt::Instance, OBJ_MURRIKP2_HEAD_1);
  void OnCreate() override;
  void OnStep() override;
};

class murrikp2_legs_1 : public rt::Instance {
 public:
  RT_OBJECT_TYPE(murrikp2_legs_1, rt::Instance, OBJ_MURRIKP2_LEGS_1);
  void OnCreate() override;
};

class sweating : public rt::Instance {
 public:
  RT_OBJECT_TYPE(sweating, rt::Instance, OBJ_SWEATING);
  void OnCreate() override;
  void OnEndStep() override;
};

class sweating_1 : public rt::Instance {
 public:
  RT_OBJECT_TYPE(sweating_1, rt::Instance, OBJ_SWEATING_1);
  void OnCreate() override;
  void OnEndStep() override;
};

// Declares the eight types (once).
void MurrikBody_Declare();

}  // namespace hm
