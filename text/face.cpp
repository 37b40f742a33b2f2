#include "text/face.h"

#include <cstddef>

#include "runtime/graphics/draw.h"
#include "runtime/graphics/sprite.h"

namespace hm {

void face::DeclareFields(rt::FieldList<face>& fields) {
  RT_FIELDS(fields, face_id, emotion, gui, talking, _emotion_previous, _talking_previous);
}

void face::OnCreate() {
  image_xscale = kFaceScale;
  image_yscale = kFaceScale;
  // Nothing shows until the first end step picks the animation of the current state.
  sprite_index = -1;
  image_speed = 0;
}

void face::OnEndStep() {
  if (emotion != _emotion_previous || talking != _talking_previous) ApplyState();
}

// Applied only on a change, so a running animation is not restarted every frame.
void face::ApplyState() {
  const std::vector<int>& sprites = talking ? talk_sprite : idle_sprite;
  const std::vector<double>& images = talking ? talk_image : idle_image;
  const std::vector<double>& speeds = talking ? talk_speed : idle_speed;
  const auto i = static_cast<std::size_t>(emotion);
  if (emotion >= 0 && i < sprites.size() && i < images.size() && i < speeds.size()) {
    sprite_index = sprites[i];
    image_index = images[i];
    image_speed = speeds[i];
  } else {
    // An emotion the face has no picture for shows the stand-by sprite, still.
    sprite_index = rt::Sprite_GetDefault();
    image_index = 0;
    image_speed = 0;
  }
  _emotion_previous = emotion;
  _talking_previous = talking;
}

void face::OnDraw() {
  if (!gui) DrawPortrait();
}

void face::OnDrawGui() {
  if (gui) DrawPortrait();
}

void face::DrawPortrait() const {
  if (!rt::Sprite_Exists(sprite_index)) return;
  rt::Draw_SpriteExt(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                     image_blend, image_alpha);
}

}  // namespace hm
