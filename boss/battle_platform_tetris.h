#pragma once
// `battle_platform_tetris`: a falling block. It drops from the top of the screen at 5 pixels a
// frame until it reaches the floor (y 365, then one more frame) or lands on a fallen block
// (pulled back 2 pixels from the first overlap); in the next step it becomes a fallen block
// (battle_platform_tetris_fallen) there, with a thud and a camera shake. While it falls it is
// a bullet: it hurts the soul it touches, shows clipped to the board and goes when the turn
// ends.

#include "battle/battle_bullet.h"
#include "boss/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_platform_tetris : public battle_bullet {
 public:
  RT_OBJECT_TYPE(battle_platform_tetris, battle_bullet, OBJ_BATTLE_PLATFORM_TETRIS);
  bool stop = false;  // the block has landed
  bool _whar = true;  // the landing is still to be processed

  static void DeclareFields(rt::FieldList<battle_platform_tetris>& fields);
  void OnCreate() override;
  void OnStep() override;
  void OnEndStep() override;  // lands on a fallen block it moved into

 private:
  int sound_land_ = -1;
};

}  // namespace hm
