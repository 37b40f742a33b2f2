/*
 * Moves the four-direction figures of the overworld and picks their pictures. Requests for frames
 * of walking arrive in `move`; OnStep spends them in Walk, then RefreshPicture chooses from what
 * is left, so those two must keep their order. The end-step event derives depth from the y the
 * walk left behind. A derived OnCreate adjusts the picture sets and flags after calling the base
 * version, which resets them.
 */
#include "overworld/char.h"

#include <algorithm>
#include <cmath>

#include "battle/block.h"
#include "core/named_sprite.h"
#include "overworld/char_player.h"
#include "runtime/collision/shape.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

NamedSprite g_default("spr_default");

// The unit step toward each direction index.
constexpr std::array<double, 4> kStepX = {kCharUnitStep, 0, -kCharUnitStep, 0};
constexpr std::array<double, 4> kStepY = {0, -kCharUnitStep, 0, kCharUnitStep};

// A speed a tween or a placed figure sets beyond this walks this fast (and one that is not a
// positive number stands), so a frame never takes an unbounded number of steps.
constexpr double kMaxSpeed = 1000;

constexpr double kWalkImageSpeed = 1.0 / 3;
constexpr double kTalkImageSpeed = 0.5;

// The index is a template argument, so each array slot gets its own plain function to register.
template <size_t K>
double GetMove(const rt::Instance& i) {
  return static_cast<const character&>(i).move[K];
}
template <size_t K>
void SetMove(rt::Instance& i, double v) {
  static_cast<character&>(i).move[K] = v;
}
template <size_t K>
double GetMoveSpeed(const rt::Instance& i) {
  return static_cast<const character&>(i).move_speed[K];
}
template <size_t K>
void SetMoveSpeed(rt::Instance& i, double v) {
  static_cast<character&>(i).move_speed[K] = v;
}

// Field names carry degrees, not the index: K = 1 registers `move[90]` and `move_speed[90]`.
template <size_t K>
void AddDirectionFields(rt::FieldList<character>& fields) {
  const std::string d = std::to_string(kCharDirections[K]);
  fields.AddProperty("move[" + d + "]", &GetMove<K>, &SetMove<K>);
  fields.AddProperty("move_speed[" + d + "]", &GetMoveSpeed<K>, &SetMoveSpeed<K>);
}

// The characters a typer command addresses.
template <typename F>
void ForEachWithId(double char_id, F fn) {
  for (rt::Instance* inst : rt::Instances(character::kType)) {
    auto* c = static_cast<character*>(inst);
    if (c->char_id == char_id) fn(*c);
  }
}

}  // namespace

// Halves round away from zero, so 135 / 90 = 1.5 gives 2 (left). 350 rounds to 4 and wraps to 0;
// -90 gives -1 and becomes 3. Infinity or NaN counts as down.
int Char_DirIndex(double dir) {
  if (!std::isfinite(dir)) return 3;
  const double turns = std::round(std::fmod(dir, 360) / 90);
  const int index = static_cast<int>(turns) % 4;
  return index < 0 ? index + 4 : index;
}

void character::DeclareFields(rt::FieldList<character>& fields) {
  RT_FIELDS(fields, char_id, dir, dir_locked, talking, collision, res_override);
  AddDirectionFields<0>(fields);
  AddDirectionFields<1>(fields);
  AddDirectionFields<2>(fields);
  AddDirectionFields<3>(fields);
}

void character::OnCreate() {
  char_id = -1;
  dir = 270;
  dir_locked = false;
  talking = false;
  move_speed.fill(kCharDefaultSpeed);
  move.fill(0);
  collision = true;
  if (sprite_index < 0) sprite_index = g_default.id();
  SetPicture(sprite_index);
  res_idle.image.fill(0);
  res_move.image.fill(1);
  res_talk.image.fill(1);
  res_idle.speed.fill(0);
  res_move.speed.fill(kWalkImageSpeed);
  res_talk.speed.fill(kTalkImageSpeed);
  res_override = false;
}

