#include "core/bg.h"

#include "core/globals.h"
#include "core/named_sprite.h"
#include "runtime/graphics/sprite.h"

namespace hm {
namespace {

NamedSprite g_picture_battle("bg_battle");
NamedSprite g_picture_vanilla("spr_nothing");

// A picture missing from the assets shows as the stand-by one rather than as nothing.
int SpriteOrDefault(const NamedSprite& picture) {
  const int sprite = picture.id();
  return rt::Sprite_Exists(sprite) ? sprite : rt::Sprite_GetDefault();
}

}  // namespace

void bg::OnCreate() {
  x = 0;
  y = 0;
  ChoosePicture();
}

// Every step, so switching the vanilla mode shows at once.
void bg::OnStep() { ChoosePicture(); }

void bg::ChoosePicture() {
  sprite_index = SpriteOrDefault(global::vanilla ? g_picture_vanilla : g_picture_battle);
}

}  // namespace hm
