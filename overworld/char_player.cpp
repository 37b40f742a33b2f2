#include "overworld/char_player.h"

#include "core/camera.h"
#include "core/flag.h"
#include "core/input.h"
#include "core/named_sprite.h"
#include "core/object_ids.h"
#include "frontend/menu_language.h"
#include "overworld/field_screen_port.h"
#include "overworld/hint_landmark.h"
#include "runtime/collision/collision.h"
#include "runtime/graphics/sprite.h"
#include "runtime/objects/instances.h"
#include "text/object_ids.h"

namespace hm {
namespace {

NamedSprite g_up("spr_player_up");
NamedSprite g_down("spr_player_down");
NamedSprite g_right("spr_player_right");

// The overworld is shown at double size.
constexpr double kFieldZoom = 2;
// One more frame of walking is requested than the one walked now.
constexpr double kWalkFrames = 2;
constexpr int kUp = 1, kDown = 3, kLeft = 2, kRight = 0;

// Where the player looks for someone to talk to, relative to its position and picture.
// Facing up or down the area is the picture's width less 4 pixels each side; facing left or
// right it reaches 15 pixels past the picture's edge on that side.
constexpr double kFrontInset = 4;
constexpr double kUpNear = 5, kUpFar = 5;
constexpr double kDownTop = 20, kDownBelow = 15;
constexpr double kSideTop = 19, kSideReach = 15;

}  // namespace

void char_player::DeclareFields(rt::FieldList<char_player>& fields) {
  RT_FIELDS(fields, moveable, _moveable_dialog, _moveable_menu, _moveable_save, _moveable_warp,
            _moveable_encounter, _moveable_box);
}

void char_player::OnCreate() {
  // The field's texts and the dialog box's fonts come from the language pack.
  Menu_LoadLanguageIfMissing();
  sprite_index = g_down.id();
  character::OnCreate();
  char_id = 0;
  const std::array<int, 4> pictures = {g_right.id(), g_up.id(), g_right.id(), g_down.id()};
  res_idle.sprite = pictures;
  res_move.sprite = pictures;
  res_talk.sprite = pictures;
  moveable = true;
  _moveable_dialog = _moveable_menu = _moveable_save = true;
  _moveable_warp = _moveable_encounter = _moveable_box = true;
}

bool char_player::CanMove() const {
  return moveable && _moveable_dialog && _moveable_menu && _moveable_save && _moveable_warp &&
         _moveable_encounter && _moveable_box;
}

bool& char_player::Lock(PlayerLock lock) {
  switch (lock) {
    case PlayerLock::kDialog:
      return _moveable_dialog;
    case PlayerLock::kMenu:
      return _moveable_menu;
    case PlayerLock::kSave:
      return _moveable_save;
    case PlayerLock::kWarp:
      return _moveable_warp;
    case PlayerLock::kEncounter:
      return _moveable_encounter;
    case PlayerLock::kBox:
      break;
  }
  return _moveable_box;
}

void char_player::OnStep() {
  const bool can_move = CanMove();
  if (can_move) {
    ReadDirections();
    if (Input_IsPressed(INPUT_CONFIRM)) Interact();
    if (!rt::Instance_Exists(OBJ_UI_DIALOG) && Input_IsPressed(INPUT_MENU)) {
      if (auto open = FieldScreenPort_Get().open_menu) open();
    }
  }
  character::OnStep();
}

void char_player::ReadDirections() {
  if (Input_IsHeld(INPUT_UP)) {
    move[kUp] = kWalkFrames;
  } else if (Input_IsHeld(INPUT_DOWN)) {
    move[kDown] = kWalkFrames;
  }
  if (Input_IsHeld(INPUT_LEFT)) {
    move[kLeft] = kWalkFrames;
  } else if (Input_IsHeld(INPUT_RIGHT)) {
    move[kRight] = kWalkFrames;
  }
}

void char_player::Interact() {
  const rt::Sprite* sprite = rt::Sprite_Get(sprite_index);
  // Negative while the picture is mirrored.
  const double w = sprite ? sprite->width * image_xscale : 0;
  const double h = sprite ? sprite->height * image_yscale : 0;
  double x1, y1, x2, y2;
  switch (Char_DirIndex(dir)) {
    case kUp:
      x1 = x - w / 2 + kFrontInset, y1 = y - kUpNear;
      x2 = x + w / 2 - kFrontInset, y2 = y - h + kUpFar;
      break;
    case kDown:
      x1 = x - w / 2 + kFrontInset, y1 = y - h + kDownTop;
      x2 = x + w / 2 - kFrontInset, y2 = y + kDownBelow;
      break;
    case kLeft:
      x1 = x, y1 = y - h + kSideTop;
      x2 = x + w / 2 - kSideReach, y2 = y;
      break;
    default:
      x1 = x, y1 = y - h + kSideTop;
      x2 = x + w / 2 + kSideReach, y2 = y;
      break;
  }
  if (rt::Instance* other = rt::Collision_Rectangle(x1, y1, x2, y2, character::kType, this)) {
    rt::Instance_UserEvent(other, CHAR_EVENT_INTERACT, this);
  }
}

void char_player::OnRoomStart() {
  if (auto* cam = static_cast<camera*>(rt::Instance_First(OBJ_CAMERA))) {
    cam->scale_x = kFieldZoom;
    cam->scale_y = kFieldZoom;
    cam->target = id();
  }
  PlaceAfterWarp();
}

void char_player::PlaceAfterWarp() {
  const double landmark = Flag_GetNumber(FLAG_TEMP, TEMP_WARP_LANDMARK, -1);
  const double facing = Flag_GetNumber(FLAG_TEMP, TEMP_WARP_DIR, -1);
  if (landmark != -1) {
    // When several landmarks carry the number, the last one wins.
    const hint_landmark* found = nullptr;
    for (rt::Instance* inst : rt::Instances(hint_landmark::kType)) {
      const auto* mark = static_cast<const hint_landmark*>(inst);
      if (mark->landmark_id == landmark) found = mark;
    }
    if (found) {
      x = found->x;
      y = found->y;
    }
  }
  if (facing != -1) dir = facing;
  Flag_Set(FLAG_TEMP, TEMP_WARP_LANDMARK, -1);
  Flag_Set(FLAG_TEMP, TEMP_WARP_DIR, -1);
}

char_player* Char_Player() {
  return rt::Instance_Cast<char_player>(rt::Instance_First(char_player::kType));
}

void Char_SetPlayerLock(PlayerLock lock, bool moveable) {
  if (char_player* player = Char_Player()) player->Lock(lock) = moveable;
}

void Char_SetPlayerMoveable(double value) {
  // The rule of truth for numbers game code uses everywhere (rt::Value_ToBool).
  if (char_player* player = Char_Player()) player->moveable = value >= 0.5;
}

}  // namespace hm