void character::SetPicture(int sprite) {
  res_idle.sprite.fill(sprite);
  res_move.sprite.fill(sprite);
  res_talk.sprite.fill(sprite);
}

void character::OnStep() {
  Walk();
  RefreshPicture();
}

bool character::WallAt(double at_x, double at_y) const {
  rt::Shape mine;
  if (!rt::Shape_OfInstanceAt(*this, at_x, at_y, &mine)) return false;
  for (rt::Instance* inst : rt::Instances(block::kType)) {
    if (!static_cast<const block*>(inst)->block_enabled) continue;
    rt::Shape wall;
    if (rt::Shape_OfInstance(*inst, &wall) && mine.Overlaps(wall)) return true;
  }
  return false;
}

void character::Walk() {
  for (size_t k = 0; k < kCharDirections.size(); ++k) {
    if (!(move[k] > 0)) continue;
    if (!dir_locked) dir = kCharDirections[k];
    const double speed = move_speed[k] > 0 ? std::min(move_speed[k], kMaxSpeed) : 0;
    // Speed 2 gives 40 steps, the cap 20000. Rounding absorbs the error of dividing by 0.05, which
    // has no exact binary form.
    const long steps = std::lround(speed / kCharUnitStep);
    for (long i = 0; i < steps; ++i) {
      const double nx = x + kStepX[k];
      const double ny = y + kStepY[k];
      // Ends this direction only: steps already taken stay, and a second direction is still
      // walked, so a diagonal slides along a wall.
      if (collision && WallAt(nx, ny)) break;
      x = nx;
      y = ny;
    }
    // A frame is spent even when a wall or zero speed prevented any movement.
    move[k] -= 1;
  }
}

void character::RefreshPicture() {
  const int facing = Char_DirIndex(dir);
  const bool moving = move[static_cast<size_t>(facing)] > 0;
  const bool changed =
      dir != _dir_previous || talking != _talking_previous || moving != _moving_previous;
  // Choosing only on a change lets the animation run on; assigning image_index each frame would
  // hold it at its first frame.
  if (!res_override && changed) {
    bool any_moving = false;
    for (double m : move) any_moving = any_moving || m > 0;
    const CharPictures& set = any_moving ? res_move : talking ? res_talk : res_idle;
    const size_t f = static_cast<size_t>(facing);
    sprite_index = set.sprite[f];
    image_index = set.image[f];
    image_speed = set.speed[f];
    // Taking the absolute value first keeps a repeated choice from flipping the picture back, and
    // preserves the scale's size.
    image_xscale = set.flip_x[f] ? -std::abs(image_xscale) : std::abs(image_xscale);
  }
  // Updated under `res_override` too, so clearing it leaves the owner's picture until the next
  // change.
  _dir_previous = dir;
  _talking_previous = talking;
  _moving_previous = moving;
}

void character::OnEndStep() { depth = kCharDepthBase - y; }

void character::OnUserEvent(int index) {
  if (index != CHAR_EVENT_INTERACT || dir_locked) return;
  const character* player = rt::Instance_EventOther<character>();
  if (!player) player = Char_Player();
  if (player) dir = std::fmod(player->dir + 180, 360);
}

void Char_SetDir(double char_id, double dir) {
  ForEachWithId(char_id, [dir](character& c) { c.dir = dir; });
}

// Replaces the frames still pending in that direction instead of adding to them.
void Char_SetMove(double char_id, double dir, double amount) {
  const size_t k = static_cast<size_t>(Char_DirIndex(dir));
  ForEachWithId(char_id, [k, amount](character& c) { c.move[k] = amount; });
}

void Char_SetTalking(double char_id, bool talking) {
  ForEachWithId(char_id, [talking](character& c) { c.talking = talking; });
}

}  // namespace hm
