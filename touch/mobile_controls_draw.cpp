// The screen-space drawing of `mobile_controls`: the dark cover and the settings page while
// editing, then the controls at their opacity, each button in its pressed frame while its key
// is held.

#include <cmath>
#include <cstdio>
#include <string_view>

#include "core/named_sprite.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/draw_state.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/text.h"
#include "runtime/input/input.h"
#include "touch/mobile_controls.h"
#include "touch/touch_layout.h"
#include "touch/touch_settings.h"

namespace hm {
namespace {

const NamedSprite g_black("spr_black");
const NamedSprite g_joybase("spr_joybase");
const NamedSprite g_joystick("spr_joystick");
const NamedSprite g_settings("spr_settings");
const NamedSprite g_arrows("spr_arrow_leftright");

constexpr double kPageScale = 2;

struct PagePicture {
  NamedSprite sprite;
  double x, y;
};

// Drawn in this order, all at kPageScale and the page's alpha.
const PagePicture kPagePictures[] = {
    {NamedSprite("spr_controls_config"), 220, 22.5},
    {NamedSprite("spr_button_scale"), 120.5, kTouchRowButtonScale},
    {NamedSprite("spr_analog_scale"), 120.5, kTouchRowStickScale},
    {NamedSprite("spr_analog_type"), 124, kTouchRowLook},
    {NamedSprite("spr_controls_opacity"), 106.5, kTouchRowOpacity},
    {NamedSprite("spr_reset_config"), kTouchResetX, kTouchResetY},
};

// The order must match `values` in DrawSettingsPage, which pairs the two by index.
constexpr double kRows[] = {kTouchRowButtonScale, kTouchRowStickScale, kTouchRowLook,
                            kTouchRowOpacity};
// Each value is written this far above its row, centred between the row's arrows.
constexpr double kValueRaise = 8;
// The middle of the free space between the left arrow's end and the right arrow's start.
constexpr double kValueCentreX = (kTouchArrowLeftEnd + kTouchArrowRightStart) / 2;

// Up to two decimals without trailing zeros ("3.3", "0.55", "1"), into `buffer`.
std::string_view FormatValue(double value, char (&buffer)[32]) {
  // A value that is not finite is written as 0.
  int n = std::snprintf(buffer, sizeof buffer, "%.2f", std::isfinite(value) ? value : 0.0);
  if (n < 0) n = 0;
  std::string_view text(buffer, static_cast<size_t>(n));
  // 3.3 is printed as "3.30" and loses one zero; 1 is printed as "1.00" and loses both zeros, then
  // the point. The check for a point protects the zeros of a whole number.
  if (text.find('.') != std::string_view::npos) {
    while (text.ends_with('0')) text.remove_suffix(1);
    if (text.ends_with('.')) text.remove_suffix(1);
  }
  // The view points into the caller's buffer and is valid only as long as that buffer.
  return text;
}

void Picture(const NamedSprite& sprite, double frame, double x, double y, double scale,
             double alpha) {
  rt::Draw_SpriteExt(sprite.id(), frame, x, y, scale, scale, 0, rt::kColorWhite, alpha);
}

}  // namespace

// The order is back to front: the cover darkens the game, the page lies on it and the controls
// come last, so they stay visible and can be dragged while editing.
void mobile_controls::OnDrawGui() {
  if (!_shown) return;
  if (black_fade > 0) {
    rt::Draw_SpriteStretched(g_black.id(), 0, 0, 0, rt::kFrameWidth, rt::kFrameHeight,
                             rt::kColorWhite, black_fade);
  }
  if (text_black_fade > 0) DrawSettingsPage();
  DrawControls();
}

void mobile_controls::DrawSettingsPage() {
  const double alpha = text_black_fade;
  for (const PagePicture& p : kPagePictures) Picture(p.sprite, 0, p.x, p.y, kPageScale, alpha);
  for (double row : kRows) Picture(g_arrows, 0, kTouchArrowsX, row, kPageScale, alpha);

  const rt::DrawStateKeeper kept;
  rt::Draw_SetFont(-1);
  rt::Draw_SetColor(rt::kColorWhite);
  rt::Draw_SetAlpha(alpha);
  // The x computed below is the left edge of the text, so the text must not be centred by the
  // alignment as well.
  rt::Draw_SetHAlign(rt::HAlign::kLeft);
  rt::Draw_SetVAlign(rt::VAlign::kTop);
  // Same order as kRows.
  const double values[] = {button_scale, analog_scale, joystick_type, controls_opacity};
  for (size_t i = 0; i < std::size(values); ++i) {
    char buffer[32];
    const std::string_view text = FormatValue(values[i], buffer);
    // Measured after the font is set, since the width depends on it. The field is overwritten for
    // each row and ends up with the position of the last one.
    settings_num_x = kValueCentreX - rt::Text_Width(text) / 2;
    rt::Draw_Text(settings_num_x, kRows[i] - kValueRaise, text);
  }
}

// Uses the player's opacity, not the page's alpha, so a changed opacity, scale or look shows on
// the controls at once while the page is open.
void mobile_controls::DrawControls() {
  const double alpha = controls_opacity;
  const double s = button_scale, a = analog_scale;
  for (const TouchButton& b : kTouchButtons) {
    // `b.x` and `b.y` are member pointers, so the table names the fields and this instance
    // supplies the positions, including ones just dragged.
    Picture(b.sprite, rt::Keyboard_Check(b.key) ? 1 : 0, this->*b.x, this->*b.y, s, alpha);
  }
  // The base goes first so that the knob lies on top. Both take their frame from `joystick_type`,
  // which keeps their looks matched.
  Picture(g_joybase, joystick_type, analog_posx, analog_posy, a, alpha);
  Picture(g_joystick, joystick_type, analog_center_x, analog_center_y, a, alpha);
  Picture(g_settings, rt::Keyboard_Check(kTouchKeySettings) ? 1 : 0, settingsx, settingsy, s,
          alpha);
}

}  // namespace hm
