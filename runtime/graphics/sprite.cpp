#include "runtime/graphics/sprite.h"

#include "runtime/base/registry.h"

namespace rt {
namespace {

Registry<Sprite>& Sprites() {
  static Registry<Sprite> sprites;
  return sprites;
}

}  // namespace

int Sprite_Add(std::string_view name, Sprite sprite) {
  sprite.name = std::string(name);
  return Sprites().Add(name, std::make_unique<Sprite>(std::move(sprite)));
}

int Sprite_Find(std::string_view name) { return Sprites().Find(name); }

const Sprite* Sprite_Get(int id) { return Sprites().Get(id); }

bool Sprite_Exists(int id) { return Sprites().Valid(id); }

const std::string& Sprite_GetName(int id) { return Sprites().Name(id); }

int Sprite_Count() { return Sprites().Count(); }

Sprite Sprite_MakeBox(std::string_view name, int w, int h, int frames) {
  Sprite s;
  s.name = std::string(name);
  s.width = w;
  s.height = h;
  s.frame_count = frames;
  s.bbox_right = w - 1;
  s.bbox_bottom = h - 1;
  return s;
}

}  // namespace rt
