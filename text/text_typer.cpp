/*
 * Runs a typer's life as a runtime object: set-up, the end-of-frame pass, the choice cursor's
 * drawing and clean-up, plus the free functions owners call. The pass reads input first, then
 * counts waits down or types a burst, and last pushes the overrides into the letters. The parsing,
 * placing and cursor work sits in the `typer::` helpers, which share the instance's own fields as
 * their state. Letters are separate instances held by id, so each use looks them up again.
 */
#include "text/text_typer.h"

#include <string>

#include "core/input.h"
#include "runtime/audio/sound.h"
#include "runtime/base/debug.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"
#include "text/object_ids.h"
#include "text/text_single.h"
#include "text/typer_internal.h"

namespace hm {
namespace {

// The macros every typer starts with.
const std::map<std::string, rt::Value, std::less<>>& InitialMacros() {
  static const std::map<std::string, rt::Value, std::less<>> macros = {
      {"true", true},       {"false", false},   {"DIR.UP", 90.0},     {"DIR.DOWN", 270.0},
      {"DIR.LEFT", 180.0},  {"DIR.RIGHT", 0.0}, {"FONT.DIALOG", 0.0}, {"FONT.MENU", 1.0},
      {"FONT.BATTLE", 2.0}, {"comicsans", 3.0}, {"VOICE.NULL", -1.0}, {"VOICE.DEFAULT", 0.0},
      {"VOICE.TYPER", 1.0},
  };
  return macros;
}

// Voice groups: the sounds of each row, by name; row 2 is silent by having none.
const std::array<std::vector<const char*>, kTyperVoiceGroupCount>& VoiceNames() {
  static const std::array<std::vector<const char*>, kTyperVoiceGroupCount> names = {{
      {"snd_text_voice_default"},
      {"snd_text_voice_typer"},
      {},
      {"snd_text_voice_murrik"},
      {"snd_text_voice_murrik_quote"},
      {"snd_nothing"},
  }};
  return names;
}

}  // namespace

void text_typer::DeclareFields(rt::FieldList<text_typer>& fields) {
  RT_FIELDS(fields, width, height, override_alpha_enabled, override_alpha,
            override_color_text_enabled, _char_proc, _speed, _char_per_frame, _char_frame_remain,
            _sleep, _paused, _skippable, _skipping, _instant, _skip_space, _voice, _voice_single,
            _char_x, _char_y, _space_x, _space_y, _font, _scale_x, _scale_y, _angle, _shadow,
            _outline, _alpha, _alpha_text, _alpha_shadow, _alpha_outline, _shadow_x, _shadow_y,
            _effect, _gui, _face, _face_linked, _char_linked, _choice);
}

void text_typer::OnCreate() {
  _map_macro = InitialMacros();
  typer::LoadFontGroups(*this);
  const auto& names = VoiceNames();
  for (size_t g = 0; g < names.size(); ++g) {
    // Emptied first, so a repeated run cannot add the same sounds to a group twice.
    _voice_group[g].clear();
    for (const char* name : names[g]) _voice_group[g].push_back(rt::Sound_Find(name));
  }
}

void text_typer::OnCleanUp() {
  text.clear();
  typer::ClearLetters(*this);
  typer::DestroyFace(*this);
  _map_macro.clear();
  _list_cmd.clear();
}

// The end-of-frame processing, in the order owners rely on.
void text_typer::OnEndStep() {
  if (!alive()) return;
  // Reset on each pass, so the flag covers one pass only.
  _voice_played = false;
  typer::FollowMovement(*this);
  // Clearing the pause before the tests below lets typing go on in the same pass as the key press.
  if (_paused && Input_IsPressed(INPUT_CONFIRM)) _paused = false;
  if (_skippable && !_paused && Input_IsPressed(INPUT_CANCEL)) {
    // A skip also drops both waits; otherwise the burst below would still be held back until they
    // ran out.
    _skipping = true;
    _sleep = 0;
    _char_frame_remain = 0;
  }
  typer::ChoiceInput(*this);
  if (!typer::IsFinished(*this) && !_paused) {
    // The waits run one after the other, not together: with `_sleep` 2 and `_char_frame_remain` 1,
    // three passes only count down and the fourth types.
    if (_sleep > 0) {
      --_sleep;
    } else if (_char_frame_remain > 0) {
      --_char_frame_remain;
    } else {
      typer::TypeBurst(*this);
      // The burst can end the typer itself, and nothing below may run on a dead instance.
      if (!alive()) return;
    }
  }
  typer::UpdateTalking(*this);
  // Done after the burst, so letters placed in this pass take the overrides too.
  if (override_alpha_enabled || override_color_text_enabled) {
    for (int id : _list_inst) {
      auto* letter = static_cast<text_single*>(rt::Instance_Find(id));
      if (!letter) continue;
      if (override_alpha_enabled) letter->alpha = override_alpha;
      if (override_color_text_enabled) letter->color_text = override_color_text;
    }
  }
}

void text_typer::OnUserEvent(int index) {
  // This is a full pass, input and countdowns included, so the regular end step of the same frame
  // advances the waits once more.
  if (index == kTyperEventTypeNow) OnEndStep();
}

void text_typer::OnDraw() {
  if (!_gui) typer::DrawChoiceCursor(*this);
}

void text_typer::OnDrawGui() {
  if (_gui) typer::DrawChoiceCursor(*this);
}

void Typer_Register() {
  rt::ObjectType_DeclareOnce<text_typer>();
  rt::ObjectType_DeclareOnce<text_single>();
}

text_typer* Typer_Create(double x, double y, double depth, const std::string& text) {
  auto* typer = static_cast<text_typer*>(rt::Instance_CreateDepth(x, y, depth, OBJ_TEXT_TYPER));
  if (!typer) return nullptr;
  if (text.size() <= kTyperMaxTextLength) {
    typer->text = text;
    return typer;
  }
  // Back to the start of the character the limit falls in, so no letter is cut in half.
  size_t length = kTyperMaxTextLength;
  while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  rt::Debug_Log("Text typer string of " + std::to_string(text.size()) + " bytes cut to the " +
                std::to_string(kTyperMaxTextLength) + " a typer takes.");
  // With a limit of 65536, a three-byte character starting at byte 65535 moves the cut back to
  // 65535 and is dropped whole.
  typer->text = text.substr(0, length);
  return typer;
}

void Typer_TypeNow(text_typer* typer) { rt::Instance_UserEvent(typer, kTyperEventTypeNow); }

text_single* Typer_GetLetter(const text_typer& typer, size_t index) {
  if (index >= typer._list_inst.size()) return nullptr;
  return static_cast<text_single*>(rt::Instance_Find(typer._list_inst[index]));
}

bool Typer_IsFinished(const text_typer& typer) { return typer::IsFinished(typer); }

}  // namespace hm
