#pragma once
// The items that do nothing when used: the heart locket (nothing at all), the stick (it says
// so and stays) and the quarn (a name and a joke, its short names left at "Item").

#include "player/item.h"

namespace hm {

class item_heart_locket : public item {
 public:
  RT_OBJECT_TYPE(item_heart_locket, item, OBJ_ITEM_HEART_LOCKET);
  void OnCreate() override;
};

class item_stick : public item {
 public:
  RT_OBJECT_TYPE(item_stick, item, OBJ_ITEM_STICK);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

class item_quarn : public item {
 public:
  RT_OBJECT_TYPE(item_quarn, item, OBJ_ITEM_QUARN);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

}  // namespace hm
