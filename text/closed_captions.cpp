#include "text/closed_captions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/anim.h"
#include "core/named_sprite.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/sprite.h"
#include "runtime/objects/instances.h"
#include "text/object_ids.h"
#include "text/text_typer.h"

namespace hm {
namespace {

// Captions are placed whole at once, at dialog size, in screen space above the panel; the
// closing line break makes a one-line caption count one line of height.
constexpr const char* kCaptionPrefix = "{instant true}{alpha 1}{gui true}{scale 2}{depth -200}";
constexpr const char* kCaptionSuffix = "&";

constexpr const char* kOverrideAlpha = "override_alpha";

NamedSprite g_corner(kCaptionCornerSprite);

text_typer* Typer(int id) { return rt::Instance_Find<text_typer>(id); }

// Tweens the letters' opacity of a caption, replacing a fade still running on it.
void FadeCaption(int typer, double from, double to, double delay) {
  Anim_Destroy(typer, kOverrideAlpha);
  Anim_Create(typer, kOverrideAlpha, TWEEN_LINEAR, EASE_IN, from, to - from, kCaptionFadeTime,
              delay);
}

template <typename T>
void EraseAt(std::vector<T>& list, std::size_t i) {
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace

std::string CC_CaptionText(std::string_view caption) {
  std::string text = kCaptionPrefix;
  text += caption;
  text += kCaptionSuffix;
  return text;
}

void closed_captions::DeclareFields(rt::FieldList<closed_captions>& fields) {
  RT_FIELDS(fields, _x, _y, _up, _down, _left, _right, _color, _alpha, _alpha_base, _showed,
            _up_previous);
}

void closed_captions::OnCreate() {
  // One panel serves every room of the run.
  persistent = true;
}

void closed_captions::OnStep() {
  PlacePending();
  CountDown();
  ExpireOldest();
  const double content = ContentHeight();
  FollowContentHeight(content);
  Layout(content);
  FinishFadingOut();
  FadePanel();
}

void closed_captions::PlacePending() {
  for (std::size_t i = 0; i < _queue_text.size(); ++i) {
    rt::Instance* inst = rt::Instance_CreateDepth(0, 0, kCaptionTextDepth, OBJ_TEXT_TYPER);
    if (!inst) continue;  // no typer type: the caption cannot be shown
    auto* typer = static_cast<text_typer*>(inst);
    const int id = typer->id();
    typer->text = CC_CaptionText(_queue_text[i]);
    rt::Instance_UserEvent(typer, kTyperEventTypeNow);
    // A caption holding {end} is gone already; the countdown then drops it.
    if (rt::Instance_Exists(id)) {
      typer->override_alpha_enabled = true;
      typer->override_alpha = 0;
      FadeCaption(id, 0, 1, kCaptionFadeInDelay);
    }
    _list_inst.push_back(id);
    _list_time.push_back(_queue_duration[i]);
  }
  _queue_text.clear();
  _queue_duration.clear();
}

void closed_captions::CountDown() {
  for (std::size_t i = 0; i < _list_inst.size(); ++i) {
    if (!rt::Instance_Exists(_list_inst[i])) {
      _list_time[i] = 0;
    } else if (_list_time[i] > 0) {
      _list_time[i] -= 1;
    }
  }
}

// Only the oldest caption may leave, so a long caption holds back the shorter ones after it.
void closed_captions::ExpireOldest() {
  while (!_list_inst.empty() && _list_time.front() <= 0) {
    const int id = _list_inst.front();
    if (rt::Instance_Exists(id)) {
      FadeCaption(id, 1, 0, 0);
      _list_destroy_inst.push_back(id);
      _list_destroy_time.push_back(kCaptionFadeTime);
    }
    EraseAt(_list_inst, 0);
    EraseAt(_list_time, 0);
  }
}

double closed_captions::ContentHeight() const {
  double content = 0;
  for (int id : _list_inst) {
    if (const text_typer* typer = Typer(id)) content += typer->height;
  }
  return content;
}

void closed_captions::FollowContentHeight(double content) {
  if (content == _up_previous) return;
  // Growing follows at once so a new caption has room; shrinking waits for the fade-out.
  const double delay = content < _up_previous ? kCaptionShrinkDelay : 0;
  Anim_Destroy(id(), "_up");
  Anim_Create(id(), "_up", TWEEN_CUBIC, EASE_OUT, _up, content - _up, kCaptionFadeTime, delay);
  _up_previous = content;
}

// Older captions stack upward from the panel's current top, so they slide up as it grows;
// the newest always sits on the bottom edge.
void closed_captions::Layout(double content) {
  double y = _y - std::min(content, _up);
  for (std::size_t i = 0; i < _list_inst.size(); ++i) {
    text_typer* typer = Typer(_list_inst[i]);
    if (!typer) continue;
    typer->x = _x - _left;
    typer->y = i + 1 == _list_inst.size() ? _y - typer->height : y;
    y += typer->height;
  }
}

void closed_captions::FinishFadingOut() {
  for (std::size_t i = 0; i < _list_destroy_inst.size();) {
    rt::Instance* typer = rt::Instance_Find(_list_destroy_inst[i]);
    if (typer && _list_destroy_time[i] > 0) {
      _list_destroy_time[i] -= 1;
      ++i;
      continue;
    }
    if (typer) rt::Instance_Destroy(typer);
    EraseAt(_list_destroy_inst, i);
    EraseAt(_list_destroy_time, i);
  }
}

// A fade replaces the one still running, so a caption that arrives while the panel fades out
// is not left on an invisible panel.
void closed_captions::FadePanel() {
  if (!_showed && !_list_inst.empty()) {
    _showed = true;
    Anim_Destroy(id(), "_alpha");
    Anim_Create(id(), "_alpha", TWEEN_LINEAR, EASE_IN, 0, 1, kCaptionFadeTime);
  } else if (_showed && _list_inst.empty()) {
    _showed = false;
    Anim_Destroy(id(), "_alpha");
    Anim_Create(id(), "_alpha", TWEEN_LINEAR, EASE_IN, 1, -1, kCaptionFadeTime,
                kCaptionPanelFadeOutDelay);
  }
}

void closed_captions::OnDrawGui() {
  const double alpha = _alpha_base * _alpha;
  if (alpha <= 0) return;
  // Whole pixels, so the translucent pieces meet without overlapping or leaving gaps.
  const double left = std::round(_x - _left), right = std::round(_x + _right);
  const double top = std::round(_y - _up), bottom = std::round(_y + _down);
  const int corner = g_corner.id();
  const rt::Sprite* sprite = rt::Sprite_Get(corner);
  const double w = sprite ? sprite->width : 0, h = sprite ? sprite->height : 0;

  const int old_color = rt::Draw_GetColor();
  const double old_alpha = rt::Draw_GetAlpha();
  rt::Draw_SetColor(_color);
  rt::Draw_SetAlpha(alpha);
  auto fill = [](double x1, double y1, double x2, double y2) {
    if (x2 > x1 && y2 > y1) rt::Draw_Rectangle(x1, y1, x2 - 1, y2 - 1);
  };
  fill(left, top, right, bottom);
  fill(left - w, top, left, bottom);
  fill(right, top, right + w, bottom);
  fill(left, top - h, right, top);
  fill(left, bottom, right, bottom + h);
  if (sprite) {
    // The sprite is the top-left corner; the others are its mirror images.
    rt::Draw_SpriteExt(corner, 0, left - w, top - h, 1, 1, 0, _color, alpha);
    rt::Draw_SpriteExt(corner, 0, right + w, top - h, -1, 1, 0, _color, alpha);
    rt::Draw_SpriteExt(corner, 0, left - w, bottom + h, 1, -1, 0, _color, alpha);
    rt::Draw_SpriteExt(corner, 0, right + w, bottom + h, -1, -1, 0, _color, alpha);
  }
  rt::Draw_SetColor(old_color);
  rt::Draw_SetAlpha(old_alpha);
}

void closed_captions::FreeTables() {
  _queue_text.clear();
  _queue_duration.clear();
  _list_inst.clear();
  _list_time.clear();
  _list_destroy_inst.clear();
  _list_destroy_time.clear();
}

void closed_captions::OnGameEnd() { FreeTables(); }

void closed_captions::OnCleanUp() { FreeTables(); }

bool CC_Add(std::string_view text, double time) {
  for (rt::Instance* inst : rt::Instances(OBJ_CLOSED_CAPTIONS)) {
    auto* cc = static_cast<closed_captions*>(inst);
    cc->_queue_text.emplace_back(text);
    cc->_queue_duration.push_back(time);
  }
  return true;
}

}  // namespace hm
