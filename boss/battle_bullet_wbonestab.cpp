#include "boss/battle_bullet_wbonestab.h"

#include <cmath>

#include "battle/battle_board.h"
#include "boss/boss_geometry.h"
#include "core/anim.h"
#include "runtime/audio/audio.h"
#include "runtime/data/random.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"

namespace hm {
namespace {

constexpr int kAlarmMakeBones = 0;
// Two bones per this many pixels of wall, 10 pixels apart.
constexpr double kPairWidth = 20;
constexpr double kBoneSpacing = 10;
constexpr double kFirstBoneOffset = 5;
// Each bone is this much longer than the reach; its pivot sits this far from its tip end, so
// the tip lies u_pos inside the wall when the anchor is height + 10 outside it.
constexpr double kBoneExtra = 100;
constexpr double kBonePivot = 90;
constexpr double kAnchorBeyondReach = 10;
constexpr double kHiddenReach = -10;
constexpr double kSlideFrames = 10;
// The warning box is inset by this much on every side.
constexpr double kWarnInset = 2;

// The board's distance from its centre to the wall in direction `dir`.
double WallDistance(const battle_board& board, double dir) {
  const BossVector v = Boss_LengthDir(1, dir);
  if (std::abs(v.x) >= std::abs(v.y)) return v.x > 0 ? board.right : board.left;
  return v.y < 0 ? board.up : board.down;
}

// The axis along a wall that `offset` follows: screen x for the floor and the ceiling,
// screen y for the side walls, so the bones and the warning box agree for every wall.
BossVector AlongWall(double dir) {
  const BossVector v = Boss_LengthDir(1, dir);
  return std::abs(v.x) >= std::abs(v.y) ? BossVector{0, 1} : BossVector{1, 0};
}

}  // namespace

void battle_bullet_wbonestab::DeclareFields(rt::FieldList<battle_bullet_wbonestab>& fields) {
  RT_FIELDS(fields, dir, height, width, offset, wait, stay, _angled, u_pos, _timer);
}

void battle_bullet_wbonestab::OnCreate() {
  Parent::OnCreate();
  depth = kBoneStabDepth;
  sound_warn_ = rt::Sound_Find("snd_bonewarn");
  sound_stab_ = rt::Sound_Find("snd_stab");
  // The creator sets the fields right after creation; the bones are made from them.
  alarm[kAlarmMakeBones] = 1;
}

void battle_bullet_wbonestab::OnAlarm(int index) {
  if (index != kAlarmMakeBones) return;
  const int pairs = static_cast<int>(std::ceil(width / kPairWidth));
  for (int i = 0; i < 2 * pairs; ++i) {
    const double r = rt::Random_RangeReal(dir + 180 - _angled, dir + 180 + _angled);
    bones.emplace_back(
        CreateBone(x, y, height + kBoneExtra, 0, 0, 90 - r, false, 0, image_blend, kBonePivot));
  }
  if (wait < 0) u_pos = height;
  PlaceBones();
}

void battle_bullet_wbonestab::OnStep() {
  const int t = _timer;
  if (t == 0 && wait >= 0) {
    if (sound_warn_ >= 0) rt::Audio_Play(sound_warn_, 0, false);
  } else if (t == wait) {
    if (sound_stab_ >= 0) rt::Audio_Play(sound_stab_, 0, false);
    Anim_Create(id(), "u_pos", TWEEN_LINEAR, EASE_IN, kHiddenReach, height - kHiddenReach,
                kSlideFrames);
  } else if (stay >= 0 && t == wait + kSlideFrames + stay) {
    Anim_Create(id(), "u_pos", TWEEN_LINEAR, EASE_IN, height, kHiddenReach - height, kSlideFrames);
  } else if (stay >= 0 && t >= wait + 2 * kSlideFrames + stay) {
    rt::Instance_Destroy(this);
    return;
  }
  PlaceBones();
  _timer += 1;
}

void battle_bullet_wbonestab::PlaceBones() {
  const battle_board* board = Battle_GetBoard();
  if (!board) return;
  const BossVector out =
      Boss_LengthDir(WallDistance(*board, dir) + height + kAnchorBeyondReach, dir);
  const BossVector along = AlongWall(dir);
  for (size_t i = 0; i < bones.size(); ++i) {
    bullet_bone* bone = bones[i].get();
    if (!bone) continue;
    const double k = static_cast<double>(i / 2);
    const double spread = kFirstBoneOffset + kBoneSpacing * k;
    const double shift = offset + (i % 2 == 0 ? spread : -spread);
    bone->length = height + kBoneExtra + u_pos;
    bone->x = board->x + out.x + along.x * shift;
    bone->y = board->y + out.y + along.y * shift;
  }
}

void battle_bullet_wbonestab::OnDraw() {
  if (_timer > wait) return;
  const battle_board* board = Battle_GetBoard();
  if (!board) return;
  // The box in wall coordinates: `a` along the wall, `b` from the wall into the board.
  const double a1 = offset - width / 2 + kWarnInset, a2 = offset + width / 2 - kWarnInset;
  const double b1 = kWarnInset, b2 = height - kWarnInset;
  const double wall = WallDistance(*board, dir);
  const BossVector in = Boss_LengthDir(-1, dir);  // unit vector into the board
  const BossVector along = AlongWall(dir);
  const BossVector to_wall = Boss_LengthDir(wall, dir);
  auto corner = [&](double a, double b) {
    return BossVector{board->x + to_wall.x + along.x * a + in.x * b,
                      board->y + to_wall.y + along.y * a + in.y * b};
  };
  const BossVector c1 = corner(a1, b1), c2 = corner(a2, b2);
  rt::Draw_SetColor(_timer % 4 < 2 ? rt::kColorRed : rt::kColorYellow);
  rt::Draw_SetAlpha(1);
  rt::Draw_Rectangle(c1.x, c1.y, c2.x, c2.y, true);
}

void battle_bullet_wbonestab::OnDestroy() {
  for (const auto& bone : bones) {
    if (bullet_bone* b = bone.get()) rt::Instance_Destroy(b);
  }
}

battle_bullet_wbonestab* BoneStab(double dir, double height, double width, double offset,
                                  double wait, double stay, double angled) {
  auto* stab = rt::Instance_Create<battle_bullet_wbonestab>(0, 0);
  if (!stab) return nullptr;
  stab->dir = dir;
  stab->height = height;
  stab->width = width;
  stab->offset = offset;
  stab->wait = wait;
  stab->stay = stay;
  stab->_angled = angled;
  return stab;
}

}  // namespace hm
