// The typing step: commands, line breaks and skipped spaces take no time; each visible
// character becomes a letter, with a voice blip, and the pen moves on.

#include <algorithm>

#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/data/random.h"
#include "runtime/graphics/sprite.h"
#include "runtime/objects/instances.h"
#include "text/object_ids.h"
#include "text/text_single.h"
#include "text/typer_internal.h"

namespace hm::typer {
namespace {

// The read position counts from 1, so the string index is one less; it must be at least 1, or the
// cast wraps to a huge index.
size_t Pos(const text_typer& t) { return static_cast<size_t>(t._char_proc - 1); }

// Bytes of the space (U+0020 or the ideographic space U+3000) at `i`, or 0.
size_t SpaceAt(const std::string& s, size_t i) {
  if (i < s.size() && s[i] == ' ') return 1;
  // A sequence cut off by the end of the string does not match. An index equal to the size is
  // accepted, but one beyond it makes compare throw.
  if (s.compare(i, 3, "\xE3\x80\x80") == 0) return 3;
  return 0;
}

bool IsSpace(const std::string& c) { return c == " " || c == "\xE3\x80\x80"; }

// Bytes of the UTF-8 character at `i`, held inside the string.
size_t CharLength(const std::string& s, size_t i) {
  // The lead byte alone gives the length: 0xE3 means 3 bytes, and anything below 0xC0, stray
  // continuation bytes included, counts as 1. The final min keeps a truncated character from
  // reaching past the end.
  const auto lead = static_cast<unsigned char>(s[i]);
  size_t n = 1;
  if (lead >= 0xF0) {
    n = 4;
  } else if (lead >= 0xE0) {
    n = 3;
  } else if (lead >= 0xC0) {
    n = 2;
  }
  return std::min(n, s.size() - i);
}

// Skipping and instant typing override a sleep but not a pause.
bool MayGoOn(const text_typer& t) {
  return t.alive() && (t._sleep == 0 || t._skipping || t._instant) && !t._paused && !IsFinished(t);
}

bool AtFreeCharacter(const text_typer& t) {
  if (IsFinished(t)) return false;
  const char c = t.text[Pos(t)];
  return c == '{' || c == '&' || (t._skip_space && SpaceAt(t.text, Pos(t)) > 0);
}

void PlayVoice(text_typer& t) {
  if (t._voice_played || t._skipping || t._instant) return;
  if (t._voice < 0 || t._voice >= kTyperVoiceGroupCount) return;
  const std::vector<int>& group = t._voice_group[t._voice];
  if (group.empty()) return;
  // A single-voice index outside the group falls back to a random pick from it.
  const bool fixed = t._voice_single >= 0 && t._voice_single < static_cast<int>(group.size());
  const int sound = fixed ? group[t._voice_single] : group[rt::Random_Index(group.size())];
  if (!rt::Sound_Exists(sound)) return;
  rt::Audio_StopSound(sound);
  rt::Audio_Play(sound, 0, false);
  t._voice_played = true;
}

void CreateLetter(text_typer& t, const TyperFont& f, const rt::Sprite* sprite) {
  auto* letter = static_cast<text_single*>(
      rt::Instance_CreateDepth(t.x + t._char_x, t.y + t._char_y, t.depth, OBJ_TEXT_SINGLE));
  if (!letter) return;
  letter->text = t._char;
  letter->font = f.font;
  letter->scale_x = t._scale_x * f.scale_x;
  letter->scale_y = t._scale_y * f.scale_y;
  letter->angle = t._angle;
  letter->shadow = t._shadow;
  letter->outline = t._outline;
  letter->color_text = t._color_text;
  letter->color_shadow = t._color_shadow;
  letter->color_outline = t._color_outline;
  letter->shadow_x = t._shadow_x;
  letter->shadow_y = t._shadow_y;
  letter->alpha = t._alpha;
  letter->alpha_text = t._alpha_text;
  letter->alpha_shadow = t._alpha_shadow;
  letter->alpha_outline = t._alpha_outline;
  letter->effect = t._effect;
  letter->gui = t._gui;
  if (sprite) {
    letter->sprite = t._char_sprite;
    letter->sprite_image = t._char_sprite_image;
    letter->x += sprite->xorigin * t._scale_x;
    letter->y += sprite->yorigin * t._scale_y;
  }
  // Recorded by id so that FollowMovement can shift the letter and ClearLetters can destroy it.
  t._list_inst.push_back(letter->id());
}

// One step: free characters first, then at most one typed character.
void TypingStep(text_typer& t) {
  // Conditions are tested again after each command, since one can start a sleep, pause the typer,
  // finish the text or remove the typer.
  while (MayGoOn(t) && AtFreeCharacter(t)) {
    while (MayGoOn(t) && t.text[Pos(t)] == '{') ReadCommand(t);
    if (!t.alive()) return;
    while (!IsFinished(t) && t.text[Pos(t)] == '&') {
      LineBreak(t);
      ++t._char_proc;
    }
    if (!t._skip_space) continue;
    while (!IsFinished(t)) {
      const size_t n = SpaceAt(t.text, Pos(t));
      if (n == 0) break;
      t._char = t.text.substr(Pos(t), n);
      t._char_proc += static_cast<int>(n);
      // Skipped spaces still advance the pen, but make no voice and set no frame delay.
      PlaceChar(t, false);
    }
  }
  if (!MayGoOn(t)) return;
  size_t i = Pos(t);
  // A backslash makes the next character literal, so an escaped brace is typed instead of opening
  // a command. A backslash ending the text is typed itself.
  if (t.text[i] == '\\' && i + 1 < t.text.size()) ++i;
  const size_t n = CharLength(t.text, i);
  t._char = t.text.substr(i, n);
  // Back to counting from 1: a 3-byte character at index 4 leaves the position at 8, which is
  // index 7.
  t._char_proc = static_cast<int>(i + n) + 1;
  PlaceChar(t, true);
  t._char_frame_remain = t._speed;
}

}  // namespace

bool IsFinished(const text_typer& t) { return t._char_proc > static_cast<int>(t.text.size()); }

void TypeBurst(text_typer& t) {
  const int per_frame = std::max(1, t._char_per_frame);
  int steps = 0;
  while (t.alive() && !IsFinished(t) && !t._paused) {
    const int before = t._char_proc;
    const size_t length = t.text.size();
    TypingStep(t);
    ++steps;
    // The per-frame limit counts steps, not commands, and does not apply while skipping or
    // instant.
    if (!(t._skipping || t._instant) && steps >= per_frame) break;
    // Nothing was read (a sleep read before a skip began holds the text): wait a frame.
    if (t.alive() && t._char_proc == before && t.text.size() == length) break;
  }
}

void PlaceChar(text_typer& t, bool with_voice) {
  const TyperFont& f = CurrentFont(t);
  const rt::Sprite* sprite = t._char.empty() ? rt::Sprite_Get(t._char_sprite) : nullptr;
  // Spaces create no letter and only move the pen; an empty character stands for a sprite.
  if (sprite || (!t._char.empty() && !IsSpace(t._char))) CreateLetter(t, f, sprite);
  if (with_voice) PlayVoice(t);
  const double glyph = sprite ? sprite->width : MeasureWidth(f.font, t._char);
  // Spacing is scaled together with the glyph: width 8, font spacing 1, extra spacing 0, font
  // scale 1 and typer scale 2 move the pen 18.
  t._char_x += (glyph + f.space_x + t._space_x) * f.scale_x * t._scale_x;
  t.width = std::max(t.width, t._char_x);
}

void LineBreak(text_typer& t) {
  const TyperFont& f = CurrentFont(t);
  t._char_x = 0;
  // A space's height stands for the line height, so the step does not depend on what the line
  // holds.
  t._char_y +=
      (MeasureHeight(f.font, " ") + CurrentGroup(t).space_y + t._space_y) * f.scale_y * t._scale_y;
  t.height = std::max(t.height, t._char_y);
}

}  // namespace hm::typer
