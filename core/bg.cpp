#include "core/bg.h"

#include "core/globals.h"
#include "runtime/graphics/sprite.h"

namespace hm {
namespace {

// A picture missing from the assets shows as the stand-by one rather than as nothing.
int SpriteOrDefault(const char* name) {
  const int sprite = rt::Sprite_Find(name);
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
  sprite_index = SpriteOrDefault(global::vanilla ? "spr_nothing" : "bg_battle");
}

}  // namespace hm
