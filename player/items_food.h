#pragma once
// The foods. Using one heals the player, tells how much, and uses the food up; the snacks
// (candy, cinnamon bun, donut, the hero) also sharpen the attack for the rest of a battle. The
// bandage tells its heal before it heals; the salad heals by chance; the pie has a drop text of
// its own.

#include "player/item.h"

namespace hm {

class item_bandage : public item {
 public:
  RT_OBJECT_TYPE(item_bandage, item, OBJ_ITEM_BANDAGE);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_candy : public item {
 public:
  RT_OBJECT_TYPE(item_candy, item, OBJ_ITEM_CANDY);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_cbun : public item {
 public:
  RT_OBJECT_TYPE(item_cbun, item, OBJ_ITEM_CBUN);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_donut : public item {
 public:
  RT_OBJECT_TYPE(item_donut, item, OBJ_ITEM_DONUT);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_lhero : public item {
 public:
  RT_OBJECT_TYPE(item_lhero, item, OBJ_ITEM_LHERO);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_noodles : public item {
 public:
  RT_OBJECT_TYPE(item_noodles, item, OBJ_ITEM_NOODLES);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_pie : public item {
 public:
  RT_OBJECT_TYPE(item_pie, item, OBJ_ITEM_PIE);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_quiche : public item {
 public:
  RT_OBJECT_TYPE(item_quiche, item, OBJ_ITEM_QUICHE);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_salad : public item {
 public:
  RT_OBJECT_TYPE(item_salad, item, OBJ_ITEM_SALAD);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_snow_peice : public item {
 public:
  RT_OBJECT_TYPE(item_snow_peice, item, OBJ_ITEM_SNOW_PEICE);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_steak : public item {
 public:
  RT_OBJECT_TYPE(item_steak, item, OBJ_ITEM_STEAK);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

}  // namespace hm
