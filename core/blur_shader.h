#pragma once
// `blur_shader`: blurs the whole frame, screen-space drawing made before it included, and lets
// the blur fade out. Whoever creates it may set `var_blur_amount` and `duration` in the same
// frame; on the next frame the strength starts fading to 0 over `duration` frames, and the
// effect removes itself when the fade is over.

#include "core/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr double kBlurShaderDepth = -10000;

class blur_shader : public rt::Instance {
 public:
  RT_OBJECT_TYPE(blur_shader, rt::Instance, OBJ_BLUR_SHADER);
  double var_blur_amount = 2;  // distance between the kernel's taps, in frame pixels
  double duration = 30;        // frames of the fade
  double resolution_x = 640, resolution_y = 480;
  int shader_horizontal = -1, shader_vertical = -1;
  int surf = -1;           // scratch copy of the frame for the first pass
  int final_surface = -1;  // the game frame

  static void DeclareFields(rt::FieldList<blur_shader>& fields);

  void OnCreate() override;
  void OnAlarm(int index) override;
  void OnDraw() override {}
  void OnDrawGui() override;
  void OnCleanUp() override;

 private:
  void Pass(int shader, int surface);
};

}  // namespace hm
