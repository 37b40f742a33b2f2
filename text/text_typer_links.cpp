// What a typer drives outside its letters: its own face, linked faces, overworld characters
// and the boss's pose. Faces belong to this layer and are reached through their class;
// characters and the boss live in layers above, reached through text/character_port.h, and
// the commands that need them do nothing while the port is empty.

#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"
#include "text/character_port.h"
#include "text/face.h"
#include "text/object_ids.h"
#include "text/typer_internal.h"

namespace hm::typer {
namespace {

// Face table: entry 0 is the generic face object. Entry 1 (a joke picture that no string of
// the game selects) has no object type and is left out.
constexpr int kFaceTable[2] = {OBJ_FACE, rt::kNoType};

// Face offset from the typer, in unscaled pixels.
constexpr double kFaceOffsetX = -35;
constexpr double kFaceOffsetY = 25;

// Calls fn on every face whose face_id is `face_id`.
template <typename F>
void ForEachLinkedFace(int face_id, F fn) {
  if (face_id == -1 || !rt::ObjectType_Exists(OBJ_FACE)) return;
  for (rt::Instance* inst : rt::Instances(OBJ_FACE)) {
    face* f = rt::Instance_Cast<face>(inst);
    if (f && f->face_id == face_id) fn(*f);
  }
}

// A face's emotion is a whole number; the typer's argument is cut like any number stored in
// an int field, and held within the int's range.
int EmotionOf(double emotion) { return ToInt(emotion); }

}  // namespace

void DestroyFace(text_typer& t) {
  rt::Instance_Destroy(rt::Instance_Find(t._face));
  t._face = rt::kNoInstance;
}

void SetFace(text_typer& t, int index) {
  if (index == -1) {
    if (!rt::Instance_Find(t._face)) return;
    DestroyFace(t);
    t.x -= kTyperFaceShift * t._scale_x;
    FollowMovement(t);
    return;
  }
  const int type = kFaceTable[index];
  if (!rt::ObjectType_Exists(type)) return;
  if (rt::Instance_Find(t._face)) {
    DestroyFace(t);
  } else {
    t.x += kTyperFaceShift * t._scale_x;
    FollowMovement(t);
  }
  face* f = rt::Instance_Cast<face>(rt::Instance_CreateDepth(
      t.x + kFaceOffsetX * t._scale_x, t.y + kFaceOffsetY * t._scale_y, t.depth, type));
  if (!f) return;
  f->gui = t._gui;
  f->image_xscale = t._scale_x;
  f->image_yscale = t._scale_y;
  t._face = f->id();
}

void SetFaceEmotion(text_typer& t, double emotion) {
  if (face* own = rt::Instance_Find<face>(t._face)) own->emotion = EmotionOf(emotion);
  ForEachLinkedFace(t._face_linked, [&](face& f) { f.emotion = EmotionOf(emotion); });
}

void SetCharDir(double id, double dir) {
  if (auto set_dir = CharacterPort_Get().set_dir) set_dir(id, dir);
}

// Only the four directions a character walks in; a direction with a fraction counts as its
// whole part.
void SetCharMove(double id, double dir, double amount) {
  const int whole = ToInt(dir);
  if (whole != 0 && whole != 90 && whole != 180 && whole != 270) return;
  if (auto set_move = CharacterPort_Get().set_move) set_move(id, whole, amount);
}

void SetPlayerMoveable(double value) {
  if (auto set_moveable = CharacterPort_Get().set_player_moveable) set_moveable(value);
}

void SetBossPose(const rt::Value& pose) { BossPosePort_SetPose(rt::Value_ToNumber(pose)); }

// Every end step: the typer's own face, the faces linked by id and the linked characters talk
// while it types.
void UpdateTalking(text_typer& t) {
  const bool talking = t._sleep == 0 && !t._paused && !IsFinished(t);
  if (face* own = rt::Instance_Find<face>(t._face)) {
    own->gui = t._gui;
    own->talking = talking;
    own->depth = t.depth;
  }
  ForEachLinkedFace(t._face_linked, [&](face& f) { f.talking = talking; });
  if (t._char_linked != -1) {
    if (auto set_talking = CharacterPort_Get().set_talking) set_talking(t._char_linked, talking);
  }
}

}  // namespace hm::typer
