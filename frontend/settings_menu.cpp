/*
 * Runs the settings screen: one page of values and one of key and pad bindings. OnStep hands each
 * frame to one of three handlers, for the main page, the controls page or a wait for a new
 * binding, and these share _page, _row, _column and _waiting. Changes go straight to the settings
 * and controls modules, and Texts reads them back whenever the screen is drawn, so no label has to
 * be refreshed. The font belongs to the loaded language pack, so it is looked up after the pack is
 * loaded, at creation and again after a language change.
 */
#include "frontend/settings_menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/flag.h"
#include "core/input.h"
#include "core/room_ids.h"
#include "core/settings.h"
#include "core/settings_controls.h"
#include "frontend/menu_language.h"
#include "frontend/settings_strings.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw_state.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/text.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/input/pad.h"
#include "runtime/rooms/room.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

// Rows below this count are settings and the rows from it on are Controls and Back. The label
// table must keep the order of the slots, because a row number is used directly as a slot.
constexpr int kSettingCount = static_cast<int>(kLangSettingsRows.size());
constexpr int kButtonCount = static_cast<int>(kLangSettingsButtons.size());
constexpr int kGrey = rt::Color_Make(128, 128, 128);

// Layout of both pages, in screen space; the title menu's font at its scale.
constexpr double kScale = 2;
constexpr double kTitleY = 30;
constexpr double kLabelX = 70;
constexpr double kValueX = 390;
// A row's y is the top plus its number times the step: row 2 of the main page stands at 90 + 2 *
// 36 = 162. New rows must end above the hint at 440.
constexpr double kMainTop = 90, kMainStep = 36;
constexpr double kColumnX[2] = {250, 450};
constexpr double kHeaderY = 80;
constexpr double kControlsTop = 116, kControlsStep = 32;
constexpr double kHintY = 440;
// The small lettering of the bindings, centred on the line of the large.
constexpr double kSmallDropY = 8;

bool Pressed(int input) { return Input_IsPressed(input); }

// The values of a setting in the order the row shows them.
std::vector<int> Choices(int slot) {
  std::vector<int> out;
  if (slot == SETTINGS_LANGUAGE) {
    // With no pack listed the choice is still pack 0, so the list is never empty; Change divides
    // by its size and indexes into it.
    for (int pack = 0; pack < std::max(1, Lang_GetNumber()); ++pack) out.push_back(pack);
    return out;
  }
  if (slot == SETTINGS_WINDOW_SCALE) {
    for (int scale = 1; scale <= kSettingsMaxScale; ++scale) out.push_back(scale);
    // Fit comes after the largest scale, so right from that scale reaches it, and confirm on fit
    // wraps round to 1.
    out.push_back(SETTINGS_SCALE_FIT);
    return out;
  }
  int low = 0, high = 0, step = 1, def = 0;
  Settings_Range(slot, &low, &high, &step, &def);
  // The step must be above 0 or this loop would not end. The upper limit is offered only if the
  // steps land on it: 0 to 100 by 10 gives 11 values.
  for (int v = low; v <= high; v += step) out.push_back(v);
  return out;
}

std::string ValueText(int slot) {
  const int value = Settings_Get(slot);
  switch (slot) {
    case SETTINGS_LANGUAGE:
      return Lang_GetInfo(value, "name_native", Lang_GetName(value));
    case SETTINGS_WINDOW_SCALE:
      return value == SETTINGS_SCALE_FIT ? Lang_GetString(kLangSettingsScaleFit)
                                         : std::to_string(value) + "x";
    case SETTINGS_MUSIC_VOLUME:
    case SETTINGS_SOUND_VOLUME:
      return std::to_string(value) + "%";
    // Other slots read as on or off. A new setting with a range of numbers needs its own case, or
    // each value but 0 would show as on.
    default:
      return Lang_GetString(value != 0 ? kLangSettingsOn : kLangSettingsOff);
  }
}

// The font name comes from the string table and the font from the font table, so the result holds
// only for the pack loaded at the time of the call. Group 1 is also the one the title menu's
// labels ask for with {font 1}.
int MenuFont() { return Lang_GetFont(Lang_GetString(kLangTyperFontGroups[1].variant[0].font)); }

void Text(double x, double y, const std::string& text, int color,
          rt::HAlign align = rt::HAlign::kLeft, double scale = kScale) {
  rt::Draw_SetHAlign(align);
  rt::Draw_TextExtTransformedColor(x, y, text, -1, -1, scale, scale, 0, color, color, color, color,
                                   1);
}

