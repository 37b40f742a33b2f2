// The two-option selection: left and right switch the option, confirm stores it; the red
// soul marks the highlighted option.

#include "core/flag.h"
#include "core/input.h"
#include "core/named_sprite.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "text/typer_internal.h"

namespace hm::typer {
namespace {

constexpr const char* kSoundSwitch = "snd_menu_switch";
constexpr const char* kSoundConfirm = "snd_menu_confirm";
NamedSprite g_cursor("spr_battle_soul_red");

}  // namespace

void PlaySound(std::string_view name) {
  const int sound = rt::Sound_Find(name);
  // A name with no sound gives a negative number and plays nothing.
  if (sound >= 0) rt::Audio_Play(sound, 0, false);
}

void ChoiceInput(text_typer& t) {
  if (t._choice != 0 && t._choice != 1) return;
  // The options do not wrap: right on option 1 or left on option 0 changes nothing and makes no
  // sound.
  if ((t._choice == 0 && Input_IsPressed(INPUT_RIGHT)) ||
      (t._choice == 1 && Input_IsPressed(INPUT_LEFT))) {
    t._choice = 1 - t._choice;
    PlaySound(kSoundSwitch);
  }
  // Tested after the switch, so a direction and confirm in the same frame store the new option.
  if (Input_IsPressed(INPUT_CONFIRM)) {
    // A choice opened without a macro name holds false here; then only the flag receives the
    // answer.
    if (const std::string* macro = std::get_if<std::string>(&t._choice_macro)) {
      // Stored as a double so that a later {if} can compare it with a number.
      t._map_macro[*macro] = static_cast<double>(t._choice);
    }
    Flag_Set(FLAG_TEMP, TEMP_TYPER_CHOICE, t._choice);
    t._choice = -1;
    PlaySound(kSoundConfirm);
  }
}

void DrawChoiceCursor(const text_typer& t) {
  if (t._choice != 0 && t._choice != 1) return;
  // The stored positions are relative to the typer, so the cursor moves with it.
  rt::Draw_SpriteExt(g_cursor.id(), 0, t.x + t._choice_x[t._choice], t.y + t._choice_y[t._choice],
                     1, 1, 0, rt::kColorWhite, 1);
}

}  // namespace hm::typer
