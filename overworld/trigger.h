#pragma once
// `trigger`: an area that notices a character. The first time a character it listens to
// (`user_char`, or any character for -1) overlaps it, it runs its enter routine (user event
// 0); the first time none overlaps after that, its leave routine (user event 1). Each runs
// once in the trigger's life. Types deriving from it run this handler first, then their own.
//
// The area is the one-pixel `spr_pixel` scaled: set image_xscale and image_yscale to its
// width and height, with (x, y) its top-left corner. It draws nothing.

#include "overworld/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr int TRIGGER_EVENT_ENTER = 0;
constexpr int TRIGGER_EVENT_LEAVE = 1;

class trigger : public rt::Instance {
 public:
  RT_OBJECT_TYPE(trigger, rt::Instance, OBJ_TRIGGER);
  int user_char = -1;
  bool _triggered = false;
  bool _collided_previous = false;

  static void DeclareFields(rt::FieldList<trigger>& fields);
  void OnCreate() override;
  void OnStep() override;
  void OnUserEvent(int index) override;
  void OnDraw() override {}

 private:
  bool Touched() const;
};

}  // namespace hm
