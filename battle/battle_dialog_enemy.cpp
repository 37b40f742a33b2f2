/*
 * Shows a speech bubble around a point and ties its life to the typer that writes its text.
 * Creation makes an empty typer and sets a one-frame alarm, which leaves the creator time to fill
 * in text and template; the alarm then fixes the geometry, shows the bubble and hands over the
 * text. From then on each step moves the typer along with the bubble. When the typer is gone the
 * bubble follows it, and when the bubble goes first its clean-up removes the typer.
 */
#include "battle/battle_dialog_enemy.h"

#include <array>
#include <optional>

#include "battle/battle_enemy.h"
#include "battle/boss_port.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/named_sprite.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/sprite.h"

namespace hm {
namespace {

// Black letters in the bubble font, two frames a letter, drawn above the bubble; the speech
// waits for confirm on its last page and its end removes the typer (and so the bubble).
constexpr const char* kTextPrefix =
    "{shadow false}{color_text `black`}{speed 2}{font 2}{depth -710}";
constexpr const char* kTextSuffix = "{pause}{end}";

struct BubbleLayout {
  double dir;
  bool show_spike;
  bool wide_spike;
  double up, down, left, right;
  std::optional<double> text_offset_y;  // left alone when absent
};

// The row index is the template number, so the order matters. Row 0 gives a text area 190 wide and
// 20 + 65 = 85 high that begins at the bubble's own x.
constexpr std::array<BubbleLayout, kBubbleTemplateCount> kLayouts{{
    {kBubbleSpikeLeft, true, true, 20, 65, 0, 190, std::nullopt},
    {kBubbleSpikeRight, true, true, 20, 65, 190, 0, std::nullopt},
    {kBubbleSpikeLeft, true, false, 42, 42, 0, 65, std::nullopt},
    {kBubbleSpikeRight, true, false, 42, 42, 65, 0, std::nullopt},
    // A small label without a spike; its text sits a little higher.
    {kBubbleSpikeLeft, false, true, 2, 2, 24, 24, -6.0},
    {kBubbleSpikeLeft, true, true, 20, 55, 0, 190, std::nullopt},
}};

NamedSprite g_corner("spr_battle_dialog_enemy_corner");
NamedSprite g_corner_vanilla("spr_battle_dialog_enemy_corner_1");
NamedSprite g_spike_wide("spr_battle_dialog_enemy_spike_wide");
NamedSprite g_spike_narrow("spr_battle_dialog_enemy_spike_narrow");

// Fills the pixels from (x, y) over w by h.
void Fill(double x, double y, double w, double h) {
  // The rectangle call takes inclusive corners, hence the - 1: a width of 3 from x = 10 ends at
  // 12. An empty size would put the second corner before the first, so it is dropped here.
  if (w <= 0 || h <= 0) return;
  rt::Draw_Rectangle(x, y, x + w - 1, y + h - 1);
}

}  // namespace

void battle_dialog_enemy::DeclareFields(rt::FieldList<battle_dialog_enemy>& fields) {
  RT_FIELDS(fields, fast, dir, show_spike, wide_spike, up, down, left, right, text_offset_x,
            text_offset_y);
  // Added by hand because `template` is a C++ keyword and cannot name the member itself.
  fields.Add("template", &battle_dialog_enemy::template_);
}

void battle_dialog_enemy::OnCreate() {
  // Just behind the boss; without one, just behind the enemies.
  const rt::Instance* boss = Boss_Get();
  depth = (boss ? boss->depth : kEnemyDepth) + 1;
  visible = false;
  // The typer has to exist from the start, since OnStep takes a missing one as the end of the
  // speech.
  _inst = Typer_Create(TextX(), TextY(), 0, "");
  alarm[0] = 1;
}

void battle_dialog_enemy::OnAlarm(int index) {
  if (index != 0) return;
  // The layout comes before `visible`, so the bubble is not drawn with the zero extents it was
  // created with.
  ApplyTemplate();
  visible = true;
  if (text_typer* typer = _inst.get()) typer->text = kTextPrefix + text + kTextSuffix;
}

void battle_dialog_enemy::ApplyTemplate() {
  if (template_ < 0 || template_ >= kBubbleTemplateCount) return;
  const BubbleLayout& l = kLayouts[static_cast<size_t>(template_)];
  dir = l.dir;
  show_spike = l.show_spike;
  wide_spike = l.wide_spike;
  up = l.up;
  down = l.down;
  left = l.left;
  right = l.right;
  // Only template 4 carries an offset (-6); the others keep what the creator set.
  if (l.text_offset_y) text_offset_y = *l.text_offset_y;
}

void battle_dialog_enemy::OnStep() {
  // A fast bubble closes even while its text is still typing.
  if (fast && Input_IsPressed(INPUT_CONFIRM)) {
    rt::Instance_Destroy(this);
    return;
  }
  text_typer* typer = _inst.get();
  if (!typer) {
    rt::Instance_Destroy(this);
    return;
  }
  // Recomputed each step, so the text follows a moved bubble and picks up the extents the alarm
  // has set.
  typer->x = TextX();
  typer->y = TextY();
}

void battle_dialog_enemy::OnCleanUp() {
  // Matters when the bubble goes first, as on the fast path; after a finished text the reference
  // is already empty.
  if (text_typer* typer = _inst.get()) rt::Instance_Destroy(typer);
}

void battle_dialog_enemy::OnDraw() {
  const int corner = global::vanilla ? g_corner_vanilla.id() : g_corner.id();
  const rt::Sprite* corner_sprite = rt::Sprite_Get(corner);
  // A missing corner sprite counts as size 0, which leaves the box no larger than the text area.
  const double cw = corner_sprite ? corner_sprite->width : 0;
  const double ch = corner_sprite ? corner_sprite->height : 0;
  const double x1 = x - left, x2 = x + right;  // the text area's sides
  const double y1 = y - up, y2 = y + down;
  const double w = left + right, h = up + down;

  // One top-left corner image serves all four corners; negative scales mirror it inwards from the
  // box's outer corners.
  rt::Draw_SpriteExt(corner, 0, x1 - cw, y1 - ch, 1, 1, 0, rt::kColorWhite, 1);
  rt::Draw_SpriteExt(corner, 0, x1 - cw, y2 + ch, 1, -1, 0, rt::kColorWhite, 1);
  rt::Draw_SpriteExt(corner, 0, x2 + cw, y1 - ch, -1, 1, 0, rt::kColorWhite, 1);
  rt::Draw_SpriteExt(corner, 0, x2 + cw, y2 + ch, -1, -1, 0, rt::kColorWhite, 1);

  const int old_color = rt::Draw_GetColor();
  const double old_alpha = rt::Draw_GetAlpha();
  rt::Draw_SetAlpha(1);
  rt::Draw_SetColor(rt::kColorBlack);
  Fill(x1, y1 - ch, w, 1);
  Fill(x1 - cw, y1, 1, h);
  Fill(x1, y2 + ch - 1, w, 1);
  Fill(x2 + cw - 1, y1, 1, h);
  rt::Draw_SetColor(rt::kColorWhite);
  // Two crossing white strips fill the box but spare the corner squares and the one-pixel black
  // edge. With w = 190 and a corner 10 wide the box is 210 wide and this strip 208, one pixel
  // short on either side.
  Fill(x1 - cw + 1, y1, w + 2 * cw - 2, h);
  Fill(x1, y1 - ch + 1, w, h + 2 * ch - 2);
  rt::Draw_SetColor(old_color);
  rt::Draw_SetAlpha(old_alpha);

  if (!show_spike) return;
  const int spike = wide_spike ? g_spike_wide.id() : g_spike_narrow.id();
  // Exact comparison works for the four constants; any other `dir` draws no spike.
  if (dir == kBubbleSpikeLeft) {
    rt::Draw_SpriteExt(spike, 0, x1 - cw, y, 1, 1, 0, rt::kColorWhite, 1);
  } else if (dir == kBubbleSpikeRight) {
    rt::Draw_SpriteExt(spike, 0, x2 + cw, y, -1, 1, 0, rt::kColorWhite, 1);
  } else if (dir == kBubbleSpikeTop) {
    // A quarter turn takes the left-hand spike to the bottom, so the top needs it mirrored first.
    rt::Draw_SpriteExt(spike, 0, x, y1 - ch, -1, 1, 90, rt::kColorWhite, 1);
  } else if (dir == kBubbleSpikeBottom) {
    rt::Draw_SpriteExt(spike, 0, x, y2 + ch, 1, 1, 90, rt::kColorWhite, 1);
  }
}

battle_dialog_enemy* Battle_CreateDialogEnemy(double x, double y, const std::string& text,
                                              int template_number, bool fast) {
  auto* bubble = rt::Instance_Create<battle_dialog_enemy>(x, y);
  if (!bubble) return nullptr;
  bubble->text = text;
  bubble->template_ = template_number;
  bubble->fast = fast;
  return bubble;
}

}  // namespace hm
