#pragma once
// The weapons and the armour. Using one puts it on: the piece worn so far takes its place in
// the inventory. The four weapons with an aim game (toy knife, notebook, running shoes, work
// glove) also decide what FIGHT plays (STATIC_FIGHT_OBJECT, through player/weapon_port.h); the
// toy knife and the rusty knife set the weapon's attack and the ribbon the armour's defence,
// while the other weapons leave the attack of the weapon before them.

#include "player/item.h"

namespace hm {

class item_faded_ribbon : public item {
 public:
  RT_OBJECT_TYPE(item_faded_ribbon, item, OBJ_ITEM_FADED_RIBBON);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_glove : public item {
 public:
  RT_OBJECT_TYPE(item_glove, item, OBJ_ITEM_GLOVE);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_notebook : public item {
 public:
  RT_OBJECT_TYPE(item_notebook, item, OBJ_ITEM_NOTEBOOK);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_rusty_knife : public item {
 public:
  RT_OBJECT_TYPE(item_rusty_knife, item, OBJ_ITEM_RUSTY_KNIFE);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_shoes : public item {
 public:
  RT_OBJECT_TYPE(item_shoes, item, OBJ_ITEM_SHOES);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_toy_knife : public item {
 public:
  RT_OBJECT_TYPE(item_toy_knife, item, OBJ_ITEM_TOY_KNIFE);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

}  // namespace hm
