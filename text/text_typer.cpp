#include "text/text_typer.h"

#include <string>

#include "core/input.h"
#include "runtime/audio/sound.h"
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
  fields.Add("width", &text_typer::width)
      .Add("height", &text_typer::height)
      .Add("override_alpha_enabled", &text_typer::override_alpha_enabled)
      .Add("override_alpha", &text_typer::override_alpha)
      .Add("override_color_text_enabled", &text_typer::override_color_text_enabled)
      .Add("_char_proc", &text_typer::_char_proc)
      .Add("_speed", &text_typer::_speed)
      .Add("_char_per_frame", &text_typer::_char_per_frame)
      .Add("_char_frame_remain", &text_typer::_char_frame_remain)
      .Add("_sleep", &text_typer::_sleep)
      .Add("_paused", &text_typer::_paused)
      .Add("_skippable", &text_typer::_skippable)
      .Add("_skipping", &text_typer::_skipping)
      .Add("_instant", &text_typer::_instant)
      .Add("_skip_space", &text_typer::_skip_space)
      .Add("_voice", &text_typer::_voice)
      .Add("_voice_single", &text_typer::_voice_single)
      .Add("_char_x", &text_typer::_char_x)
      .Add("_char_y", &text_typer::_char_y)
      .Add("_space_x", &text_typer::_space_x)
      .Add("_space_y", &text_typer::_space_y)
      .Add("_font", &text_typer::_font)
      .Add("_scale_x", &text_typer::_scale_x)
      .Add("_scale_y", &text_typer::_scale_y)
      .Add("_angle", &text_typer::_angle)
      .Add("_shadow", &text_typer::_shadow)
      .Add("_outline", &text_typer::_outline)
      .Add("_alpha", &text_typer::_alpha)
      .Add("_alpha_text", &text_typer::_alpha_text)
      .Add("_alpha_shadow", &text_typer::_alpha_shadow)
      .Add("_alpha_outline", &text_typer::_alpha_outline)
      .Add("_shadow_x", &text_typer::_shadow_x)
      .Add("_shadow_y", &text_typer::_shadow_y)
      .Add("_effect", &text_typer::_effect)
      .Add("_gui", &text_typer::_gui)
      .Add("_face", &text_typer::_face)
      .Add("_face_linked", &text_typer::_face_linked)
      .Add("_char_linked", &text_typer::_char_linked)
      .Add("_choice", &text_typer::_choice);
}

void text_typer::OnCreate() {
  _map_macro = InitialMacros();
  typer::LoadFontGroups(*this);
  const auto& names = VoiceNames();
  for (size_t g = 0; g < names.size(); ++g) {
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
  _voice_played = false;
  typer::FollowMovement(*this);
  if (_paused && Input_IsPressed(INPUT_CONFIRM)) _paused = false;
  if (_skippable && !_paused && Input_IsPressed(INPUT_CANCEL)) {
    _skipping = true;
    _sleep = 0;
    _char_frame_remain = 0;
  }
  typer::ChoiceInput(*this);
  if (!typer::IsFinished(*this) && !_paused) {
    if (_sleep > 0) {
      --_sleep;
    } else if (_char_frame_remain > 0) {
      --_char_frame_remain;
    } else {
      typer::TypeBurst(*this);
      if (!alive()) return;
    }
  }
  typer::UpdateTalking(*this);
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
  if (index == kTyperEventTypeNow) OnEndStep();
}

void text_typer::OnDraw() {
  if (!_gui) typer::DrawChoiceCursor(*this);
}

void text_typer::OnDrawGui() {
  if (_gui) typer::DrawChoiceCursor(*this);
}

void Typer_Register() {
  if (!rt::ObjectType_Exists(OBJ_TEXT_TYPER))
    rt::ObjectType_Declare<text_typer>(OBJ_TEXT_TYPER, "text_typer");
  if (!rt::ObjectType_Exists(OBJ_TEXT_SINGLE))
    rt::ObjectType_Declare<text_single>(OBJ_TEXT_SINGLE, "text_single");
}

text_typer* Typer_Create(double x, double y, double depth, const std::string& text) {
  auto* typer = static_cast<text_typer*>(rt::Instance_CreateDepth(x, y, depth, OBJ_TEXT_TYPER));
  if (typer) typer->text = text;
  return typer;
}

void Typer_TypeNow(text_typer* typer) { rt::Instance_UserEvent(typer, kTyperEventTypeNow); }

text_single* Typer_GetLetter(const text_typer& typer, size_t index) {
  if (index >= typer._list_inst.size()) return nullptr;
  return static_cast<text_single*>(rt::Instance_Find(typer._list_inst[index]));
}

bool Typer_IsFinished(const text_typer& typer) { return typer::IsFinished(typer); }

}  // namespace hm
