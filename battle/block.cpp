/*
 * Gives blocks their image and answers point tests by scanning the block instances until an
 * enabled one covers the point.
 */
#include "battle/block.h"

#include "core/named_sprite.h"
#include "runtime/collision/collision.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

NamedSprite g_pixel("spr_pixel");

}  // namespace

void block::DeclareFields(rt::FieldList<block>& fields) { RT_FIELDS(fields, block_enabled); }

void block::OnCreate() { sprite_index = g_pixel.id(); }

bool Block_IsAt(double x, double y) {
  for (rt::Instance* inst : rt::Instances(block::kType)) {
    // The flag is tested first, so disabled blocks skip the shape test.
    if (static_cast<const block*>(inst)->block_enabled && rt::Collision_PointIn(*inst, x, y)) {
      return true;
    }
  }
  return false;
}

}  // namespace hm
