// What a typer drives outside its letters: its own face, linked faces and overworld
// characters, and the boss's pose. Faces, characters and the boss belong to other layers, so
// they are reached through the runtime by type and field names; while a type is not declared,
// the commands that need it do nothing.

#include <string>

#include "core/globals.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"
#include "text/object_ids.h"
#include "text/typer_internal.h"

namespace hm::typer {
namespace {

constexpr const char* kCharType = "char";
constexpr const char* kPlayerType = "char_player";
constexpr const char* kBossType = "battle_enemy_simple";
constexpr const char* kBossTypeVanilla = "battle_enemy_simple_1";

// Face table: entry 0 is the generic face object. Entry 1 (a joke picture that no string of
// the game selects) has no object type and is left out.
constexpr int kFaceTable[2] = {OBJ_FACE, rt::kNoType};

// Face offset from the typer, in unscaled pixels.
constexpr double kFaceOffsetX = -35;
constexpr double kFaceOffsetY = 25;

bool FieldEquals(const rt::Instance& inst, const char* field, double value) {
  double v = 0;
  return rt::Instance_GetField(inst, field, &v) && v == value;
}

// Calls fn on every instance of the type named `type_name` whose `field` equals `value`.
template <typename F>
void ForEachWithField(int type, const char* field, double value, F fn) {
  if (type == rt::kNoType) return;
  for (rt::Instance* inst : rt::Instances(type)) {
    if (FieldEquals(*inst, field, value)) fn(*inst);
  }
}

int CharType() { return rt::ObjectType_Find(kCharType); }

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
  rt::Instance* face = rt::Instance_CreateDepth(t.x + kFaceOffsetX * t._scale_x,
                                                t.y + kFaceOffsetY * t._scale_y, t.depth, type);
  if (!face) return;
  rt::Instance_SetField(*face, "gui", t._gui ? 1 : 0);
  face->image_xscale = t._scale_x;
  face->image_yscale = t._scale_y;
  t._face = face->id();
}

void SetFaceEmotion(text_typer& t, double emotion) {
  if (rt::Instance* own = rt::Instance_Find(t._face))
    rt::Instance_SetField(*own, "emotion", emotion);
  if (t._face_linked == -1 || !rt::ObjectType_Exists(OBJ_FACE)) return;
  ForEachWithField(OBJ_FACE, "face_id", t._face_linked,
                   [&](rt::Instance& face) { rt::Instance_SetField(face, "emotion", emotion); });
}

void SetCharDir(double id, double dir) {
  ForEachWithField(CharType(), "char_id", id,
                   [&](rt::Instance& c) { rt::Instance_SetField(c, "dir", dir); });
}

// A character's requested movement per direction is reached as the fields "move[0]",
// "move[90]", "move[180]" and "move[270]".
void SetCharMove(double id, double dir, double amount) {
  const std::string field = "move[" + std::to_string(ToInt(dir)) + "]";
  ForEachWithField(CharType(), "char_id", id,
                   [&](rt::Instance& c) { rt::Instance_SetField(c, field, amount); });
}

void SetPlayerMoveable(double value) {
  const int type = rt::ObjectType_Find(kPlayerType);
  if (type == rt::kNoType) return;
  for (rt::Instance* player : rt::Instances(type))
    rt::Instance_SetField(*player, "moveable", value);
}

void SetBossPose(const rt::Value& pose) {
  const int type = rt::ObjectType_Find(global::vanilla ? kBossTypeVanilla : kBossType);
  if (type == rt::kNoType) return;
  for (rt::Instance* boss : rt::Instances(type)) {
    rt::Instance_SetField(*boss, "murrikpose", rt::Value_ToNumber(pose));
  }
}

void UpdateTalking(text_typer& t) {
  const bool talking = t._sleep == 0 && !t._paused && !IsFinished(t);
  if (rt::Instance* own = rt::Instance_Find(t._face)) {
    rt::Instance_SetField(*own, "gui", t._gui ? 1 : 0);
    rt::Instance_SetField(*own, "talking", talking ? 1 : 0);
    own->depth = t.depth;
  }
  if (t._face_linked != -1 && rt::ObjectType_Exists(OBJ_FACE)) {
    ForEachWithField(OBJ_FACE, "face_id", t._face_linked, [&](rt::Instance& face) {
      rt::Instance_SetField(face, "talking", talking ? 1 : 0);
    });
  }
  if (t._char_linked != -1) {
    ForEachWithField(CharType(), "char_id", t._char_linked, [&](rt::Instance& c) {
      rt::Instance_SetField(c, "talking", talking ? 1 : 0);
    });
  }
}

}  // namespace hm::typer
