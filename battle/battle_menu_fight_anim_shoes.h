#pragma once
// The shoes' hit: a kick played once over the target, its sound started again whenever it is
// not playing; it removes itself at the picture's end. `battle_menu_fight_anim_shoes_1` is the
// new variant, `battle_menu_fight_anim_shoes` the vanilla one with its own picture.

#include "battle/battle_menu_fight.h"
#include "battle/object_ids.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_menu_fight_anim_shoes_1 : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_anim_shoes_1, rt::Instance, OBJ_BATTLE_MENU_FIGHT_ANIM_SHOES_1);

  void OnCreate() override;
  void OnStep() override;
  void OnAnimationEnd() override;

 protected:
  virtual int Picture() const;

 private:
  int sound_ = -1;
};

class battle_menu_fight_anim_shoes : public battle_menu_fight_anim_shoes_1 {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_anim_shoes, battle_menu_fight_anim_shoes_1,
                 OBJ_BATTLE_MENU_FIGHT_ANIM_SHOES);

 protected:
  int Picture() const override;
};

}  // namespace hm
