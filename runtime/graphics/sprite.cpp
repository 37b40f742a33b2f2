/*
 * Keeps the sprites in one registry and serves them by name or number. Access goes through
 * Sprites(), which on first use builds the registry with the stand-by sprite already in it. Adding
 * and deleting raise the sprite stamp so that caches notice, and pixel questions are passed to the
 * sprite's backend pixels when it has them.
 */
#include "runtime/graphics/sprite.h"

#include "runtime/base/registry.h"
#include "runtime/graphics/sdl/sprite_pixels.h"

namespace rt {
namespace {

Sprite MakeStandby() {
  Sprite s = Sprite_MakeBox(kSpriteDefaultName, 16, 16);
  s.pixels = sdl::MakeStandbyPixels();
  return s;
}

Registry<Sprite>& Sprites() {
  // The stand-by sprite is the first one, so it exists before anything can ask for it.
  static Registry<Sprite>* sprites = [] {
    // Never deleted, so the sprites stay usable while static objects are destroyed at exit.
    auto* r = new Registry<Sprite>();
    r->Add(kSpriteDefaultName, std::make_unique<Sprite>(MakeStandby()));
    return r;
  }();
  return *sprites;
}

}  // namespace

int Sprite_Add(std::string_view name, Sprite sprite) {
  sprite.name = std::string(name);
  ++sprite_stamp::value;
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
  // The box is inclusive: a width of 16 ends at 15.
  s.bbox_right = w - 1;
  s.bbox_bottom = h - 1;
  return s;
}

void Sprite_Delete(int id) {
  // The stand-by sprite is what failed loads fall back to; it cannot go.
  if (id == Sprite_GetDefault()) return;
  ++sprite_stamp::value;
  Sprites().Remove(id);
}

int Sprite_GetDefault() { return Sprites().Find(kSpriteDefaultName); }

bool Sprite_IsPixelOpaque(int id, double frame, int x, int y) {
  const Sprite* s = Sprite_Get(id);
  if (!s || !s->pixels) return false;
  // The frame is wrapped before the lookup, and any alpha above 0 counts as opaque.
  return s->pixels->Alpha(sdl::WrapFrame(frame, s->pixels->frames), x, y) > 0;
}

void Sprite_FlushTexture(int id) {
  const Sprite* s = Sprite_Get(id);
  if (s && s->pixels) s->pixels->FlushTexture();
}

}  // namespace rt
