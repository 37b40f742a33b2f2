// The typer's commands. Each handler checks its own arguments; an argument of the wrong kind
// or out of range makes the command do nothing, and unknown command names are ignored.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/base/debug.h"
#include "runtime/base/function.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/sprite.h"
#include "runtime/objects/instances.h"
#include "text/lang.h"
#include "text/typer_internal.h"

namespace hm::typer {
namespace {

// The arguments of the command being run: the words after its name.
class Args {
 public:
  explicit Args(const std::vector<rt::Value>& words) : words_(words) {}
  // Cannot wrap below zero, because RunCommand returns on an empty word list before it builds an
  // Args; word 0, the command name, is not counted.
  size_t count() const { return words_.size() - 1; }
  // nullptr when missing.
  const rt::Value* at(size_t i) const { return i + 1 < words_.size() ? &words_[i + 1] : nullptr; }
  // Writes `out` only on success, so a caller's default survives a missing or wrong argument;
  // CmdSprite relies on this for its frame of 0.
  bool Number(size_t i, double* out) const {
    const rt::Value* v = at(i);
    if (!v || !IsNumber(*v)) return false;
    *out = std::get<double>(*v);
    return true;
  }
  bool Bool(size_t i, bool* out) const {
    const rt::Value* v = at(i);
    if (!v || !IsBool(*v)) return false;
    *out = std::get<bool>(*v);
    return true;
  }
  const std::string* String(size_t i) const {
    const rt::Value* v = at(i);
    return v ? std::get_if<std::string>(v) : nullptr;
  }

