#include "overworld/char_save.h"

#include "core/named_sprite.h"
#include "overworld/field_screen_port.h"
#include "player/player.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"

namespace hm {
namespace {

NamedSprite g_save_point("spr_save_point");
constexpr double kTwinkleSpeed = 1.0 / 3;
// More than any HP the game gives; the heal is capped at HP_MAX less karma.
constexpr double kFullHeal = 999;

}  // namespace

void char_save::OnCreate() {
  sprite_index = g_save_point.id();
  char_sign::OnCreate();
  for (CharPictures* set : {&res_idle, &res_move, &res_talk}) set->speed.fill(kTwinkleSpeed);
  _sound_heal = rt::Sound_Find("snd_item_heal");
}

void char_save::OnUserEvent(int index) {
  if (index != CHAR_EVENT_INTERACT) return;
  if (!text.empty()) {
    character::OnUserEvent(index);
    Say();
  }
  Player_Heal(kFullHeal);
  if (rt::Sound_Exists(_sound_heal)) rt::Audio_Play(_sound_heal, 0, false);
  if (auto open = FieldScreenPort_Get().open_save) open();
}

}  // namespace hm
