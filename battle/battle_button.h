#pragma once
// The four buttons along the bottom of the battle screen. Each shows its language-pack image
// (spr_default when the pack has none): frame 1 while it is the chosen button of an open
// menu other than the FIGHT timing menus, frame 0 otherwise. In the button menu the chosen
// button also places the soul on itself as the cursor. The ITEM button shows its empty image
// while the inventory is empty.

#include <string_view>

#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr double kButtonDepth = -300;

class battle_button : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_button, rt::Instance, OBJ_BATTLE_BUTTON);
  int _button_slot = -1;

  static void DeclareFields(rt::FieldList<battle_button>& fields);
  void OnCreate() override;
  void OnStep() override;

 protected:
  // Takes the button number and the image under the pack key, both at creation.
  void Setup(int slot, std::string_view sprite_key);
};

class battle_button_fight : public battle_button {
 public:
  RT_OBJECT_TYPE(battle_button_fight, battle_button, OBJ_BATTLE_BUTTON_FIGHT);
  void OnCreate() override;
};

class battle_button_act : public battle_button {
 public:
  RT_OBJECT_TYPE(battle_button_act, battle_button, OBJ_BATTLE_BUTTON_ACT);
  void OnCreate() override;
};

class battle_button_item : public battle_button {
 public:
  RT_OBJECT_TYPE(battle_button_item, battle_button, OBJ_BATTLE_BUTTON_ITEM);
  void OnCreate() override;
  void OnStep() override;

 private:
  int sprite_held_ = -1;
  int sprite_empty_ = -1;
};

class battle_button_mercy : public battle_button {
 public:
  RT_OBJECT_TYPE(battle_button_mercy, battle_button, OBJ_BATTLE_BUTTON_MERCY);
  void OnCreate() override;
};

}  // namespace hm
