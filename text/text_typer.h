#pragma once
// `text_typer`: types a typer string letter by letter. The string mixes visible characters
// with commands in braces ({speed 2}, {pause}, {color `yellow`}, ...) and "&" line breaks.
// Every visible character becomes one `text_single` letter instance placed at a moving pen;
// the typer plays a voice blip per letter, waits for confirm at pauses, lets cancel skip to
// the next pause, runs a two-option choice cursor and keeps its letters glued to it when it
// moves. All of it runs in the end step, after every object's normal step, so an owner that
// creates a typer, sets `text` or moves it in its own step sees the result in the same frame.
//
// Owners create a typer at a position and depth, set `text`, and may later move it, change
// `depth`, set the override fields, read `width`, `height` and `_list_inst`, or destroy it.
// User event 15 (kTyperEventTypeNow) runs the whole end-of-frame processing at once, for
// owners that need the letters of an instant text in the frame they set it.

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "runtime/base/value.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"
#include "text/object_ids.h"

namespace hm {

class text_single;

// Runs the typer's end-of-frame processing at once.
constexpr int kTyperEventTypeNow = 15;
// Font groups and voice groups the commands may select.
constexpr int kTyperFontGroupCount = 4;
constexpr int kTyperVoiceGroupCount = 6;
// Shift of a typer that gains or loses its face, in unscaled pixels.
constexpr double kTyperFaceShift = 58;

// One font variant of a font group, read from the language pack when the typer is created.
struct TyperFont {
  int font = -1;  // -1: the pack has no such font; letters then draw nothing
  double scale_x = 1;
  double scale_y = 1;
  double space_x = 0;
};

struct TyperFontGroup {
  std::array<TyperFont, 2> variant;
  double space_y = 0;
};

class text_typer : public rt::Instance {
 public:
  RT_OBJECT_TYPE(text_typer, rt::Instance, OBJ_TEXT_TYPER);
  // Fields owners read or write.
  std::string text;
  double width = 0;   // widest line placed so far (pen x), spaces included
  double height = 0;  // top of the lowest line placed so far: 0 for one line
  // Letter instance ids in placement order (see Typer_GetLetter).
  std::vector<int> _list_inst;
  // When enabled, forced into every letter each frame.
  bool override_alpha_enabled = false;
  double override_alpha = 1;
  bool override_color_text_enabled = false;
  std::array<int, 4> override_color_text{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

  // Reading state.
  int _char_proc = 1;  // position (from 1) of the next byte of `text` to read
  std::string _char;   // the character being placed (UTF-8)
  int _speed = 0;
  int _char_per_frame = 1;
  int _char_frame_remain = 0;
  int _sleep = 0;
  bool _paused = false;
  bool _skippable = true;
  bool _skipping = false;
  bool _instant = false;
  bool _skip_space = true;
  int _voice = 0;
  int _voice_single = -1;
  bool _voice_played = false;

  // Pen and layout.
  double _char_x = 0, _char_y = 0;
  double _space_x = 0, _space_y = 0;
  int _font = 0;
  double _scale_x = 1, _scale_y = 1;
  double _angle = 0;

  // Look of the letters placed next (corners: top-left, top-right, bottom-left, bottom-right).
  bool _shadow = false;
  bool _outline = false;
  std::array<int, 4> _color_text{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  std::array<int, 4> _color_shadow{0x4F3131, 0x4F3131, 0x730F0F, 0x730F0F};
  std::array<int, 4> _color_outline{0x6E6E6E, 0x6E6E6E, 0x6E6E6E, 0x6E6E6E};
  double _alpha = 1, _alpha_text = 1, _alpha_shadow = 1, _alpha_outline = 1;
  double _shadow_x = 0.5, _shadow_y = 0.5;
  int _effect = -1;
  bool _gui = false;
  int _char_sprite = -1;
  int _char_sprite_image = 0;

  // Commands, macros, faces, characters and the choice.
  std::vector<rt::Value> _list_cmd;
  std::map<std::string, rt::Value, std::less<>> _map_macro;
  int _face = -4;  // the typer's own face instance id (rt::kNoInstance: none)
  int _face_linked = -1;
  int _char_linked = -1;
  int _choice = -1;
  std::array<double, 2> _choice_x{0, 0};
  std::array<double, 2> _choice_y{0, 0};
  rt::Value _choice_macro = std::string();

  bool _insert_refused = false;  // the runaway-insert line was written

  std::array<TyperFontGroup, kTyperFontGroupCount> _font_group;
  std::array<std::vector<int>, kTyperVoiceGroupCount> _voice_group;

  static void DeclareFields(rt::FieldList<text_typer>& fields);

  void OnCreate() override;
  void OnCleanUp() override;
  void OnEndStep() override;
  void OnUserEvent(int index) override;
  void OnDraw() override;
  void OnDrawGui() override;
};

// Declares `text_typer` and `text_single`; does nothing when they are declared already.
void Typer_Register();

// The longest typer string: `insert` and `if` that would grow the string past it are
// refused, and Typer_Create cuts a longer string to it (at a whole UTF-8 character), with one
// debug line; each letter becomes an instance, so a string of any length would cost without end.
inline constexpr size_t kTyperMaxTextLength = size_t{1} << 16;

// Creates a typer at (x, y) with that depth and string (cut to kTyperMaxTextLength); nullptr
// when the type is not declared.
text_typer* Typer_Create(double x, double y, double depth, const std::string& text);

// Runs the end-of-frame processing now (user event 15).
void Typer_TypeNow(text_typer* typer);

// Letter `index` of `_list_inst`, or nullptr when out of range or already destroyed.
text_single* Typer_GetLetter(const text_typer& typer, size_t index);

// Whether the typer has read its whole string.
bool Typer_IsFinished(const text_typer& typer);

}  // namespace hm
