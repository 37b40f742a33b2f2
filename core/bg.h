#pragma once
// `bg`: the battle background picture, drawn at the room's top-left. The vanilla presentation
// has none.

#include "core/object_ids.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

class bg : public rt::Instance {
 public:
  RT_OBJECT_TYPE(bg, rt::Instance, OBJ_BG);
  void OnCreate() override;
  void OnStep() override;

 private:
  void ChoosePicture();
};

}  // namespace hm
