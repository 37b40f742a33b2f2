/*
 * Resolves a sprite name lazily, looking it up again while the stored number is negative.
 */
#include "core/named_sprite.h"

#include "runtime/graphics/sprite.h"

namespace hm {

int NamedSprite::id() const {
  if (id_ < 0) id_ = rt::Sprite_Find(name_);
  return id_;
}

}  // namespace hm
