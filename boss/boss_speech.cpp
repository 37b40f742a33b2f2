/*
 * Decides whether a story step speaks, fetches its text and places its bubble. The functions keep
 * no state: the caller supplies the step and the outcome of the last menu. The weapon speech alone
 * also asks the battle menu which weapon is in use.
 */
#include "boss/boss_speech.h"

#include "battle/battle_menu_fight_weapon.h"
#include "boss/boss_variant.h"
#include "text/lang.h"

namespace hm {
namespace {

constexpr double kBubbleDy = 95;
// The Russian speeches whose bubble the variant may raise.
constexpr int kRussianRaisedFirst = 33;
constexpr int kRussianRaisedLast = 34;

std::string_view WeaponKey(FightWeapon weapon) {
  switch (weapon) {
    case FightWeapon::kKnife:
      return kLangBossSpeechWeapon.knife;
    case FightWeapon::kShoes:
      return kLangBossSpeechWeapon.shoes;
    case FightWeapon::kGlove:
      return kLangBossSpeechWeapon.glove;
    case FightWeapon::kNotebook:
      return kLangBossSpeechWeapon.notebook;
    case FightWeapon::kNone:
      break;
  }
  // An empty key stands for no weapon; BossSpeech_Text turns it into an empty speech.
  return {};
}

std::string PackText(std::string_view key) { return Lang_GetString(key, key); }

}  // namespace

bool BossSpeech_IsDue(int step, bool talking, int fight_damage) {
  if (step == 0) return true;
  // Rejects a miss (-1) as well as a hit for 0; later steps ignore the damage.
  if (step == 1) return talking && fight_damage > 0;
  return step > 1 && step < kBossSpeechSteps && talking;
}

std::string BossSpeech_Text(int step) {
  if (step < 0 || step >= kBossSpeechSteps) return {};
  if (step == kBossStepWeapon) {
    const std::string_view key = WeaponKey(Battle_GetMenuFightWeapon());
    return key.empty() ? std::string() : PackText(key);
  }
  return PackText(LangKey_BossSpeech(step));
}

double BossSpeech_BubbleDy(const BossVariant& v, int step, bool russian) {
  // Both ends count; the variant then gives 80 (newer) or 95 (vanilla).
  const bool raised = russian && step >= kRussianRaisedFirst && step <= kRussianRaisedLast;
  return raised ? v.russian_bubble_dy_33_34 : kBubbleDy;
}

std::string BossSpeech_CheckText() { return PackText(kLangBossCheck); }
std::string BossSpeech_FleeReply() { return PackText(kLangBossFleeReply); }

}  // namespace hm
