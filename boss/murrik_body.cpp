#include "boss/murrik_body.h"

#include "boss/battle_enemy_simple.h"
#include "boss/boss_variant.h"

namespace hm {
namespace {

// The drop slides down its two pictures slowly enough to be seen on drawn frames only.
constexpr double kSweatImageSpeed = 0.1;

void TakePicture(rt::Instance& part, const NamedSprite& sprite) {
  part.sprite_index = sprite.id();
  // A new picture starts from its first image, whatever image was showing before.
  part.image_index = 0;
}

// Writes y only for a variant that holds it; otherwise a y set elsewhere stays. The picture is
// left alone, so a pose change lasts.
void FollowBoss(rt::Instance& head, const BossVariant& v) {
  const battle_enemy_simple* boss = BossEnemy_Find();
  // With no boss the head stays at its last place.
  if (!boss) return;
  head.x = boss->x;
  if (v.head_holds_y) head.y = v.head_y;
}

void StartSweat(rt::Instance& drop, const NamedSprite& sprite) {
  TakePicture(drop, sprite);
  drop.image_speed = kSweatImageSpeed;
}

// In the end step, after every step: the turn that walks the boss off steps after the drop,
// which would otherwise trail him by a frame.
void SweatWithBoss(rt::Instance& drop) {
  const battle_enemy_simple* boss = BossEnemy_Find();
  if (!boss) return;
  drop.x = boss->x;
  // A y set elsewhere lasts only until the drop's next step.
  drop.y = boss->y;
}

}  // namespace

void murrikp2_torso::OnCreate() { TakePicture(*this, BossVariant_Newer().torso_sprite); }
void murrikp2_head::OnCreate() { TakePicture(*this, BossVariant_Newer().heads[0]); }
void murrikp2_head::OnStep() { FollowBoss(*this, BossVariant_Newer()); }
void murrikp2_legs::OnCreate() { TakePicture(*this, BossVariant_Newer().legs_sprite); }

void murrikp2_torso_1::OnCreate() { TakePicture(*this, BossVariant_Vanilla().torso_sprite); }
void murrikp2_head_1::OnCreate() { TakePicture(*this, BossVariant_Vanilla().heads[0]); }
void murrikp2_head_1::OnStep() { FollowBoss(*this, BossVariant_Vanilla()); }
void murrikp2_legs_1::OnCreate() { TakePicture(*this, BossVariant_Vanilla().legs_sprite); }

void sweating::OnCreate() { StartSweat(*this, BossVariant_Newer().sweat_sprite); }
void sweating::OnEndStep() { SweatWithBoss(*this); }
void sweating_1::OnCreate() { StartSweat(*this, BossVariant_Vanilla().sweat_sprite); }
void sweating_1::OnEndStep() { SweatWithBoss(*this); }

void MurrikBody_Declare() {
  rt::ObjectType_DeclareOnce<murrikp2_torso>();
  rt::ObjectType_DeclareOnce<murrikp2_head>();
  rt::ObjectType_DeclareOnce<murrikp2_legs>();
  rt::ObjectType_DeclareOnce<murrikp2_torso_1>();
  rt::ObjectType_DeclareOnce<murrikp2_head_1>();
  rt::ObjectType_DeclareOnce<murrikp2_legs_1>();
  rt::ObjectType_DeclareOnce<sweating>();
  rt::ObjectType_DeclareOnce<sweating_1>();
}

}  // namespace hm
