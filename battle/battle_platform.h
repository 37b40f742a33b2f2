#pragma once
// The things a blue soul stands on besides the board's frame. `battle_platform` moves by its
// own speeds and carries a soul standing on it sideways when `sticky` is set; its picture
// follows the flag every step. `battle_platform_tetris_fallen` is a landed falling block: a
// solid step drawn inside the board. The attacks that make and remove them live with the boss.

#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr double kPlatformDepth = -800;
constexpr double kPlatformFallenDepth = -500;

class battle_platform : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_platform, rt::Instance, OBJ_BATTLE_PLATFORM);
  bool sticky = false;

  static void DeclareFields(rt::FieldList<battle_platform>& fields);
  void OnCreate() override;
  void OnStep() override;
  // Shows the picture of its kind now (the step does it every frame).
  void ShowKind();
};

class battle_platform_tetris_fallen : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_platform_tetris_fallen, rt::Instance, OBJ_BATTLE_PLATFORM_TETRIS_FALLEN);

  void OnCreate() override;
  void OnDraw() override;
};

// Whether a platform, or a fallen block, covers the point.
bool Battle_IsPlatformAt(double x, double y);
bool Battle_IsPlatformFallenAt(double x, double y);

}  // namespace hm
