#pragma once
// `char`: the base of every figure that stands in an overworld room (the player, signs, save
// points, the storage box). A character faces one of four directions (0 right, 90 up, 180
// left, 270 down), walks when frames of movement are requested in a direction, and stops at
// enabled walls (`block`). Its position is the bottom centre of its picture, and it is drawn
// over the characters standing higher up (depth -2000 - y).
//
// Movement: `move[d]` frames are requested toward d; each frame a moving direction takes over
// `dir` (unless `dir_locked`) and is walked in unit steps of 0.05 pixels, `move_speed[d]` x 20
// of them, stopping before the first step that would overlap an enabled wall. Directions are
// handled in the order 0, 90, 180, 270, so a diagonal ends facing up, left or down.
//
// Picture: standing, walking or talking, per direction, chosen again whenever the facing, the
// talking state or whether it walks in its facing direction changed; `res_override` leaves
// the picture to the owner. Talked to (user event 0), it turns to face the player unless
// `dir_locked`.
//
// The class is `character` because the type's name is a C++ keyword.

#include <array>

#include "overworld/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

// User event sent by the player character to the character in front of it.
constexpr int CHAR_EVENT_INTERACT = 0;
// The length of one movement step, in pixels; a speed of s pixels per frame is s x 20 steps.
constexpr double kCharUnitStep = 0.05;
constexpr double kCharDefaultSpeed = 2;
// Characters are drawn at this depth minus their y.
constexpr double kCharDepthBase = -2000;

// The four directions by index (0 right, 1 up, 2 left, 3 down).
constexpr std::array<int, 4> kCharDirections = {0, 90, 180, 270};
// The index of the direction nearest to `dir` (any angle, in degrees).
int Char_DirIndex(double dir);

// One way of showing a character, per direction index.
struct CharPictures {
  std::array<int, 4> sprite{-1, -1, -1, -1};
  std::array<double, 4> image{0, 0, 0, 0};                // the first frame
  std::array<double, 4> speed{0, 0, 0, 0};                // frames of picture per game frame
  std::array<bool, 4> flip_x{false, false, true, false};  // mirrored (facing left)
};

class character : public rt::Instance {
 public:
  RT_OBJECT_TYPE_NAMED(character, rt::Instance, OBJ_CHAR, "char");
  int char_id = -1;  // for triggers and typer commands; the player is 0
  double dir = 270;
  bool dir_locked = false;
  bool talking = false;
  // Per direction index (see kCharDirections).
  std::array<double, 4> move_speed{kCharDefaultSpeed, kCharDefaultSpeed, kCharDefaultSpeed,
                                   kCharDefaultSpeed};
  std::array<double, 4> move{0, 0, 0, 0};
  bool collision = true;
  CharPictures res_idle, res_move, res_talk;
  bool res_override = false;

  static void DeclareFields(rt::FieldList<character>& fields);

  // The picture set by the creator in sprite_index before this runs is the character's own;
  // without one it shows spr_default.
  void OnCreate() override;
  void OnStep() override;
  void OnEndStep() override;
  void OnUserEvent(int index) override;

  // Shows `sprite` in every set and direction (a figure with a single picture).
  void SetPicture(int sprite);

 private:
  void Walk();
  void RefreshPicture();
  bool WallAt(double x, double y) const;

  // What the picture was last chosen for; a direction of -1 forces the first choice.
  double _dir_previous = -1;
  bool _talking_previous = false;
  bool _moving_previous = false;
};

// The character port of the text layer: typer commands address characters by char_id.
void Char_SetDir(double char_id, double dir);
void Char_SetMove(double char_id, double dir, double amount);
void Char_SetTalking(double char_id, bool talking);

}  // namespace hm
