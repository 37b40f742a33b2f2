#pragma once
// `phone_zundra`: Zundra's number. A call rings (snd_phone_call) and tells, over three pages,
// the dialling, the wait and that nobody answers; the name and the text come from the pack.

#include "player/phone.h"

namespace hm {

class phone_zundra : public phone {
 public:
  RT_OBJECT_TYPE(phone_zundra, phone, OBJ_PHONE_ZUNDRA);
  void OnCreate() override;
  void OnUserEvent(int index) override;
};

}  // namespace hm