 private:
  // Refers to the typer's own `_list_cmd` instead of copying it, so that list must stay unchanged
  // until the handler returns.
  const std::vector<rt::Value>& words_;
};

using Handler = void (*)(text_typer&, const Args&);

// Sets a number field from argument 0, when it is a number of at least `min`.
template <typename T>
void SetNumber(const Args& a, T* field, double min = -1e300) {
  double v = 0;
  // The limit is tested before any flooring: with a minimum of 0, -0.5 is refused rather than
  // turned into -1.
  if (!a.Number(0, &v) || v < min) return;
  // An int field gets the floored and range-limited value, so 2.7 is stored as 2; any other field
  // type takes the number with its fraction.
  if constexpr (std::is_same_v<T, int>) {
    *field = ToInt(v);
  } else {
    *field = v;
  }
}

// A backquoted word arrives as a string and an unknown bare word as a number, so `true` counts as
// a boolean only when a macro of that name holds one. The number 1 leaves the field as it was.
void SetBool(const Args& a, bool* field) {
  bool v = false;
  if (a.Bool(0, &v)) *field = v;
}

int ColorOf(const rt::Value& v) {
  if (const std::string* s = std::get_if<std::string>(&v)) return GetColorFromString(*s);
  // Only the low 24 bits are kept, so -1 becomes 0xFFFFFF and 16777216 becomes 0.
  if (const double* d = std::get_if<double>(&v)) return ToInt(*d) & 0xFFFFFF;
  return rt::kColorWhite;
}

void SetColors(const Args& a, std::array<int, 4>* colors) {
  // One argument colours all four entries and four set them in the order given; with any other
  // count the colours stay as they are.
  if (a.count() == 1) {
    colors->fill(ColorOf(*a.at(0)));
  } else if (a.count() == 4) {
    for (size_t i = 0; i < 4; ++i) (*colors)[i] = ColorOf(*a.at(i));
  }
}

// One colour for the top and one for the bottom; CmdColor repeats each of them to fill the four
// entries of a colour array.
struct ColorPreset {
  int text_top, text_bottom, shadow_top, shadow_bottom;
};
constexpr ColorPreset kPresetWhite{rt::Color_Make(255, 255, 255), rt::Color_Make(255, 255, 255),
                                   rt::Color_Make(49, 49, 79), rt::Color_Make(15, 15, 115)};
constexpr ColorPreset kPresetYellow{rt::Color_Make(255, 255, 195), rt::Color_Make(255, 255, 60),
                                    rt::Color_Make(76, 76, 0), rt::Color_Make(76, 76, 0)};
constexpr ColorPreset kPresetRed{rt::Color_Make(255, 195, 195), rt::Color_Make(255, 60, 60),
                                 rt::Color_Make(76, 0, 0), rt::Color_Make(76, 0, 0)};

void CmdColor(text_typer& t, const Args& a) {
  const std::string* name = a.String(0);
  if (!name) return;
  const ColorPreset* preset = nullptr;
  // The choice is made on the resolved colour, not on the spelling of the name, so every string
  // that resolves to one of these three colours gets its preset.
  switch (GetColorFromString(*name)) {
    case rt::kColorWhite:
      preset = &kPresetWhite;
      break;
    case rt::kColorYellow:
      preset = &kPresetYellow;
      break;
    case rt::kColorRed:
      preset = &kPresetRed;
      break;
    default:
      return;  // black and the greys have no preset
  }
  // Entries 0 and 1 take the top colour and entries 2 and 3 the bottom one. For yellow that is
  // (255, 255, 195) twice, then (255, 255, 60) twice. The outline colours are left alone.
  t._color_text = {preset->text_top, preset->text_top, preset->text_bottom, preset->text_bottom};
  t._color_shadow = {preset->shadow_top, preset->shadow_top, preset->shadow_bottom,
                     preset->shadow_bottom};
}

void CmdSleep(text_typer& t, const Args& a) {
  // A skipped or instant text must not stop at its sleeps, so the command is dropped and any value
  // already in `_sleep` stays.
  if (t._skipping || t._instant) return;
  SetNumber(a, &t._sleep, 0);
}

// Ends a running skip, so sleeps written after the pause count again unless the text is instant,
// and clears the waits in progress so that none is left over when typing resumes.
void CmdPause(text_typer& t, const Args&) {
  t._paused = true;
  t._skipping = false;
  t._sleep = 0;
  t._char_frame_remain = 0;
}

// In a dialog box this follows the pause that ends each string; ui_dialog then finds its typer
// gone and fetches the next string. ReadCommand moves the read position before running a command
// and does not touch the typer afterwards.
void CmdEnd(text_typer& t, const Args&) { rt::Instance_Destroy(&t); }

void CmdFont(text_typer& t, const Args& a) {
  double v = 0;
  // CurrentGroup indexes `_font_group` with `_font` unchecked, so the range has to be enforced
  // here. Since the test comes before flooring, 1.5 selects group 1 while -0.5 is refused.
  if (a.Number(0, &v) && v >= 0 && v < kTyperFontGroupCount) t._font = ToInt(v);
}

void CmdScale(text_typer& t, const Args& a) {
  double v = 0;
  if (!a.Number(0, &v)) return;
  t._scale_x = v;
  t._scale_y = v;
}

void CmdShadowPos(text_typer& t, const Args& a) {
  double v = 0;
  if (!a.Number(0, &v)) return;
  t._shadow_x = v;
  t._shadow_y = v;
}

// Draws a sprite as if it were a letter: it lends the sprite to `_char_sprite`, lets PlaceChar do
// the placing, then takes it back.
void CmdSprite(text_typer& t, const Args& a) {
  const rt::Value* what = a.at(0);
  if (!what) return;
  int sprite = -1;
  if (const std::string* name = std::get_if<std::string>(what)) {
    sprite = rt::Sprite_Find(*name);
    // The sprite's own name comes first; the language pack is asked only when no sprite is called
    // that.
    if (sprite < 0) sprite = Lang_GetSprite(*name);
  } else if (IsNumber(*what)) {
    sprite = ToInt(std::get<double>(*what));
  }
  if (!rt::Sprite_Exists(sprite)) return;
  double frame = 0;
  // The frame may be left out, but one that is present and not a number cancels the command before
  // the typer's state has changed.
  if (a.at(1) && !a.Number(1, &frame)) return;
  // PlaceChar uses the sprite only while `_char` is empty, so a letter left here would be placed
  // instead.
  t._char.clear();
  t._char_sprite = sprite;
  t._char_sprite_image = ToInt(frame);
  PlaceChar(t, true);
  // Back to no sprite, so that the loan ends with this one placement.
  t._char_sprite = -1;
  t._char_sprite_image = 0;
}

void CmdVoice(text_typer& t, const Args& a) {
  double v = 0;
  if (!a.Number(0, &v)) return;
  // -1 must match exactly, while other values are floored after the range test: 0.9 gives group 0
  // and -0.5 is ignored.
  if (v == -1 || (v >= 0 && v < kTyperVoiceGroupCount)) t._voice = ToInt(v);
}

void CmdVoiceSingle(text_typer& t, const Args& a) {
  double v = 0;
  if (!a.Number(0, &v)) return;
  // The limit is the size of the voice group selected now, so `voice` has to come before
  // `voice_single`. With three sounds in the group 0 to 2 pass; with no group selected the size is
  // 0 and only -1 passes.
  const bool has_group = t._voice >= 0 && t._voice < kTyperVoiceGroupCount;
  const double size = has_group ? static_cast<double>(t._voice_group[t._voice].size()) : 0;
  if (v == -1 || (v >= 0 && v < size)) t._voice_single = ToInt(v);
}

// The name belongs in backquotes, since a bare word has already been replaced by its macro's value
// or by a number. Defining an existing name overwrites its value.
void CmdDefine(text_typer& t, const Args& a) {
  const std::string* name = a.String(0);
  const rt::Value* value = a.at(1);
  if (!name || !value || IsBool(*value)) return;
  // Both pointers lead into the command's word list, which holds copies of macro values, so the
  // map may grow here without invalidating them.
  t._map_macro[*name] = *value;
}

void CmdUndefine(text_typer& t, const Args& a) {
  if (const std::string* name = a.String(0)) {
    const auto found = t._map_macro.find(*name);
    if (found != t._map_macro.end()) t._map_macro.erase(found);
  }
}

void CmdInsert(text_typer& t, const Args& a) {
  const rt::Value* v = a.at(0);
  // The inserted text is read next like the rest of the string, so commands inside it run too.
  if (v && !IsBool(*v)) InsertText(t, FormatValue(*v));
}

// Both values must be strings or both numbers, which CmdIf checks first; a mixed pair would make
// std::get throw. Returns false, with `result` untouched, for an unknown operator.
bool Compare(const rt::Value& x, const std::string& op, const rt::Value& y, bool* result) {
  auto test = [&](const auto& l, const auto& r) {
    if (op == "==") {
      *result = l == r;
    } else if (op == "!=") {
      *result = l != r;
    } else if (op == ">") {
      *result = l > r;
    } else if (op == ">=") {
      *result = l >= r;
    } else if (op == "<") {
      *result = l < r;
    } else if (op == "<=") {
      *result = l <= r;
    } else {
      return false;
    }
    return true;
  };
  if (IsString(x)) {
    // Character codes: compare the bytes as unsigned.
    const std::string& l = std::get<std::string>(x);
    const std::string& r = std::get<std::string>(y);
    const int c = std::char_traits<char>::compare(l.data(), r.data(), std::min(l.size(), r.size()));
    // When the shared part is equal the shorter string comes first: "ab" against "abc" gives -1,
    // so `<` holds. The order is then compared with 0 using the same operator.
    const int order = c != 0 ? c : (l.size() < r.size() ? -1 : (l.size() > r.size() ? 1 : 0));
    return test(order, 0);
  }
  return test(std::get<double>(x), std::get<double>(y));
}

// The words are left value, operator, right value, text, and optionally `else` with a second text.
// The operator needs backquotes, as a bare one would arrive as a number. So {if 2 `>` 1 `a` `else`
// `b`} inserts "a".
void CmdIf(text_typer& t, const Args& a) {
  auto as_number = [](const rt::Value* v) -> rt::Value {
    // Booleans become 1 or 0, so a boolean macro can be compared with a number or with another
    // boolean. A missing value stays a boolean, which the kind check then refuses.
    if (v && IsBool(*v)) return std::get<bool>(*v) ? 1.0 : 0.0;
    return v ? *v : rt::Value(false);
  };
  const rt::Value lhs = as_number(a.at(0));
  const rt::Value rhs = as_number(a.at(2));
  const std::string* op = a.String(1);
  const rt::Value* then_text = a.at(3);
  const rt::Value* else_word = a.at(4);
  const rt::Value* else_text = a.at(5);
  auto is_text = [](const rt::Value* v) { return v && (IsString(*v) || IsNumber(*v)); };
  const bool same_kind = (IsString(lhs) && IsString(rhs)) || (IsNumber(lhs) && IsNumber(rhs));
  if (!a.at(0) || !a.at(2) || !same_kind || !op || !is_text(then_text)) return;
  // A malformed else part cancels the whole command, even when the condition would have been true.
  if (else_word && !(IsString(*else_word) && is_text(else_text))) return;
  bool result = false;
  if (!Compare(lhs, *op, rhs, &result)) return;
  if (result) {
    InsertText(t, FormatValue(*then_text));
  } else if (else_word && std::get<std::string>(*else_word) == "else") {
    InsertText(t, FormatValue(*else_text));
  }
}

// Three forms: no argument resets the choice and its macro, a string resets the choice and stores
// the macro name, and a number records where the cursor for that option goes.
void CmdChoice(text_typer& t, const Args& a) {
  const rt::Value* v = a.at(0);
  if (!v) {
    t._choice = 0;
    t._choice_macro = false;
  } else if (const std::string* macro = std::get_if<std::string>(v)) {
    t._choice = 0;
    t._choice_macro = *macro;
  } else if (IsNumber(*v)) {
    const double option = std::get<double>(*v);
    // MarkChoice uses the option as an index into the stored cursor positions, so only exactly 0
    // or 1 may pass; 0.5 is not floored. The position comes from the pen, so the command belongs
    // right before the option's text.
    if (option == 0 || option == 1) MarkChoice(t, static_cast<int>(option));
  }
}

void CmdScript(text_typer&, const Args& a) {
  const std::string* name = a.String(0);
  // The name is tested first because without any argument `count() - 1` would wrap around to a
  // huge number.
  if (!name || a.count() - 1 > static_cast<size_t>(rt::kFunctionMaxArgs)) return;
  std::vector<rt::Value> args;
  args.reserve(a.count() - 1);
  // Argument 0 is the function's name, so the function's own arguments start at 1.
  for (size_t i = 1; i < a.count(); ++i) args.push_back(*a.at(i));
  rt::Function_Call(*name, args);
}

void CmdSound(text_typer&, const Args& a) {
  const rt::Value* v = a.at(0);
  if (!v) return;
  int sound = -1;
  if (const std::string* name = std::get_if<std::string>(v)) {
    sound = rt::Sound_Find(*name);
  } else if (IsNumber(*v)) {
    sound = ToInt(std::get<double>(*v));
  }
  if (rt::Sound_Exists(sound)) rt::Audio_Play(sound, 0, false);
}

void CmdFace(text_typer& t, const Args& a) {
  double v = 0;
  // The test keeps SetFace's index inside its two-entry table; -1 takes the typer's face away.
  if (a.Number(0, &v) && (v == -1 || (v >= 0 && v < 2))) SetFace(t, ToInt(v));
}

void CmdFaceEmotion(text_typer& t, const Args& a) {
  double v = 0;
  // Passed on unfloored; SetFaceEmotion converts it and applies it to the typer's own face and to
  // every face whose id is linked.
  if (a.Number(0, &v)) SetFaceEmotion(t, v);
}

void CmdCharDir(text_typer&, const Args& a) {
  double id = 0, dir = 0;
  if (a.Number(0, &id) && a.Number(1, &dir)) SetCharDir(id, dir);
}

void CmdCharMove(text_typer&, const Args& a) {
  double id = 0, dir = 0, amount = 0;
  // SetCharMove drops the move unless the floored direction is 0, 90, 180 or 270, so 90.5 walks as
  // 90 and 45 does nothing.
  if (a.Number(0, &id) && a.Number(1, &dir) && a.Number(2, &amount)) SetCharMove(id, dir, amount);
}

void CmdCharPlayerMoveable(text_typer&, const Args& a) {
  double v = 0;
  // Expects a number: a boolean argument is ignored here, unlike in the on/off commands that use
  // SetBool.
  if (a.Number(0, &v)) SetPlayerMoveable(v);
}

void CmdMurrik(text_typer&, const Args& a) {
  // Any kind of value is accepted, because SetBossPose converts it to a number itself.
  if (const rt::Value* v = a.at(0)) SetBossPose(*v);
}

const std::unordered_map<std::string_view, Handler>& Commands() {
  // Built on the first call and kept from then on. The string_view keys point at literals, which
  // live as long as the program; a key made from a temporary string would dangle.
  static const std::unordered_map<std::string_view, Handler> table = {
      // Timing and flow.
      {"speed", [](text_typer& t, const Args& a) { SetNumber(a, &t._speed, 0); }},
      {"sleep", CmdSleep},
      {"pause", CmdPause},
      {"instant", [](text_typer& t, const Args& a) { SetBool(a, &t._instant); }},
      {"skippable", [](text_typer& t, const Args& a) { SetBool(a, &t._skippable); }},
      {"skip_space", [](text_typer& t, const Args& a) { SetBool(a, &t._skip_space); }},
      {"clear", [](text_typer& t, const Args&) { ClearLetters(t); }},
      {"end", CmdEnd},
      // Appearance.
      {"color", CmdColor},
      {"color_text", [](text_typer& t, const Args& a) { SetColors(a, &t._color_text); }},
      {"color_shadow", [](text_typer& t, const Args& a) { SetColors(a, &t._color_shadow); }},
      {"color_outline", [](text_typer& t, const Args& a) { SetColors(a, &t._color_outline); }},
      {"shadow", [](text_typer& t, const Args& a) { SetBool(a, &t._shadow); }},
      {"outline", [](text_typer& t, const Args& a) { SetBool(a, &t._outline); }},
      {"shadow_pos", CmdShadowPos},
      {"shadow_x", [](text_typer& t, const Args& a) { SetNumber(a, &t._shadow_x); }},
      {"shadow_y", [](text_typer& t, const Args& a) { SetNumber(a, &t._shadow_y); }},
      {"alpha", [](text_typer& t, const Args& a) { SetNumber(a, &t._alpha); }},
      {"alpha_text", [](text_typer& t, const Args& a) { SetNumber(a, &t._alpha_text); }},
      {"alpha_shadow", [](text_typer& t, const Args& a) { SetNumber(a, &t._alpha_shadow); }},
      {"alpha_outline", [](text_typer& t, const Args& a) { SetNumber(a, &t._alpha_outline); }},
      {"effect",
       [](text_typer& t, const Args& a) {
         // Only exactly 0 shakes; -1 and every other number (0.5 included) are still.
         double v = 0;
         if (!a.Number(0, &v) || v < -1) return;
         // Stores one of three values: -0.5 and 3 both become 1, while a number below -1 has
         // already been refused.
         t._effect = v == 0 ? 0 : v == -1 ? -1 : 1;
       }},
      {"font", CmdFont},
      {"scale", CmdScale},
      {"scale_x", [](text_typer& t, const Args& a) { SetNumber(a, &t._scale_x); }},
      {"scale_y", [](text_typer& t, const Args& a) { SetNumber(a, &t._scale_y); }},
      {"depth", [](text_typer& t, const Args& a) { SetNumber(a, &t.depth); }},
      {"gui", [](text_typer& t, const Args& a) { SetBool(a, &t._gui); }},
      // Layout.
      {"space_x", [](text_typer& t, const Args& a) { SetNumber(a, &t._space_x); }},
      {"space_y", [](text_typer& t, const Args& a) { SetNumber(a, &t._space_y); }},
      {"sprite", CmdSprite},
      // Voices.
      {"voice", CmdVoice},
      {"voice_single", CmdVoiceSingle},
      // Macros and logic.
      {"define", CmdDefine},
      {"undefine", CmdUndefine},
      {"insert", CmdInsert},
      {"if", CmdIf},
      {"choice", CmdChoice},
      {"script", CmdScript},
      {"sound", CmdSound},
      // Faces and overworld characters.
      {"face", CmdFace},
      {"face_emotion", CmdFaceEmotion},
      {"face_link", [](text_typer& t, const Args& a) { SetNumber(a, &t._face_linked); }},
      {"face_unlink", [](text_typer& t, const Args&) { t._face_linked = -1; }},
      {"char_link", [](text_typer& t, const Args& a) { SetNumber(a, &t._char_linked); }},
      {"char_unlink", [](text_typer& t, const Args&) { t._char_linked = -1; }},
      {"char_dir", CmdCharDir},
      {"char_move", CmdCharMove},
      {"char_player_moveable", CmdCharPlayerMoveable},
      // The boss.
      {"murrik", CmdMurrik},
  };
  return table;
}

}  // namespace

void RunCommand(text_typer& t) {
  if (t._list_cmd.empty()) return;
  const std::string* name = std::get_if<std::string>(&t._list_cmd.front());
  // ReadCommand stores the first word as a string without macro lookup, so a macro cannot rename a
  // command; `{}` gives an empty name, which matches no entry.
  if (!name) return;
  const auto found = Commands().find(*name);
  if (found != Commands().end()) found->second(t, Args(t._list_cmd));
}

bool InsertText(text_typer& t, const std::string& text) {
  // The limit covers the whole string, including what has already been read, and an insert that
  // does not fit is refused entirely rather than cut. This also stops a macro whose text inserts
  // itself again and again.
  if (t.text.size() + text.size() > kTyperMaxTextLength) {
    // The flag keeps a repeated refusal from filling the log.
    if (!t._insert_refused) {
      rt::Debug_Log("Text typer insert refused: the text would grow past " +
                    std::to_string(kTyperMaxTextLength) + " characters.");
    }
    t._insert_refused = true;
    return false;
  }
  // `_char_proc` counts from 1. In "{insert `x`}b" the "}" has index 11, so ReadCommand sets 13
  // and the text goes in at index 12, just before "b". A position past the end appends.
  const size_t at = std::min(t.text.size(), static_cast<size_t>(t._char_proc - 1));
  t.text.insert(at, text);
  return true;
}

}  // namespace hm::typer
