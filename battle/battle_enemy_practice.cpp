#include "battle/battle_enemy_practice.h"

#include <array>

#include "battle/battle_dialog_enemy.h"
#include "battle/battle_events.h"
#include "battle/battle_menu.h"
#include "battle/battle_state.h"
#include "battle/battle_turn_info.h"
#include "battle/battle_turn_simple.h"
#include "battle/boss_port.h"
#include "core/flag.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/objects/instances.h"
#include "text/dialog.h"

namespace hm {
namespace {

struct Text {
  const char* english;
  const char* russian;
};

constexpr Text kPostName{"Practice Post", "Тренировочный столб"};
constexpr Text kActCheck{"Check", "Проверка"};
constexpr Text kCheckText{
    "* PRACTICE POST - ATK 2 DEF 0&* Straw, twine and a painted&  grin. It was built to lose.",
    "* СТОЛБ - АТК 2 ЗАЩ 0&* Солома, бечёвка и краска.&* Он создан, чтобы проигрывать."};
constexpr Text kSpareableText{"* It looks ready to be spared.", "* Кажется, его можно пощадить."};
constexpr Text kHitText{"* You hit the post. It rocks&  back and forth.",
                        "* Ты бьёшь столб. Он качается&  взад и вперёд."};
constexpr std::array<Text, 3> kSpeech{{
    {"Ready when&you are.", "Я готов,&когда ты готов."},
    {"Mind the&edges.", "Следи за&краями."},
    {"Still standing.&Try again.", "Всё ещё стою.&Ещё раз."},
}};

const char* Pick(const Text& t, bool russian) { return russian ? t.russian : t.english; }

constexpr double kHp = 12;
constexpr double kAtk = 2;
constexpr double kDef = 0;
// FIGHT has no timing game yet: every hit takes this much.
constexpr double kFightDamage = 4;
constexpr int kWobbleFrames = 20;
constexpr int kMercySpare = 0;
constexpr int kActionCheck = 0;
// The bubble's point, right of the post's head.
constexpr double kBubbleOffsetX = 50;
constexpr double kBubbleOffsetY = -120;

constexpr int kWood = rt::Color_Make(150, 100, 55);
constexpr int kWoodDark = rt::Color_Make(100, 65, 35);
constexpr int kStraw = rt::Color_Make(222, 190, 110);
constexpr int kTargetRed = rt::Color_Make(200, 40, 40);

// The filled pixels from (x1, y1) to (x2, y2) in `color`.
void Box(double x1, double y1, double x2, double y2, int color) {
  rt::Draw_SetColor(color);
  rt::Draw_Rectangle(x1, y1, x2, y2);
}

void Disk(double x, double y, double radius, int color) {
  rt::Draw_SetColor(color);
  rt::Draw_Circle(x, y, radius);
}

// Whether the weapon flag names no object type, so choosing FIGHT can bring up no timing bar.
bool HasNoWeapon() {
  return !rt::ObjectType_Exists(static_cast<int>(Flag_GetNumber(FLAG_STATIC, STATIC_FIGHT_OBJECT)));
}

rt::Instance* FirstPracticePost() { return rt::Instance_First(OBJ_BATTLE_ENEMY_PRACTICE); }

double PracticePostAtk(const rt::Instance& post) {
  return static_cast<const battle_enemy_practice&>(post)._atk;
}

}  // namespace

void battle_enemy_practice::DeclareFields(rt::FieldList<battle_enemy_practice>& fields) {
  RT_FIELDS(fields, _hp, _hp_max, _atk, _checked, _wobble);
}

void battle_enemy_practice::OnStep() {
  if (_wobble > 0) --_wobble;
  // Without a timing bar the FIGHT menu would wait for ever; the post takes its fixed hit at
  // once instead.
  if (Battle_GetState() == BATTLE_STATE_MENU && Battle_GetMenu() == BATTLE_MENU_FIGHT_AIM &&
      HasNoWeapon()) {
    Battle_EndMenu();
  }
}

void battle_enemy_practice::OnUserEvent(int index) {
  switch (index) {
    case ENEMY_EVENT_INIT:
      Describe();
      break;
    case ENEMY_EVENT_MENU_END:
      MenuEnd();
      break;
    case ENEMY_EVENT_TURN_PREPARATION_START:
      Speak();
      rt::Instance_Create<battle_turn_simple>(0, 0);
      break;
    default:
      break;
  }
}

void battle_enemy_practice::Describe() {
  russian_ = Flag_GetNumber(FLAG_DYNAMIC, DYNAMIC_LANGUAGE) == 1;
  Battle_SetEnemyName(_enemy_slot, Pick(kPostName, russian_));
  Battle_SetEnemyActionNumber(_enemy_slot, 1);
  Battle_SetEnemyActionName(_enemy_slot, kActionCheck, Pick(kActCheck, russian_));
  Battle_SetEnemyDEF(_enemy_slot, kDef);
  Battle_SetEnemySpareable(_enemy_slot, _checked);
  _hp_max = kHp;
  _hp = kHp;
  _atk = kAtk;
}

void battle_enemy_practice::MenuEnd() {
  const bool targeted =
      Battle_ConvertMenuChoiceEnemyToEnemySlot(Battle_GetMenuChoiceEnemy()) == _enemy_slot;
  switch (Battle_GetMenuChoiceButton()) {
    case BATTLE_BUTTON_FIGHT:
      if (!targeted) return;
      _hp -= kFightDamage;
      if (_hp <= 0) {
        rt::Instance_Destroy(this);
        return;
      }
      _wobble = kWobbleFrames;
      Dialog_Add(Pick(kHitText, russian_));
      break;
    case BATTLE_BUTTON_ACT:
      if (!targeted || Battle_GetMenuChoiceAction() != kActionCheck) return;
      Dialog_Add(Pick(kCheckText, russian_));
      if (!_checked) {
        _checked = true;
        Battle_SetEnemySpareable(_enemy_slot, true);
        Dialog_Add(Pick(kSpareableText, russian_));
      }
      break;
    case BATTLE_BUTTON_MERCY:
      if (!Battle_IsMenuChoiceMercyOverride() && Battle_GetMenuChoiceMercy() == kMercySpare &&
          Battle_IsEnemySpareable(_enemy_slot)) {
        rt::Instance_Destroy(this);
      }
      break;
    default:
      break;
  }
}

void battle_enemy_practice::Speak() {
  const Text& line = kSpeech[static_cast<size_t>(Battle_GetTurnNumber()) % kSpeech.size()];
  Battle_CreateDialogEnemy(x + kBubbleOffsetX, y + kBubbleOffsetY, Pick(line, russian_), 0);
}

// A post on a foot, with a crossbar, a straw body with a painted target and a straw head with
// a painted face; it rocks for a moment after each hit.
void battle_enemy_practice::OnDraw() {
  const int old_color = rt::Draw_GetColor();
  const double old_alpha = rt::Draw_GetAlpha();
  rt::Draw_SetAlpha(image_alpha);
  const double cx = x + (_wobble > 0 ? ((_wobble / 2) % 2 == 0 ? 3 : -3) : 0);
  const double by = y;
  Box(x - 32, by - 10, x + 32, by, kWoodDark);
  Box(cx - 6, by - 120, cx + 6, by - 10, kWood);
  Box(cx - 42, by - 96, cx + 42, by - 86, kWood);
  Box(cx - 16, by - 82, cx + 16, by - 28, kStraw);
  Disk(cx, by - 55, 12, kTargetRed);
  Disk(cx, by - 55, 7, rt::kColorWhite);
  Disk(cx, by - 55, 3, kTargetRed);
  Disk(cx, by - 138, 18, kStraw);
  Box(cx - 8, by - 144, cx - 5, by - 141, rt::kColorBlack);
  Box(cx + 5, by - 144, cx + 8, by - 141, rt::kColorBlack);
  Box(cx - 8, by - 131, cx + 8, by - 130, rt::kColorBlack);
  Box(cx - 10, by - 134, cx - 9, by - 131, rt::kColorBlack);
  Box(cx + 9, by - 134, cx + 10, by - 131, rt::kColorBlack);
  rt::Draw_SetColor(old_color);
  rt::Draw_SetAlpha(old_alpha);
}

void BattleEnemyPractice_FillBossPort() {
  BossPort port;
  port.instance = &FirstPracticePost;
  port.turn = [](const rt::Instance&) { return 0; };
  port.atk = &PracticePostAtk;
  port.phase_2 = [](const rt::Instance&) { return false; };
  BossPort_Set(port);
}

}  // namespace hm
