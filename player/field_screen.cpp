/*
 * Places and measures the field screens' text labels, draws their panels and cursor, and turns
 * stored values into label text. A label is a reference whose typer may be gone, so the helpers
 * that take one look the typer up again and cope with none. A width is known only once the typer
 * has typed, so the placing helpers force that before they measure. Label strings are parsed for
 * commands, which is why plain values are escaped on their way in.
 */
#include "player/field_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/flag.h"
#include "core/named_sprite.h"
#include "player/item_actions.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/font.h"
#include "text/lang.h"
#include "text/lang_keys.h"
#include "text/text_single.h"

namespace hm {
namespace {

NamedSprite g_soul("spr_battle_soul_red");
constexpr double kPanelBorder = 6;
// Play-time counts past this are shown as 0:00 rather than overflowing.
constexpr double kPlayTimeMax = 1e15;

// The far corner is itself drawn, hence the - 1: a width of 10 at x 5 covers 5 to 14.
void FillRectangle(double x, double y, double w, double h) {
  rt::Draw_Rectangle(x, y, x + w - 1, y + h - 1);
}

}  // namespace

// `text` is parsed along with the prefix, so commands in it take effect; escape a plain value
// first.
FieldLabel FieldLabel_Make(double x, double y, std::string_view text) {
  std::string full = kFieldLabelPrefix;
  full += text;
  return FieldLabel(Typer_Create(x, y, kFieldScreenDepth, full));
}

FieldLabel FieldLabel_MakeAfter(const FieldLabel& before, double x, double gap, double y,
                                std::string_view text) {
  if (text_typer* typer = before.get()) {
    Typer_TypeNow(typer);
    // With `before` at 100, 60 wide, and a gap of 12, an x of 150 becomes 172, while 200 stays.
    x = std::max(x, typer->x + typer->width + gap);
  }
  FieldLabel label = FieldLabel_Make(x, y, text);
  if (text_typer* typer = label.get()) Typer_TypeNow(typer);
  return label;
}

void FieldLabel_AlignRight(const FieldLabel& label, double right) {
  text_typer* typer = label.get();
  if (!typer) return;
  Typer_TypeNow(typer);
  typer->x = right - typer->width;
  Typer_TypeNow(typer);  // the letters follow the typer now, not at the end of the frame
}

// Measures the letters as they stand and types nothing itself, so a label not yet typed gives just
// its y.
double FieldLabel_Bottom(const FieldLabel& label) {
  const text_typer* typer = label.get();
  if (!typer) return -1;
  double bottom = typer->y;
  for (size_t i = 0; i < typer->_list_inst.size(); ++i) {
    if (const text_single* letter = Typer_GetLetter(*typer, i)) {
      bottom = std::max(bottom, letter->y + rt::Font_GetLineHeight(letter->font) * letter->scale_y);
    }
  }
  return bottom;
}

void FieldLabel_Destroy(FieldLabel& label) {
  if (text_typer* typer = label.get()) rt::Instance_Destroy(typer);
  label.reset();
}

void FieldScreen_DrawPanel(double x, double y, double w, double h) {
  // Colour and alpha are shared drawing state, so the caller's values are put back at the end.
  const int old_color = rt::Draw_GetColor();
  const double old_alpha = rt::Draw_GetAlpha();
  rt::Draw_SetAlpha(1);
  rt::Draw_SetColor(rt::kColorWhite);
  FillRectangle(x, y, w, h);
  rt::Draw_SetColor(rt::kColorBlack);
  FillRectangle(x + kPanelBorder, y + kPanelBorder, w - 2 * kPanelBorder, h - 2 * kPanelBorder);
  rt::Draw_SetColor(old_color);
  rt::Draw_SetAlpha(old_alpha);
}

void FieldScreen_DrawSoul(double x, double y) {
  rt::Draw_SpriteExt(g_soul.id(), 0, x, y, 1, 1, 0, rt::kColorWhite, 1);
}

FieldSounds FieldSounds_Find() {
  return {rt::Sound_Find("snd_menu_switch"), rt::Sound_Find("snd_menu_confirm"),
          rt::Sound_Find("snd_save")};
}

void FieldSound_Play(int sound) {
  if (rt::Sound_Exists(sound)) rt::Audio_Play(sound, 0, false);
}

std::string FieldText_Literal(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\\' || c == '{' || c == '}' || c == '&') out += '\\';
    out += c;
  }
  return out;
}

std::string FieldText_Define(std::string_view name, std::string_view text) {
  // The value is read twice: once as the definition's backquoted word, where a backslash
  // keeps the next character, then as typer text where {insert} puts it.
  std::string quoted;
  // A "{" becomes "\{" here and "\\{" once quoted; the definition reads that back to "\{", which
  // the typer shows as "{".
  for (char c : FieldText_Literal(text)) {
    if (c == '\\' || c == '`') quoted += '\\';
    quoted += c;
  }
  return Item_Define(name, quoted);
}

std::string FieldText_Define(std::string_view name, double number) {
  return Item_Define(name, number);
}

std::string FieldText_Number(double value) {
  if (!std::isfinite(value)) return "0";
  // Room for the largest double, which has 309 digits in "%.0f".
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, value == std::floor(value) ? "%.0f" : "%.2f", value);
  return buffer;
}

std::string FieldText_SavedName() {
  const rt::Value name = Flag_Get(FLAG_INFO, INFO_NAME, rt::Value(std::string()));
  const std::string* text = std::get_if<std::string>(&name);
  if (!text || text->empty()) return Lang_GetString(kLangUiSaveNameEmpty);
  return FieldText_Literal(*text);
}

std::string FieldText_PlayTime(double count) {
  // The range is tested before the cast, since converting a double that long long cannot hold is
  // undefined. Fractions are dropped: 65.9 gives 65, shown as "1:05".
  const long long whole =
      std::isfinite(count) && count > 0 && count < kPlayTimeMax ? static_cast<long long>(count) : 0;
  const long long seconds = whole % 60;
  return std::to_string(whole / 60) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

}  // namespace hm
