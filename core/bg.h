#pragma once
// `bg`: the battle background picture, drawn at the room's top-left. The vanilla presentation
// has none.

#include "runtime/objects/instance.h"

namespace hm {

class bg : public rt::Instance {
 public:
  void OnCreate() override;
  void OnStep() override;

 private:
  void ChoosePicture();
};

}  // namespace hm
