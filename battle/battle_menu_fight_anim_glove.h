#pragma once
// The glove's pictures over the target: the big punch of a hit (`_glove_1`), the small punches
// of the presses after the aim (`_glove_mini_1`, at half size) and the press prompt the glove
// shows until its burst ends (`_glove_z_1`). The punches play once with their sound and remove
// themselves at the picture's end; the prompt blinks until the glove removes it. Each has a
// vanilla twin without the "_1" that differs only in its picture.

#include "battle/battle_menu_fight.h"
#include "battle/object_ids.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_menu_fight_anim_glove_1 : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_anim_glove_1, rt::Instance, OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_1);
  void OnCreate() override;
  void OnAnimationEnd() override;

 protected:
  virtual int Picture() const;
};

class battle_menu_fight_anim_glove : public battle_menu_fight_anim_glove_1 {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_anim_glove, battle_menu_fight_anim_glove_1,
                 OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE);

 protected:
  int Picture() const override;
};

class battle_menu_fight_anim_glove_mini_1 : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_anim_glove_mini_1, rt::Instance,
                 OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_MINI_1);
  void OnCreate() override;
  void OnAnimationEnd() override;

 protected:
  virtual int Picture() const;
};

class battle_menu_fight_anim_glove_mini : public battle_menu_fight_anim_glove_mini_1 {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_anim_glove_mini, battle_menu_fight_anim_glove_mini_1,
                 OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_MINI);

 protected:
  int Picture() const override;
};

class battle_menu_fight_anim_glove_z_1 : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_anim_glove_z_1, rt::Instance,
                 OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_Z_1);
  void OnCreate() override;

 protected:
  virtual int Picture() const;
};

class battle_menu_fight_anim_glove_z : public battle_menu_fight_anim_glove_z_1 {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_anim_glove_z, battle_menu_fight_anim_glove_z_1,
                 OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_Z);

 protected:
  int Picture() const override;
};

}  // namespace hm