int Highlight(bool chosen) { return chosen ? rt::kColorYellow : rt::kColorWhite; }

// The first key pressed in this frame, or -1.
int PressedKey() {
  // Codes are tried in rising order, so of two keys pressed in the same frame the lower one
  // counts.
  for (int key = 1; key < rt::kKeyCount; ++key) {
    if (rt::Keyboard_CheckPressed(key)) return key;
  }
  return -1;
}

// The first button pressed on any pad in this frame, or -1.
int PressedPadButton() {
  // Buttons count from 0, which is why none is reported as -1.
  for (int button = 0; button < rt::kGamepadButtonCount; ++button) {
    if (rt::Gamepad_CheckPressed(rt::kAnyGamepad, button)) return button;
  }
  return -1;
}

int DeviceOf(int column) { return column == 0 ? INPUT_TYPE_KEYBOARD : INPUT_TYPE_GAMEPAD; }

}  // namespace

void menu_settings::DeclareFields(rt::FieldList<menu_settings>& fields) {
  // _font is left out of the list; it is looked up from the loaded pack instead.
  RT_FIELDS(fields, _page, _row, _column, _waiting);
}

void menu_settings::OnCreate() {
  Menu_LoadLanguageIfMissing();
  _font = MenuFont();
}

void menu_settings::OnStep() {
  // The wait is tested first so that a press of an arrow or confirm key is taken as the new
  // binding and does not also move the highlight.
  if (_waiting) {
    StepWaiting();
  } else if (_page == SETTINGS_PAGE_MAIN) {
    StepMain();
  } else {
    StepControls();
  }
}

void menu_settings::StepMain() {
  if (Pressed(INPUT_DOWN)) {
    _row = std::min(_row + 1, SETTINGS_ROW_BACK);
  } else if (Pressed(INPUT_UP)) {
    _row = std::max(_row - 1, 0);
  } else if (Pressed(INPUT_LEFT)) {
    // Left and right stop at the first and last value, while confirm goes round, so a single
    // button can reach each value.
    if (_row < kSettingCount) Change(_row, -1, false);
  } else if (Pressed(INPUT_RIGHT)) {
    if (_row < kSettingCount) Change(_row, 1, false);
  } else if (Pressed(INPUT_CONFIRM)) {
    if (_row < kSettingCount) {
      Change(_row, 1, true);
    } else if (_row == SETTINGS_ROW_CONTROLS) {
      _page = SETTINGS_PAGE_CONTROLS;
      // Both pages share _row, so it starts again at the top here; leaving the controls page sets
      // it back to the row that opened it.
      _row = 0;
      _column = 0;
    } else {
      Leave();
    }
  } else if (Pressed(INPUT_CANCEL)) {
    Leave();
  }
}

void menu_settings::StepControls() {
  if (Pressed(INPUT_DOWN)) {
    _row = std::min(_row + 1, SETTINGS_ROW_BACK);
  } else if (Pressed(INPUT_UP)) {
    _row = std::max(_row - 1, 0);
  } else if (Pressed(INPUT_LEFT)) {
    _column = 0;
  } else if (Pressed(INPUT_RIGHT)) {
    _column = 1;
  } else if (Pressed(INPUT_CONFIRM)) {
    if (_row < kButtonCount) {
      _waiting = true;
    } else if (_row == SETTINGS_ROW_RESET) {
      SettingsControls_Reset();
    } else {
      _page = SETTINGS_PAGE_MAIN;
      _row = SETTINGS_ROW_CONTROLS;
    }
  } else if (Pressed(INPUT_CANCEL)) {
    _page = SETTINGS_PAGE_MAIN;
    _row = SETTINGS_ROW_CONTROLS;
  }
}

// The frame that started the wait has passed, so the confirm that started it is no answer.
void menu_settings::StepWaiting() {
  const int key = PressedKey();
  const int pad = PressedPadButton();
  if (key == -1 && pad == -1) return;
  const bool keyboard = _column == 0;
  const int code = keyboard ? key : pad;
  // Escape keeps the old binding in either column, and so does a press on the other device alone.
  // In the keyboard column a pad button 3 without a key gives key -1, so code is -1 and the wait
  // ends unchanged.
  const bool keep = key == rt::kKeyEscape || code == -1;
  if (!keep && !SettingsControls_CanBind(DeviceOf(_column), code)) return;  // F1 to F5: wait on
  if (!keep) SettingsControls_Rebind(_row, DeviceOf(_column), code);
  _waiting = false;
}

