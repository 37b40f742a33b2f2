/*
 * Gives platforms and fallen blocks their depth and picture, and answers whether either kind
 * covers a point through a collision lookup by type.
 */
#include "battle/battle_platform.h"

#include "battle/battle_board.h"
#include "core/named_sprite.h"
#include "runtime/collision/collision.h"

namespace hm {
namespace {

// The picture names run the other way from the flag: a sticky platform shows spr_platform.
NamedSprite g_sticky("spr_platform");
NamedSprite g_plain("spr_platform_sticky");
NamedSprite g_fallen("spr_battle_platform_tetris_fallen");

}  // namespace

void battle_platform::DeclareFields(rt::FieldList<battle_platform>& fields) {
  RT_FIELDS(fields, sticky);
}

void battle_platform::OnCreate() {
  depth = kPlatformDepth;
  // Matches the default `sticky` of false; if the flag is set after creation, the picture changes
  // only at the next step or ShowKind call.
  sprite_index = g_plain.id();
}

void battle_platform::OnStep() { ShowKind(); }

void battle_platform::ShowKind() { sprite_index = sticky ? g_sticky.id() : g_plain.id(); }

void battle_platform_tetris_fallen::OnCreate() {
  depth = kPlatformFallenDepth;
  sprite_index = g_fallen.id();
}

void battle_platform_tetris_fallen::OnDraw() { Battle_DrawSelfInBoard(*this); }

// Fallen blocks do not derive from `battle_platform`, so this misses them; a full footing test
// must also ask Battle_IsPlatformFallenAt.
bool Battle_IsPlatformAt(double x, double y) {
  return rt::Collision_Point(x, y, battle_platform::kType) != nullptr;
}

bool Battle_IsPlatformFallenAt(double x, double y) {
  return rt::Collision_Point(x, y, battle_platform_tetris_fallen::kType) != nullptr;
}

}  // namespace hm
