#pragma once
// `menu_settings`: the settings room, reached from both title screens. The first page lists
// the language (every listed pack), the border, full screen, the window scale (1x, 2x, fit to
// the screen), integer scaling, the music and sound volumes (0 to 100 % in steps of 10), then
// Controls and Back. Up and down choose a row; left and right change its value, confirm moves
// it on (round the list); every change is applied and written to the settings file at once
// (core/settings.h). A new language loads its pack, so the room itself turns to it.
//
// The Controls page lists the seven buttons with their keys and pad buttons, then Reset
// controls and Back. Left and right choose the keyboard or the gamepad column; confirm waits
// for the new key (or pad button) of the button, which is bound as its main binding
// (core/settings_controls.h) from the next frame on. While it waits, Escape, or the other
// device, keeps the old one. Cancel leaves a page: the Controls page for the first, the first
// for the title screen.

#include <string>
#include <vector>

#include "frontend/object_ids.h"
#include "runtime/graphics/text.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr int SETTINGS_PAGE_MAIN = 0;
constexpr int SETTINGS_PAGE_CONTROLS = 1;

// First-page rows after the seven settings; Controls-page rows after the seven buttons.
constexpr int SETTINGS_ROW_CONTROLS = 7;
constexpr int SETTINGS_ROW_BACK = 8;
constexpr int SETTINGS_ROW_RESET = 7;

// One text the room draws, in screen space and the room's font.
struct SettingsText {
  double x, y;
  std::string text;
  int color;
  rt::HAlign align;
  double scale;
};

class menu_settings : public rt::Instance {
 public:
  RT_OBJECT_TYPE(menu_settings, rt::Instance, OBJ_MENU_SETTINGS);
  int _page = SETTINGS_PAGE_MAIN;
  int _row = 0;
  int _column = 0;  // Controls page: 0 keyboard, 1 gamepad
  // Controls page: waiting for the new key or pad button of the chosen button.
  bool _waiting = false;

  static void DeclareFields(rt::FieldList<menu_settings>& fields);

  void OnCreate() override;
  void OnStep() override;
  void OnDrawGui() override;
  // Every text of the open page, in drawing order (the tops of their lines at y), and the
  // font they are drawn in.
  std::vector<SettingsText> Texts() const;
  int font() const { return _font; }

 private:
  void StepMain();
  void StepControls();
  void StepWaiting();
  // Moves the setting of `row` by `delta` places; round the list when `wrap`.
  void Change(int row, int delta, bool wrap);
  void Leave();

  int _font = -1;  // the pack's menu font, resolved again when the language changes
};

}  // namespace hm
