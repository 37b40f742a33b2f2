#pragma once
// A sprite the code names, for step and draw handlers: the name is looked up until a sprite
// of that name has been added, then never again. That is safe because a sprite keeps its
// number for the whole run once it has one: a language pack or a reload that adds a sprite of
// the same name replaces it under that number, and a deleted sprite keeps its number reserved
// (rt::Sprite_Add, rt::Sprite_Delete).
//
//   NamedSprite g_corner("spr_closed_captions_corner");   // at namespace scope
//   rt::Draw_Sprite(g_corner.id(), 0, x, y);              // in a draw handler

namespace hm {

class NamedSprite {
 public:
  explicit constexpr NamedSprite(const char* name) : name_(name) {}
  // The sprite's number, -1 while no sprite of that name was ever added; test it with
  // rt::Sprite_Exists, since a deleted sprite keeps its number.
  int id() const;

 private:
  const char* name_;
  mutable int id_ = -1;
};

}  // namespace hm
