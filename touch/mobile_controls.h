#pragma once
// `mobile_controls`: the on-screen touch controls, drawn over the picture in screen space: the
// action buttons Z, X and C, the option buttons 1, 2 and 3 (F1-F3 on the logo screen), a
// stick for the four arrows and a settings button. Every control is a touch area that holds a
// keyboard key while touched, so the default bindings and the logo screen see touches as key
// presses; the controls never call the input module.
//
// The settings button counts presses: the first opens the settings mode (the page with the
// sizes, the stick's look and the opacity; every control can be dragged), the second changes
// nothing, the third writes the layout to `touchconfig.ini` and closes the mode. The layout is
// read from that file (in the save folder, runtime/data/save_folder.h) when the instance is
// created.
//
// One persistent instance lives from start-up (the world creates it). It draws and registers
// its areas only while the controls are shown (touch_visibility.h).

#include <array>

#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"
#include "touch/object_ids.h"
#include "touch/touch_areas.h"

namespace hm {

// Over every other screen-space drawing, the fader's and the dialog's included.
constexpr double kTouchControlsDepth = -20000;
constexpr const char* kTouchConfigFile = "touchconfig.ini";

// Screen-space positions (640 x 480) are the top-left corners of each control's picture and
// touch area; sizes are in base units times the control's scale.
class mobile_controls : public rt::Instance {
 public:
  RT_OBJECT_TYPE(mobile_controls, rt::Instance, OBJ_MOBILE_CONTROLS);
  double zx = 510, zy = 340;                      // Z (confirm)
  double xx = 560, xy = 280;                      // X (cancel)
  double cx = 610, cy = 220;                      // C (menu)
  double gkx = 410, gky = 30;                     // button 1, acts as F1
  double rx = 510, ry = 30;                       // button 2, acts as F2
  double px = 610, py = 30;                       // button 3, acts as F3
  double button_scale = 3;                        // the six buttons and the settings button, 1 to 4
  double analog_posx = -42, analog_posy = 232.5;  // the stick's base
  double analog_scale = 3.3;                      // 1 to 4
  double joystick_type = 0;       // the stick's look: the frame of base and knob, 0 or 1
  double controls_opacity = 0.5;  // 0.1 to 1
  double settingsx = 5, settingsy = 5;
  double arrowkeys_area_size = 19.675;              // depth of a direction strip inside the base
  double arrowkeys_back_area_size = 45;             // how far the directions reach outside the base
  double edit = 0;                                  // settings presses: 0 playing, 1 and 2 editing
  double black_fade = 0, text_black_fade = 0;       // the dark cover and the settings page
  double analog_center_x = 0, analog_center_y = 0;  // where the knob is drawn
  double settings_num_x = 0;  // x of the setting value being written on the page

  static void DeclareFields(rt::FieldList<mobile_controls>& fields);

  void OnCreate() override;
  void OnRoomStart() override;
  void OnStep() override;
  void OnCleanUp() override;
  void OnDraw() override {}
  void OnDrawGui() override;

  // Replaces this instance's touch areas with the ones of the current fields: the handles and
  // the settings button always, the play areas too while not editing.
  void RegisterAreas();
  void RemoveAreas();
  bool shown() const { return _shown; }

 private:
  void FollowShown();
  void MoveKnob();
  void PressSettings();
  void Drag();
  void DrawSettingsPage();
  void DrawControls();

  bool _shown = false;
  std::array<int, kTouchAreaCount> _areas{};  // handles of the registered areas, 0 where none
};

}  // namespace hm