void menu_settings::Change(int row, int delta, bool wrap) {
  const int slot = row;  // the rows of the seven settings are their slots
  const std::vector<int> choices = Choices(slot);
  const auto at = std::find(choices.begin(), choices.end(), Settings_Get(slot));
  const int size = static_cast<int>(choices.size());
  // A current value missing from the list leads to the first choice, whatever the direction: with
  // 0, 10, 20 and a current 15, both left and right give 0.
  int index = at == choices.end() ? 0 : static_cast<int>(at - choices.begin()) + delta;
  // Adding size keeps a step below 0 in range: with three choices, -1 becomes (-1 + 3) % 3 = 2.
  // Without wrap the index is held between 0 and 2.
  index = wrap ? (index + size) % size : std::clamp(index, 0, size - 1);
  // A step held at the end of the list gives the value already set and is dropped here. The pack
  // below is loaded only once the setting has taken the new value.
  if (choices[index] == Settings_Get(slot) || !Settings_Change(slot, choices[index])) return;
  if (slot == SETTINGS_LANGUAGE) {
    Menu_LoadLanguage(choices[index]);
    _font = MenuFont();
  }
}

void menu_settings::Leave() { rt::Room_Goto(ROOM_MENU); }

void menu_settings::OnDrawGui() {
  const rt::DrawStateKeeper kept;
  rt::Draw_SetFont(_font);
  rt::Draw_SetVAlign(rt::VAlign::kTop);
  // Each y in Texts is the top edge of its line, because of the vertical alignment set above; Text
  // itself sets only the horizontal one.
  for (const SettingsText& t : Texts()) Text(t.x, t.y, t.text, t.color, t.align, t.scale);
}

std::vector<SettingsText> menu_settings::Texts() const {
  std::vector<SettingsText> out;
  auto text = [&out](double x, double y, const std::string& s, int color,
                     rt::HAlign align = rt::HAlign::kLeft, double scale = kScale) {
    out.push_back({x, y, s, color, align, scale});
  };
  if (_page == SETTINGS_PAGE_MAIN) {
    text(320, kTitleY, Lang_GetString(kLangSettingsTitle), rt::kColorWhite, rt::HAlign::kCenter);
    for (int row = 0; row <= SETTINGS_ROW_BACK; ++row) {
      const double y = kMainTop + row * kMainStep;
      const int color = Highlight(row == _row);
      const std::string_view key = row < kSettingCount            ? kLangSettingsRows[row]
                                   : row == SETTINGS_ROW_CONTROLS ? kLangSettingsControls
                                                                  : kLangSettingsBack;
      text(kLabelX, y, Lang_GetString(key), color);
      if (row < kSettingCount) text(kValueX, y, ValueText(row), color);
    }
    text(320, kHintY, Lang_GetString(kLangSettingsHint), kGrey, rt::HAlign::kCenter, 1);
    return out;
  }
  text(320, kTitleY, Lang_GetString(kLangSettingsControlsTitle), rt::kColorWhite,
       rt::HAlign::kCenter);
  text(kColumnX[0], kHeaderY, Lang_GetString(kLangSettingsKeyboard), kGrey);
  text(kColumnX[1], kHeaderY, Lang_GetString(kLangSettingsGamepad), kGrey);
  for (int row = 0; row <= SETTINGS_ROW_BACK; ++row) {
    const double y = kControlsTop + row * kControlsStep;
    if (row >= kButtonCount) {
      const std::string_view key =
          row == SETTINGS_ROW_RESET ? kLangSettingsReset : kLangSettingsBack;
      text(kLabelX, y, Lang_GetString(key), Highlight(row == _row));
      continue;
    }
    text(kLabelX, y, Lang_GetString(kLangSettingsButtons[row]), Highlight(row == _row));
    for (int column = 0; column < 2; ++column) {
      const bool chosen = row == _row && column == _column;
      // While waiting, the dots replace just the chosen cell; the other bindings stay readable.
      const std::string binding =
          chosen && _waiting ? "..." : SettingsControls_Describe(row, DeviceOf(column));
      text(kColumnX[column], y + kSmallDropY, binding, chosen ? rt::kColorYellow : rt::kColorWhite,
           rt::HAlign::kLeft, 1);
    }
  }
  if (_waiting) {
    text(320, kHintY, Lang_GetString(_column == 0 ? kLangSettingsWaitKey : kLangSettingsWaitPad),
         rt::kColorYellow, rt::HAlign::kCenter, 1);
  }
  return out;
}

}  // namespace hm
