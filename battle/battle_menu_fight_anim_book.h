#pragma once
// The notebook's hit: a book at twice its size spins over the target (its width swings from 2
// to -2 and back every 12 frames) with the spin sound; after 30 frames it turns into the
// impact picture, which grows from 2 to 6 times its size and fades out over 15 frames, and 30
// frames later it is gone. `battle_menu_fight_anim_book_1` is the new variant's book,
// `battle_menu_fight_anim_book` the vanilla one, which differs only in its pictures.

#include "battle/battle_menu_fight.h"
#include "battle/object_ids.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_menu_fight_anim_book_1 : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_anim_book_1, rt::Instance, OBJ_BATTLE_MENU_FIGHT_ANIM_BOOK_1);

  void OnCreate() override;
  void OnAlarm(int index) override;

 protected:
  virtual int BookSprite() const;
  virtual int ImpactSprite() const;
};

class battle_menu_fight_anim_book : public battle_menu_fight_anim_book_1 {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_anim_book, battle_menu_fight_anim_book_1,
                 OBJ_BATTLE_MENU_FIGHT_ANIM_BOOK);

 protected:
  int BookSprite() const override;
  int ImpactSprite() const override;
};

}  // namespace hm
