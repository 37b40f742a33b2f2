#include "boss/battle_enemy_simple.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "battle/battle_damage.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_events.h"
#include "battle/battle_menu.h"
#include "battle/battle_menu_fight.h"
#include "battle/battle_state.h"
#include "battle/object_ids.h"
#include "boss/boss_speech.h"
#include "boss/boss_variant.h"
#include "core/anim.h"
#include "core/border.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/named_sprite.h"
#include "player/item.h"
#include "player/object_ids.h"
#include "player/player.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/text.h"
#include "runtime/objects/instances.h"
#include "text/dialog.h"

namespace hm {
namespace {

struct Text {
  const char* english;
  const char* russian;
};
constexpr Text kBossName{"* Murrik", "* Муррик"};
constexpr Text kActCheck{"* Check", "* Оценить"};
constexpr int kActionCheck = 0;

constexpr double kDef = 1;
constexpr int kLanguageRussian = 1;

// The speech bubble: right of the boss, template 5, closed only by reading it to its end.
constexpr double kBubbleDx = 200;
constexpr int kBubbleTemplate = 5;

// The dodge: the boss leaps aside to x 260 and glides on to 320 while the strike lands at his
// registered centre, then walks back home after a pause. The FIGHT animation lasts as long.
constexpr double kDodgeStartX = 260;
constexpr double kDodgeGlide = 60;
constexpr double kDodgeGlideFrames = 35;
constexpr double kDodgeReturnDelay = 80;
constexpr double kDodgeReturnFrames = 25;
constexpr int kDodgeAnimFrames = 70;
// The miss sign over the middle of the boss. Made at depth 0, it takes the damage numbers'
// depth in its own creation, in front of the boss, who walks home under it while it shows.
constexpr double kMissX = 320;
constexpr double kMissDepth = 0;

// The debug numbers down the left edge.
constexpr double kDebugX = 40;
constexpr double kDebugScale = 4;
constexpr double kDebugTurnY = 50, kDebugCounterY1 = 80, kDebugCounterY2 = 100;
constexpr double kDebugOneY = 120, kDebugBoardY = 150, kDebugLanguageY = 200;

const NamedSprite g_nothing("spr_nothing");

bool IsRussian() { return Flag_GetNumber(FLAG_DYNAMIC, DYNAMIC_LANGUAGE) == kLanguageRussian; }
const char* Pick(const Text& t) { return IsRussian() ? t.russian : t.english; }

// Whether all three phase-two parts of the variant exist.
bool HasAllParts(const BossVariant& v) {
  return rt::Instance_Exists(v.torso_type) && rt::Instance_Exists(v.head_type) &&
         rt::Instance_Exists(v.legs_type);
}

void SetPartsY(const BossVariant& v, double y) {
  for (int type : {v.torso_type, v.head_type, v.legs_type}) {
    for (rt::Instance* part : rt::Instances(type)) part->y = y;
  }
}

void DrawDebugNumber(double y, double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", std::isfinite(value) ? value : 0.0);
  rt::Draw_TextExtTransformedColor(kDebugX, y, text, -1, -1, kDebugScale, kDebugScale, 0,
                                   rt::kColorWhite, rt::kColorWhite, rt::kColorWhite,
                                   rt::kColorWhite, 1);
}

}  // namespace

void battle_enemy_simple::DeclareFields(rt::FieldList<battle_enemy_simple>& fields) {
  RT_FIELDS(fields, _turn, _talking, phase_2, murrik_end, _sweating, murrikpose, _hp, _hp_max,
            _atk);
}

const BossVariant& battle_enemy_simple::variant() const { return BossVariant_Newer(); }
const BossVariant& battle_enemy_simple_1::variant() const { return BossVariant_Vanilla(); }

void battle_enemy_simple::OnCreate() {
  battle_enemy::OnCreate();
  const BossVariant& v = variant();
  x = v.home_x;
  y = v.home_y;
  sprite_index = BossVariant_BodySprite(v, 0);
  image_speed = 0;
  music_ = BossMusic::Resolve();
  debug_font_ = rt::Font_Find("font_crypt_of_tomorrow");
}

void battle_enemy_simple::OnUserEvent(int index) {
  switch (index) {
    case ENEMY_EVENT_INIT:
      SetUp();
      break;
    case ENEMY_EVENT_BATTLE_START:
      Battle_SetNextState(BATTLE_STATE_TURN_PREPARATION);
      break;
    case ENEMY_EVENT_MENU_START:
      MenuStart();
      break;
    case ENEMY_EVENT_MENU_SWITCH:
      MenuSwitch();
      break;
    case ENEMY_EVENT_MENU_END:
      MenuEnd();
      break;
    case ENEMY_EVENT_TURN_PREPARATION_START:
      TurnPreparationStart();
      break;
    case ENEMY_EVENT_TURN_END:
      TurnEnd();
      break;
    default:
      break;
  }
}

// Every battle starts with the shoes' three-bar aim, until the player equips another weapon.
void battle_enemy_simple::SetUp() {
  Flag_Set(FLAG_STATIC, STATIC_FIGHT_OBJECT, OBJ_BATTLE_MENU_FIGHT_SHOES);
  Item_SetWeapon(OBJ_ITEM_SHOES);
  Battle_SetEnemyName(_enemy_slot, Pick(kBossName));
  Battle_SetEnemyActionNumber(_enemy_slot, 1);
  Battle_SetEnemyActionName(_enemy_slot, kActionCheck, Pick(kActCheck));
  Border_SetSprite(variant().border_sprite.id());
  Border_SetEnabled(global::border);
  Battle_SetEnemyDEF(_enemy_slot, kDef);
  _hp_max = 1;
  _hp = 1;
  _atk = 1;
}

void battle_enemy_simple::MenuStart() {
  if (_turn == 0) _turn = 1;
  murrikpose = 0;
  if (_turn >= kBossStepPhaseTwo && !music_.IsPhaseTwoPlaying()) music_.StartPhaseTwo();
}

// A FIGHT never lands: an aimed one is dodged, and every one ends in the miss sign.
void battle_enemy_simple::MenuSwitch() {
  const int menu = Battle_GetMenu();
  if (menu == BATTLE_MENU_FIGHT_ANIM && Battle_GetMenuFightDamage() >= 0) {
    const double glide_end = kDodgeStartX + kDodgeGlide;
    Anim_Create(id(), "x", TWEEN_QUAD, EASE_OUT, kDodgeStartX, kDodgeGlide, kDodgeGlideFrames);
    Anim_Create(id(), "x", TWEEN_QUAD, EASE_IN, glide_end, variant().home_x - glide_end,
                kDodgeReturnFrames, kDodgeReturnDelay);
    Battle_SetMenuFightAnimTime(kDodgeAnimFrames);
  } else if (menu == BATTLE_MENU_FIGHT_DAMAGE) {
    if (auto* miss = rt::Instance_Cast<battle_damage>(
            rt::Instance_CreateDepth(kMissX, y, kMissDepth, OBJ_BATTLE_DAMAGE))) {
      miss->damage = -1;
    }
  }
}

void battle_enemy_simple::MenuEnd() {
  switch (Battle_GetMenuChoiceButton()) {
    case BATTLE_BUTTON_FIGHT:
      _talking = true;
      break;
    case BATTLE_BUTTON_ACT:
      if (Battle_GetMenuChoiceAction() == kActionCheck) Dialog_Add(BossSpeech_CheckText());
      break;
    default:
      break;
  }
}

// The turn object reads the story step after this has moved it on; the bubble holds the turn
// preparation until the player has read it.
void battle_enemy_simple::TurnPreparationStart() {
  // Created by number: the turn type belongs to the attacks and may not be declared.
  if (!rt::Instance_Exists(OBJ_BATTLE_TURN_MURRIK_1)) {
    rt::Instance_CreateDepth(0, 0, 0, OBJ_BATTLE_TURN_MURRIK_1);
  }
  if (!BossSpeech_IsDue(_turn, _talking, Battle_GetMenuFightDamage())) return;
  const std::string text = BossSpeech_Text(_turn);
  if (text.empty()) return;
  Battle_CreateDialogEnemy(x + kBubbleDx, y + BossSpeech_BubbleDy(variant(), _turn, IsRussian()),
                           text, kBubbleTemplate, false);
  switch (_turn) {
    case kBossStepWeapon:
      _sweating = true;
      break;
    case kBossStepPhaseOneEnd:
      music_.StopPhaseOne();
      break;
    case kBossStepFarewell:
      music_.StopPhaseTwo();
      murrik_end = true;
      break;
    default:
      break;
  }
  if (_turn != 0) ++_turn;
}

void battle_enemy_simple::TurnEnd() {
  if (_turn < kBossStepPhaseTwo) music_.StartPhaseOne();
  if (_turn == kBossStepPhaseTwo) music_.StopPhaseOne();
  const BossVariant& v = variant();
  x = v.home_x;
  y = v.home_y;
  if (HasAllParts(v)) SetPartsY(v, v.part_y);
  _talking = false;
}

void battle_enemy_simple::OnStep() {
  ShowPose();
  Player_DrainKr();
}

void battle_enemy_simple::ShowPose() {
  const BossVariant& v = variant();
  if (_sweating && !rt::Instance_Exists(v.sweat_type)) {
    rt::Instance_CreateDepth(x, y, depth - 1, v.sweat_type);
  }
  if (!phase_2 || murrik_end) {
    const int body = BossVariant_BodySprite(v, murrikpose);
    if (body >= 0) sprite_index = body;
    return;
  }
  ShowPhaseTwoBody();
}

// The boss's own picture is empty while the three parts stand in for it: the head two depth
// units in front of him, the torso one, the legs at his depth.
void battle_enemy_simple::ShowPhaseTwoBody() {
  const BossVariant& v = variant();
  sprite_index = g_nothing.id();
  if (!rt::Instance_Exists(v.torso_type)) {
    rt::Instance_CreateDepth(x, y, depth - 1, v.torso_type);
    rt::Instance_CreateDepth(x, y, depth - 2, v.head_type);
    rt::Instance_CreateDepth(x, y, depth, v.legs_type);
  }
  const int head = BossVariant_HeadSprite(v, murrikpose);
  if (head < 0) return;
  for (rt::Instance* part : rt::Instances(v.head_type)) part->sprite_index = head;
}

void battle_enemy_simple::OnDrawGui() {
  if (!global::debug) return;
  const int old_font = rt::Draw_GetFont();
  const rt::HAlign old_halign = rt::Draw_GetHAlign();
  rt::Draw_SetFont(debug_font_);
  rt::Draw_SetHAlign(rt::HAlign::kCenter);
  // The story step, two counters this game never moves, a fixed 1, whether the board type
  // exists, and the language.
  DrawDebugNumber(kDebugTurnY, _turn);
  DrawDebugNumber(kDebugCounterY1, 0);
  DrawDebugNumber(kDebugCounterY2, 0);
  DrawDebugNumber(kDebugOneY, 1);
  DrawDebugNumber(kDebugBoardY, rt::ObjectType_Exists(OBJ_BATTLE_BOARD) ? 1 : 0);
  DrawDebugNumber(kDebugLanguageY, Flag_GetNumber(FLAG_DYNAMIC, DYNAMIC_LANGUAGE));
  rt::Draw_SetFont(old_font);
  rt::Draw_SetHAlign(old_halign);
}

battle_enemy_simple* BossEnemy_Find() {
  const int type = BossVariant_Current().boss_type;
  for (rt::Instance* inst : rt::Instances(type)) {
    if (inst->type() == type) return static_cast<battle_enemy_simple*>(inst);
  }
  return nullptr;
}

}  // namespace hm
