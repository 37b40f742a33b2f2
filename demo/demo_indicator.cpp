#include "demo/demo_indicator.h"

#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/draw_state.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/sprite.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

constexpr int kTickPeriod = 62;
constexpr int kLastIconTick = 45;
constexpr double kIconX = 320, kIconY = 80;
constexpr double kIconScale = 2;

bool g_shown = true;

// The pack's font number changes when the logo screen loads the chosen pack (the old one is
// freed), so the number is kept while it exists and looked up again only once it does not:
// after such a load, or while no pack with the font is loaded yet.
int DotumcheFont() {
  static int font = -1;
  if (!rt::Font_Exists(font)) font = Lang_GetFont(kLangFontDotumche);
  return font;
}

}  // namespace

int DemoIndicator_NextTick(int tick, bool running) {
  return running ? (tick + 1) % kTickPeriod : 0;
}

bool DemoIndicator_IconShown(int tick) { return tick <= kLastIconTick; }

void DemoIndicator_Draw(const NamedSprite& icon, int tick, std::span<const DemoLabel> labels) {
  if (!g_shown) return;
  if (DemoIndicator_IconShown(tick)) {
    rt::Draw_SpriteExt(icon.id(), 0, kIconX, kIconY, kIconScale, kIconScale, 0, rt::kColorWhite, 1);
  }
  const rt::DrawStateKeeper kept;
  rt::Draw_SetFont(DotumcheFont());
  rt::Draw_SetColor(rt::kColorRed);
  rt::Draw_SetAlpha(1);
  rt::Draw_SetVAlign(rt::VAlign::kTop);
  for (const DemoLabel& label : labels) {
    rt::Draw_SetHAlign(label.align);
    rt::Draw_Text(label.x, label.y, label.text);
  }
}

void Demo_SetIndicatorShown(bool shown) { g_shown = shown; }
bool Demo_IsIndicatorShown() { return g_shown; }

}  // namespace hm
