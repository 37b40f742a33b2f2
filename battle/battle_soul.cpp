#include "battle/battle_soul.h"

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_bullet.h"
#include "battle/battle_events.h"
#include "battle/battle_kind.h"
#include "battle/battle_soul_motion.h"
#include "battle/battle_state.h"
#include "battle/block.h"
#include "core/camera.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/object_ids.h"
#include "core/room_ids.h"
#include "player/player.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/room.h"

namespace hm {
namespace {

constexpr double kPushStep = 0.01;
// A push-out never runs further than the width of the screen, whatever the blocks are.
constexpr int kMaxPushSteps = 64000;
// The blink runs at half a picture per step, from the first blink picture.
constexpr double kBlinkSpeed = 0.5;
constexpr double kBlinkFirstFrame = 1;

bool IsTurnPhase(int state) {
  return state == BATTLE_STATE_TURN_PREPARATION || state == BATTLE_STATE_TURN;
}

// Moves the soul by (dx, dy) for as long as a block covers the point at (ox, oy) from it.
void PushOut(battle_soul& soul, double ox, double oy, double dx, double dy) {
  for (int i = 0; i < kMaxPushSteps && Block_IsAt(soul.x + ox, soul.y + oy); ++i) {
    soul.x += dx;
    soul.y += dy;
  }
}

}  // namespace

void battle_soul::DeclareFields(rt::FieldList<battle_soul>& fields) {
  RT_FIELDS(fields, follow_board, _inv);
}

void battle_soul::OnCreate() {
  depth = kSoulDepth;
  image_speed = 0;
  image_index = 0;
  sound_hurt_ = rt::Sound_Find("snd_hurt");
  sound_impact_ = rt::Sound_Find("snd_impact");
}

void battle_soul::OnStep() {
  if (IsTurnPhase(Battle_GetState())) {
    if (follow_board) {
      if (const battle_board* board = Battle_GetBoard()) {
        x += board->x - board->xprevious;
        y += board->y - board->yprevious;
      }
    }
    // Point tests at the middle of each side keep the soul inside the frame.
    const double w = Soul_Width(*this), h = Soul_Height(*this);
    PushOut(*this, w / 2, 0, -kPushStep, 0);
    PushOut(*this, -w / 2, 0, kPushStep, 0);
    PushOut(*this, 0, h / 2, 0, -kPushStep);
    PushOut(*this, 0, -h / 2, 0, kPushStep);
  }

  if (_inv > 0) {
    _inv -= 1;
    if (image_speed == 0) {
      image_index = kBlinkFirstFrame;
      image_speed = kBlinkSpeed;
    }
  } else if (image_speed != 0) {
    image_speed = 0;
    image_index = 0;
  }
}

void battle_soul::OnEndStep() {
  if (Player_GetHp() > 0) return;
  const rt::Instance* cam = rt::Instance_First(OBJ_CAMERA);
  Flag_Set(FLAG_TEMP, TEMP_DEATH_X, x - (cam ? cam->x : 0));
  Flag_Set(FLAG_TEMP, TEMP_DEATH_Y, y - (cam ? cam->y : 0));
  Flag_Set(FLAG_DYNAMIC, DYNAMIC_DEATH_ROOM, Flag_Get(FLAG_TEMP, TEMP_RETURN_ROOM, -1));
  rt::Room_Goto(ROOM_GAMEOVER);
}

void battle_soul::OnUserEvent(int index) {
  if (index == SOUL_EVENT_BULLET_COLLISION) {
    // Invincibility vetoes the hit: the bullet never hears of it.
    if (_inv <= 0) Battle_CallBulletEventSoulCollision(this, rt::Instance_EventOther());
  } else if (index == SOUL_EVENT_HURT) {
    _inv = Player_GetInvTotal();
    if (sound_hurt_ >= 0) rt::Audio_Play(sound_hurt_, 0, false);
    if (!global::vanilla) Camera_Shake(2, 2, 4, 4);
  }
}

void battle_soul::OnDraw() {
  const int state = Battle_GetState();
  bool shown = IsTurnPhase(state);
  if (state == BATTLE_STATE_MENU) {
    // The FIGHT timing menus hide the soul.
    const battle* controller = Battle_Get();
    const int menu = controller ? controller->_menu : BATTLE_MENU_NONE;
    shown = menu != BATTLE_MENU_FIGHT_AIM && menu != BATTLE_MENU_FIGHT_ANIM &&
            menu != BATTLE_MENU_FIGHT_DAMAGE;
  }
  if (shown) DrawSelf();
}

battle_soul* Battle_GetSoul() {
  return rt::Instance_Cast<battle_soul>(rt::Instance_First(battle_soul::kType));
}

bool Battle_SetSoul(int type) {
  // Only a type: an instance id is refused even when it names a soul.
  if (type >= rt::kFirstInstanceId || !Battle_IsKindOf(type, battle_soul::kType)) return false;
  double x = 0, y = 0;
  if (const battle_soul* old = Battle_GetSoul()) {
    x = old->x;
    y = old->y;
  }
  rt::Instance_DestroySelector(battle_soul::kType);
  return rt::Instance_CreateDepth(x, y, kSoulDepth, type) != nullptr;
}

bool Battle_IsSoulValid(int type_or_instance) {
  return Battle_IsKindOf(type_or_instance, battle_soul::kType);
}

}  // namespace hm
