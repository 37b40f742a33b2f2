/*
 * Drives one practice opponent through the controller's numbered enemy events. The init event
 * fills in the slot's description and the starting HP. A FIGHT takes HP off when the damage menu
 * opens, or at the menu's end if there is no aim object; death is settled in the menu-end event,
 * which also answers Check and Spare. Turn preparation then brings the bubble and the attack.
 * Private flags carry the outcome of a FIGHT over to the menu end, so the order of these events
 * matters.
 */
#include "battle/battle_enemy_practice.h"

#include <algorithm>
#include <array>

#include "battle/battle_damage.h"
#include "battle/battle_death_particle.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_enemy_practice_sprite.h"
#include "battle/battle_events.h"
#include "battle/battle_menu.h"
#include "battle/battle_menu_fight.h"
#include "battle/battle_menu_fight_weapon.h"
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

// One line in both languages; an ampersand inside the text is a line break.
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
// What it says before a turn when the weapon that just hit it is still in the air.
struct WeaponLine {
  FightWeapon weapon;
  Text line;
};
constexpr std::array<WeaponLine, 4> kWeaponSpeech{{
    {FightWeapon::kKnife, {"Splinters,&not blood.&Lucky me.", "Щепки,&а не кровь.&Повезло."}},
    {FightWeapon::kNotebook, {"Taking notes&on me?", "Конспектируешь&меня?"}},
    {FightWeapon::kShoes, {"Kicking a post.&Really?", "Пинать столб.&Серьёзно?"}},
    {FightWeapon::kGlove, {"Gloves off,&I see.", "Перчатки&в ход, да?"}},
}};
constexpr std::array<Text, 3> kSpeech{{
    {"Ready when&you are.", "Я готов,&когда ты готов."},
    {"Mind the&edges.", "Следи за&краями."},
    {"Still standing.&Try again.", "Всё ещё стою.&Ещё раз."},
}};

const char* Pick(const Text& t, bool russian) { return russian ? t.russian : t.english; }

// Three fixed hits bring the post down: 300, 200, 100, 0.
constexpr double kHp = 300;
// The Check text spells out the attack and defence as plain words, so a change to either number
// has to be made there too.
constexpr double kAtk = 2;
constexpr double kDef = 0;
// Without an aim object (the weapon flag names no aim type) every FIGHT takes this much.
constexpr double kFightDamage = 100;
constexpr int kWobbleFrames = 20;
constexpr int kMercySpare = 0;
constexpr int kActionCheck = 0;
// The bubble's point, right of the post's head.
constexpr double kBubbleOffsetX = 50;
constexpr double kBubbleOffsetY = -120;
// The damage number lands just above the post's head.
constexpr double kDamageOffsetY = -190;

// Whether choosing FIGHT brought up no timing bar, so the aim menu would wait for ever.
bool HasNoAim() { return !rt::Instance_Exists(OBJ_BATTLE_MENU_FIGHT); }

rt::Instance* FirstPracticePost() { return rt::Instance_First(OBJ_BATTLE_ENEMY_PRACTICE); }

double PracticePostAtk(const rt::Instance& post) {
  return static_cast<const battle_enemy_practice&>(post)._atk;
}

}  // namespace

void battle_enemy_practice::DeclareFields(rt::FieldList<battle_enemy_practice>& fields) {
  RT_FIELDS(fields, _hp, _hp_max, _atk, _checked, _wobble);
}

// The flag has to be set before Battle_EndMenu, because that call runs MenuEnd on this post before
// it returns. MenuEnd may also destroy the post, so nothing may touch its fields after the call.
void battle_enemy_practice::OnStep() {
  if (_wobble > 0) --_wobble;
  // Without a timing bar the FIGHT menu would wait for ever; the post takes its fixed hit at
  // once instead.
  if (Battle_GetState() == BATTLE_STATE_MENU && Battle_GetMenu() == BATTLE_MENU_FIGHT_AIM &&
      HasNoAim()) {
    fixed_hit_ = true;
    Battle_EndMenu();
  }
}

