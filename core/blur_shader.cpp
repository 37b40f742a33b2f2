#include "core/blur_shader.h"

#include <cmath>

#include "core/anim.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/shader.h"
#include "runtime/graphics/surface.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

constexpr int kAlarmStartFade = 0;
constexpr int kAlarmRemove = 1;

}  // namespace

void blur_shader::DeclareFields(rt::FieldList<blur_shader>& fields) {
  RT_FIELDS(fields, var_blur_amount, duration, resolution_x, resolution_y);
}

void blur_shader::OnCreate() {
  depth = kBlurShaderDepth;
  shader_horizontal = rt::Shader_Find("shd_gaussian_horizontal");
  shader_vertical = rt::Shader_Find("shd_gaussian_vertical");
  // The creator sets the strength and the duration right after creation; they are read then.
  alarm[kAlarmStartFade] = 1;
}

void blur_shader::OnAlarm(int index) {
  if (index == kAlarmStartFade) {
    Anim_Create(id(), "var_blur_amount", TWEEN_CIRC, EASE_INOUT, var_blur_amount, -var_blur_amount,
                duration);
    if (duration >= 1) {
      // Gone once the fade has written its last value.
      alarm[kAlarmRemove] = static_cast<int>(std::ceil(duration));
    } else {
      rt::Instance_Destroy(this);
    }
  } else if (index == kAlarmRemove) {
    rt::Instance_Destroy(this);
  }
}

void blur_shader::Pass(int shader, int surface) {
  rt::Shader_Set(shader);
  rt::Shader_SetUniform(shader, "resolution", resolution_x, resolution_y);
  rt::Shader_SetUniform(shader, "blur_amount", var_blur_amount);
  rt::Draw_SurfaceExt(surface, 0, 0, 1, 1, 0, rt::kColorWhite, 1);
  rt::Shader_Reset();
}

// The horizontal pass goes back into the game frame, the vertical one onto the screen over
// everything drawn so far. The first pass reads a copy of the frame, since a surface cannot
// be drawn into itself.
void blur_shader::OnDrawGui() {
  final_surface = rt::Surface_GetGameFrame();
  if (final_surface < 0) return;
  // Surfaces go when the graphics device resets; the copy is simply made again.
  if (!rt::Surface_Exists(surf)) surf = rt::Surface_Create(rt::kFrameWidth, rt::kFrameHeight);
  if (!rt::Surface_SetTarget(surf)) return;
  rt::Surface_Clear(rt::kColorBlack, 0);
  rt::Draw_SurfaceExt(final_surface, 0, 0, 1, 1, 0, rt::kColorWhite, 1);
  rt::Surface_ResetTarget();
  if (rt::Surface_SetTarget(final_surface)) {
    Pass(shader_horizontal, surf);
    rt::Surface_ResetTarget();
  }
  Pass(shader_vertical, final_surface);
}

void blur_shader::OnCleanUp() {
  if (rt::Surface_Exists(surf)) rt::Surface_Free(surf);
  surf = -1;
}

}  // namespace hm
