#pragma once
// `text_single`: one letter (or one sprite) of a typer, drawn with a four-corner colour
// gradient, an optional shadow copy and outline, opacity layers and an optional shake. The
// typer copies its settings in when it places the letter; a letter created by other means
// starts with the stand-alone defaults below.

#include <array>
#include <string>

#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"
#include "text/object_ids.h"

namespace hm {

// Letter effects.
constexpr int kLetterEffectNone = -1;
constexpr int kLetterEffectShake = 0;

class text_single : public rt::Instance {
 public:
  RT_OBJECT_TYPE(text_single, rt::Instance, OBJ_TEXT_SINGLE);
  std::string text;  // one UTF-8 character, or empty for a sprite letter
  int sprite = -1;
  int sprite_image = 0;
  int font = -1;
  double scale_x = 1, scale_y = 1;
  double angle = 0;
  bool shadow = false;
  bool outline = false;
  // Corners: top-left, top-right, bottom-left, bottom-right.
  std::array<int, 4> color_text{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  std::array<int, 4> color_shadow{0x572929, 0x572929, 0x7D0303, 0x7D0303};
  std::array<int, 4> color_outline{0x6E6E6E, 0x6E6E6E, 0x6E6E6E, 0x6E6E6E};
  double shadow_x = 1, shadow_y = 1;
  double alpha = 1, alpha_text = 1, alpha_shadow = 1, alpha_outline = 1;
  int effect = kLetterEffectShake;
  bool gui = true;
  double _offset_x = 0, _offset_y = 0;
  bool _effect_shook = false;

  static void DeclareFields(rt::FieldList<text_single>& fields);

  void OnPreDraw() override;
  void OnDraw() override;
  void OnDrawGui() override;

 private:
  void DrawLetter() const;
};

}  // namespace hm