void battle_enemy_practice::OnUserEvent(int index) {
  switch (index) {
    case ENEMY_EVENT_INIT:
      Describe();
      break;
    case ENEMY_EVENT_MENU_SWITCH:
      // Battle_SetMenu stores the new menu before it sends this event, so the menu read here is
      // the one just opened. The fixed hit never passes through the damage menu and so is not
      // counted twice.
      if (Battle_GetMenu() == BATTLE_MENU_FIGHT_DAMAGE && Targeted()) TakeDamage();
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

// Battle_SetEnemy sends the init event again when it moves an existing post to another slot: HP go
// back to full and the language is read anew, while an earlier Check still counts, since _checked
// is handed on rather than reset.
void battle_enemy_practice::Describe() {
  sprite_index = PracticePost_Sprite();
  image_speed = 0;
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

bool battle_enemy_practice::Targeted() const {
  // The menu choice is a position among the occupied slots, not a slot number: with enemies in
  // slots 0 and 2, choice 1 means slot 2.
  return Battle_ConvertMenuChoiceEnemyToEnemySlot(Battle_GetMenuChoiceEnemy()) == _enemy_slot;
}

// The damage display: the aim's result hops above the post (a miss shows the miss sign) while
// its HP bar slides down, and the HP go at once.
void battle_enemy_practice::TakeDamage() {
  const int damage = Battle_GetMenuFightDamage();
  if (battle_damage* shown = rt::Instance_Create<battle_damage>(
          Battle_GetEnemyCenterPosX(_enemy_slot), y + kDamageOffsetY)) {
    shown->damage = damage;
    shown->bar_hp_max = _hp_max;
    shown->bar_hp_original = _hp;
    // The bar stops at 0 although _hp itself may go below it: 100 HP less 130 damage shows 0 and
    // leaves -30. Hurt comes last because the bar needs the HP from before the hit.
    shown->bar_hp_target = std::max(0.0, _hp - damage);
  }
  if (damage > 0) Hurt(damage);
}

// Does not remove the post at 0 HP; MenuEnd tests for that, so the damage display can play out
// first.
void battle_enemy_practice::Hurt(double damage) {
  _hp -= damage;
  _wobble = kWobbleFrames;
  hit_ = true;
}

void battle_enemy_practice::MenuEnd() {
  const bool targeted = Targeted();
  switch (Battle_GetMenuChoiceButton()) {
    case BATTLE_BUTTON_FIGHT: {
      if (!targeted) return;
      if (fixed_hit_) Hurt(kFightDamage);
      fixed_hit_ = false;
      // The flag is copied and cleared before any exit, so a miss in a later round does not repeat
      // the hit text.
      const bool hit = hit_;
      hit_ = false;
      if (_hp <= 0) {
        // The effect reads the post, so it is made before the post is destroyed. Returning here
        // also skips the hit text.
        Battle_CreateDeathParticle(*this);
        rt::Instance_Destroy(this);
        return;
      }
      if (hit) Dialog_Add(Pick(kHitText, russian_));
      break;
    }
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
      // Under an override, entry 0 is some other choice, so it must not count as Spare. The target
      // is not tested: Mercy has no target list, and a spareable post leaves whichever enemy was
      // chosen last.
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
  // Lines rotate with the turn number: turn 4 gives 4 % 3 = 1, the second line. A weapon found in
  // the table replaces that line; one without an entry leaves it. The loop goes by reference
  // because the pointer must outlive it.
  const Text* line = &kSpeech[static_cast<size_t>(Battle_GetTurnNumber()) % kSpeech.size()];
  const FightWeapon weapon = Battle_GetMenuFightWeapon();
  for (const WeaponLine& w : kWeaponSpeech) {
    if (w.weapon == weapon) line = &w.line;
  }
  Battle_CreateDialogEnemy(x + kBubbleOffsetX, y + kBubbleOffsetY, Pick(*line, russian_), 0);
}

// Reads the same two tables as Speak, turn lines first, so a line added to either one turns up
// here by itself.
std::vector<std::string> PracticePost_Speeches(bool russian) {
  std::vector<std::string> lines;
  for (const Text& line : kSpeech) lines.emplace_back(Pick(line, russian));
  for (const WeaponLine& w : kWeaponSpeech) lines.emplace_back(Pick(w.line, russian));
  return lines;
}

// The post rocks for a moment after each hit.
void battle_enemy_practice::OnDraw() {
  // The side changes every two frames: 19 and 18 halve to 9, odd, so 3 to the left; 17 and 16
  // halve to 8, so 3 to the right. Only the drawn position shifts; x stays put for the bubble.
  const double cx = x + (_wobble > 0 ? ((_wobble / 2) % 2 == 0 ? 3 : -3) : 0);
  rt::Draw_SpriteExt(sprite_index, 0, cx, y, image_xscale, image_yscale, 0, rt::kColorWhite,
                     image_alpha);
}

void BattleEnemyPractice_FillBossPort() {
  BossPort port;
  port.instance = &FirstPracticePost;
  port.turn = [](const rt::Instance&) { return 0; };
  // PracticePostAtk casts without a check, which holds as long as the port passes it the instance
  // that FirstPracticePost supplies.
  port.atk = &PracticePostAtk;
  port.phase_2 = [](const rt::Instance&) { return false; };
  BossPort_SetStandIn(port);
}

}  // namespace hm
