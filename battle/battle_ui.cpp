/*
 * Draws the player's status line from values read afresh each frame. OnCreate fixes the position
 * and looks up the font; OnDraw then draws the name, the HP caption, the bar and the figures from
 * left to right. The bar's place is fixed, while whatever stands after it is placed from its full
 * length, hp_max. NameLine and HpLine keep their last text together with the values it was built
 * from.
 */
#include "battle/battle_ui.h"

#include <algorithm>
#include <utility>

#include "battle/battle_internal.h"
#include "battle/boss_port.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/named_sprite.h"
#include "player/player.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/draw_state.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/text.h"

namespace hm {
namespace {

NamedSprite g_icon("spr_battle_ui_icon");
NamedSprite g_caption_hp("spr_battle_ui_hp");
NamedSprite g_caption_kr("spr_battle_ui_kr");
constexpr const char* kFontName = "font_crypt_of_tomorrow";
constexpr double kTextScale = 2;

// One HP point is this many pixels of bar.
constexpr double kBarScale = 1.25;
// Offsets from the object's position: at 30, 401 the bar starts at x 275 and covers y 400 to 420.
constexpr double kBarOffsetX = 245, kBarOffsetY = -1, kBarHeight = 21;
constexpr double kHpCaptionX = 215, kHpCaptionY = 1;
constexpr double kKrCaptionGap = 8, kKrCaptionY = 3;
constexpr double kHpTextGap = 14, kPhase2Shift = 32;

constexpr int kColorBarBack = rt::Color_Make(192, 0, 0);
constexpr int kColorBarOrange = rt::Color_Make(255, 160, 64);
constexpr int kColorKarma = rt::Color_Make(255, 40, 255);

}  // namespace

void battle_ui::OnCreate() {
  x = kBattleUiX;
  y = kBattleUiY;
  depth = kBattleUiDepth;
  font_ = rt::Font_Find(kFontName);
}

const std::string& battle_ui::NameLine(bool russian) {
  const double lv = Player_GetLv();
  std::string name = Player_GetName();
  // The empty check forces the first build whatever the stored values are. The language counts
  // too, since it changes the level's label.
  if (name != name_ || lv != name_lv_ || russian != name_russian_ || name_line_.empty()) {
    name_line_ = name + "   " + (russian ? "УР " : "LV ") + Battle_FormatNumber(lv);
    // Moved only after the line above has used the name.
    name_ = std::move(name);
    name_lv_ = lv;
    name_russian_ = russian;
  }
  return name_line_;
}

const std::string& battle_ui::HpLine(double hp, double hp_max) {
  if (hp != hp_shown_ || hp_max != hp_max_shown_ || hp_line_.empty()) {
    hp_line_ = Battle_FormatNumber(hp) + " / " + Battle_FormatNumber(hp_max);
    hp_shown_ = hp;
    hp_max_shown_ = hp_max;
  }
  return hp_line_;
}

void battle_ui::DrawBar(double hp, double hp_max, double kr) const {
  const double left = x + kBarOffsetX;
  const double top = y + kBarOffsetY;
  const double bottom = top + kBarHeight - 1;
  rt::Draw_SetColor(kColorBarBack);
  // The 1 is taken off because the right edge is itself part of the bar: an hp_max of 92 gives 115
  // pixels, from 275 to 389.
  if (hp_max > 0) rt::Draw_Rectangle(left, top, left + hp_max * kBarScale - 1, bottom);
  if (hp > 0) {
    const double right = left + hp * kBarScale - 1;
    if (global::vanilla) {
      rt::Draw_SetColor(rt::kColorYellow);
      rt::Draw_Rectangle(left, top, right, bottom);
    } else {
      rt::Draw_RectangleColor(left, top, right, bottom, rt::kColorYellow, rt::kColorYellow,
                              kColorBarOrange, kColorBarOrange);
    }
  }
  if (kr > 0) {
    // Karma continues where HP ends: with hp 40 and kr 8, HP covers 275 to 324 and karma 325 to
    // 334. Negative HP counts as 0, so karma never starts left of the bar.
    const double start = left + std::max(hp, 0.0) * kBarScale;
    rt::Draw_SetColor(kColorKarma);
    rt::Draw_Rectangle(start, top, start + kr * kBarScale - 1, bottom);
  }
}

void battle_ui::OnDraw() {
  const bool russian = Flag_GetNumber(FLAG_DYNAMIC, DYNAMIC_LANGUAGE) == 1;
  const int language_frame = russian ? 1 : 0;
  const double hp = Player_GetHp(), hp_max = Player_GetHpMax(), kr = Player_GetKr();
  const bool phase_2 = Boss_IsPhase2();

  const rt::DrawStateKeeper kept;
  rt::Draw_SetAlpha(1);
  rt::Draw_SetFont(font_);
  rt::Draw_SetHAlign(rt::HAlign::kLeft);
  rt::Draw_SetVAlign(rt::VAlign::kTop);

  double name_x = x;
  if (!global::vanilla) {
    rt::Draw_Sprite(g_icon.id(), 0, x - 18, y - 6);
    // Makes room for the icon, which only the non-vanilla look draws.
    name_x = x + 20;
  }
  rt::Draw_SetColor(rt::kColorWhite);
  rt::Draw_TextTransformed(name_x, y - 2, NameLine(russian), kTextScale, kTextScale, 0);
  rt::Draw_Sprite(g_caption_hp.id(), language_frame, x + kHpCaptionX, y + kHpCaptionY);

  DrawBar(hp, hp_max, kr);

  // Measured from hp_max, not hp, so the figures stay put while HP falls. With hp_max 92 the bar
  // ends at 390 and the text starts at 404, or 436 in the second phase.
  const double bar_end = x + kBarOffsetX + hp_max * kBarScale;
  double text_x = bar_end + kHpTextGap;
  if (phase_2) {
    rt::Draw_Sprite(g_caption_kr.id(), language_frame, bar_end + kKrCaptionGap, y + kKrCaptionY);
    text_x += kPhase2Shift;
  }
  // The colour depends on karma alone, not on the phase.
  rt::Draw_SetColor(kr > 0 ? kColorKarma : rt::kColorWhite);
  rt::Draw_TextTransformed(text_x, y - 2, HpLine(phase_2 ? hp + kr : hp, hp_max), kTextScale,
                           kTextScale, 0);
}

}  // namespace hm
