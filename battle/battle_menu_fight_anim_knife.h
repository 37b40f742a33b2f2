#pragma once
// `battle_menu_fight_anim_knife`: the knife's slash over the target. It plays its picture
// once with the slice sound and removes itself when the picture ends.

#include "battle/battle_menu_fight.h"
#include "battle/object_ids.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_menu_fight_anim_knife : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_anim_knife, rt::Instance, OBJ_BATTLE_MENU_FIGHT_ANIM_KNIFE);

  void OnCreate() override;
  void OnAnimationEnd() override;
};

}  // namespace hm
