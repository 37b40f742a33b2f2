/*
 * Runs the logo screen from its creation to the start of a battle. Creation resets the hint and
 * the border setting and starts an alarm, and the alarm's only effect is to let the hint line
 * show. The step handler turns confirm and three function keys into a battle start or into changes
 * to global::vanilla, global::border and the language flag. Drawing reads those same values back
 * every frame, so the status lines follow the keys with no state of their own.
 */
#include "frontend/logo.h"

#include "battle/encounter.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/room_ids.h"
#include "core/settings.h"
#include "frontend/boss_type_port.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/draw_state.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/sprite.h"
#include "runtime/graphics/text.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/rooms/room.h"
#include "text/lang.h"

namespace hm {
namespace {

constexpr int kAlarmHint = 0;
// The number does double duty: it is the value kept in DYNAMIC_LANGUAGE, and StartBattle passes
// that value on as the pack to load.
constexpr int kLanguageRussian = 1;

// The labels read 1, 2 and 3; the keys are the function keys of the same numbers.
constexpr int kKeyVanilla = rt::Key_F(1);
constexpr int kKeyBorder = rt::Key_F(2);
constexpr int kKeyRussian = rt::Key_F(3);

constexpr double kCentreX = 320, kCentreY = 240;
constexpr double kScale = 2;
constexpr double kLineSeparation = 9;
constexpr int kGrey = rt::Color_Make(128, 128, 128);

bool IsRussian() { return Flag_GetNumber(FLAG_DYNAMIC, DYNAMIC_LANGUAGE) == kLanguageRussian; }

// When a line of the screen shows.
enum class Shown { kAlways, kHint, kBorder, kVanilla, kRussian };

struct LogoLine {
  double y;
  const char* text;
  int color;
  Shown shown;
};

// Each line has a fixed height, so a hidden one leaves its gap: with vanilla on and the border
// off, 380 stays empty and the text stands at 400.
constexpr LogoLine kLines[] = {
    {200, kLogoCredit, rt::kColorYellow, Shown::kAlways},
    {300, "1 - VANILLA MODE", kGrey, Shown::kAlways},
    {320, "2 - BORDER MODE", kGrey, Shown::kAlways},
    {340, "3 - RUSSIAN LANGUAGE", kGrey, Shown::kAlways},
    {360, "[PRESS Z OR ENTER]", kGrey, Shown::kHint},
    {380, "BORDER ENABLED", kGrey, Shown::kBorder},
    {400, "VANILLA MODE ENABLED", kGrey, Shown::kVanilla},
    {420, "RUSSIAN LANGUAGE ENABLED", kGrey, Shown::kRussian},
};

bool IsShown(Shown shown, bool hint) {
  switch (shown) {
    case Shown::kAlways:
      return true;
    case Shown::kHint:
      return hint;
    case Shown::kBorder:
      return global::border;
    case Shown::kVanilla:
      return global::vanilla;
    case Shown::kRussian:
      return IsRussian();
  }
  return false;
}

}  // namespace

void logo::DeclareFields(rt::FieldList<logo>& fields) { RT_FIELDS(fields, _hint); }

void logo::OnCreate() {
  _hint = false;
  alarm[kAlarmHint] = kLogoHintFrames;
  global::debug = false;
  // Off unless the player's settings turn the border on; F2 turns it on for this battle.
  global::border = Settings_Get(SETTINGS_BORDER) != 0;
  _sprite = rt::Sprite_Find("spr_logo");
  _font = rt::Font_Find("font_crypt_of_tomorrow");
  const int sound = rt::Sound_Find("snd_logo");
  // A negative index means the sound was not found; the screen then opens silently.
  if (sound >= 0) rt::Audio_Play(sound, 0, false);
}

void logo::OnAlarm(int index) {
  if (index == kAlarmHint) _hint = true;
}

void logo::OnStep() {
  if (Input_IsPressed(INPUT_CONFIRM)) StartBattle();
  ReadOptionKeys();
}

// Takes the variant and the language as they stand before this frame's function keys.
void logo::StartBattle() {
  // Only the narration is chosen here, since it is written in the code; the remaining text comes
  // from the pack loaded below.
  const bool russian = IsRussian();
  Encounter_Set(0, -1, Logo_GetBossType(global::vanilla), -1,
                russian ? kLogoNarrationRussian : kLogoNarrationEnglish, -1, false);
  // The tables are not cleared: on a later visit a pack loads over the one already there.
  const int pack = Flag_GetInt(FLAG_DYNAMIC, DYNAMIC_LANGUAGE);
  Lang_LoadList();
  Lang_LoadString(pack);
  Lang_LoadSprite(pack);
  Lang_LoadFont(pack);
  rt::Room_Goto(ROOM_BATTLE);
}

void logo::ReadOptionKeys() {
  // The keys only switch on: a second press changes nothing. The border falls back to the player's
  // setting at the next creation, while nothing in this class clears vanilla or the language.
  if (rt::Keyboard_CheckPressed(kKeyVanilla)) global::vanilla = true;
  if (rt::Keyboard_CheckPressed(kKeyBorder)) global::border = true;
  if (rt::Keyboard_CheckPressed(kKeyRussian))
    Flag_Set(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, kLanguageRussian);
}

void logo::OnDrawGui() {
  rt::Draw_SpriteExt(_sprite, 0, kCentreX, kCentreY, kScale, kScale, 0, rt::kColorWhite, 1);

  // Font and alignment are changed below for the text alone; the keeper puts the caller's drawing
  // state back when the function ends.
  const rt::DrawStateKeeper kept;
  rt::Draw_SetFont(_font);
  rt::Draw_SetHAlign(rt::HAlign::kCenter);
  rt::Draw_SetVAlign(rt::VAlign::kTop);
  for (const LogoLine& line : kLines) {
    if (!IsShown(line.shown, _hint)) continue;
    rt::Draw_TextExtTransformedColor(kCentreX, line.y, line.text, kLineSeparation, -1, kScale,
                                     kScale, 0, line.color, line.color, line.color, line.color, 1);
  }
}

}  // namespace hm
