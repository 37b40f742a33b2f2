#pragma once
// `fader`: a colour laid over the whole 640 x 480 frame in screen space, at an opacity that
// Fader_Fade animates. The world makes one at start-up; it keeps its state across rooms.

#include "core/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr double kFaderDepth = -400;

class fader : public rt::Instance {
 public:
  RT_OBJECT_TYPE(fader, rt::Instance, OBJ_FADER);
  int color = 0;  // black; callers set it before fading to another colour
  double alpha = 0;

  static void DeclareFields(rt::FieldList<fader>& fields);

  void OnCreate() override;
  void OnDraw() override {}
  void OnDrawGui() override;
};

// Moves the fader's opacity linearly from `start` (-1: where it is now) to `target` over
// `time` frames after `delay` frames, replacing any fade still running. False when there is
// no fader.
bool Fader_Fade(double start, double target, double time, double delay = 0);

}  // namespace hm
