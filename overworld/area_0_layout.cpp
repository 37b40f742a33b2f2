#include "overworld/area_0_layout.h"

#include <algorithm>

#include "battle/block.h"
#include "core/named_sprite.h"
#include "core/room_ids.h"
#include "frontend/menu_language.h"
#include "overworld/char.h"
#include "overworld/char_player.h"
#include "overworld/char_save.h"
#include "overworld/char_sign.h"
#include "overworld/hint_border.h"
#include "overworld/hint_landmark.h"
#include "runtime/collision/shape.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/sprite.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/room.h"
#include "runtime/rooms/view.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

NamedSprite g_backdrop("spr_bg_area_1");
NamedSprite g_box("spr_box");
NamedSprite g_border("spr_border_simple");

struct Area {
  double x, y, w, h;
};

// The lake beyond the shore: the picture at half size, its bottom on the waterline, moving
// with the view so that it reads as far away.
constexpr double kBackdropScale = 0.5;
constexpr double kShoreY = 266;

// Walls the characters stop at. The player's picture is 22 pixels tall, so along the
// waterline its feet stay on the sand.
constexpr Area kWalls[] = {
    {0, 250, 640, 18},                                           // the waterline
    {-16, 0, 16, 480},                                           // the room's edges
    {640, 0, 16, 480},   {0, 480, 640, 16}, {80, 380, 180, 14},  // the west hedge
    {380, 380, 180, 14},  // the east hedge; the path runs through the gap
    {196, 282, 30, 14},   // rocks on the sand
    {28, 300, 20, 12},    // a stump by the western edge
};

// The ground, painted in this order.
struct Paint {
  Area area;
  int color;
};
constexpr int kFoam = rt::Color_Make(168, 176, 214);
constexpr int kSand = rt::Color_Make(104, 94, 122);
constexpr int kGrass = rt::Color_Make(32, 60, 62);
constexpr int kTuft = rt::Color_Make(52, 88, 84);
constexpr int kPath = rt::Color_Make(84, 74, 96);
constexpr int kHedge = rt::Color_Make(20, 46, 42);
constexpr int kHedgeTop = rt::Color_Make(46, 84, 70);
constexpr int kRock = rt::Color_Make(86, 86, 106);
constexpr int kRockTop = rt::Color_Make(118, 118, 140);
constexpr int kWood = rt::Color_Make(72, 52, 44);
constexpr int kWoodTop = rt::Color_Make(110, 84, 66);
constexpr int kFlower = rt::Color_Make(186, 164, 206);
constexpr Paint kGround[] = {
    {{0, kShoreY, 640, 30}, kSand}, {{0, kShoreY - 2, 640, 3}, kFoam}, {{0, 296, 640, 184}, kGrass},
    {{300, 296, 40, 184}, kPath},  // from the south edge to the shore
    {{120, 334, 180, 22}, kPath},  // to the sign
    {{340, 338, 140, 22}, kPath},  // to the save point
    {{340, 428, 200, 22}, kPath},  // to the box
    {{196, 280, 30, 16}, kRock},    {{196, 280, 30, 4}, kRockTop},     {{28, 298, 20, 14}, kWood},
    {{28, 298, 20, 4}, kWoodTop},
};
// The hedges as drawn: a body the height of their wall and a bushy top above it.
constexpr Area kHedges[] = {{80, 380, 180, 14}, {380, 380, 180, 14}};
constexpr double kHedgeBump = 6;  // radius of the bushes along the top

// Tufts of grass and flowers: fixed, so every run and every frame shows the same ground.
constexpr Area kTufts[] = {
    {60, 320, 6, 2},  {96, 448, 6, 2},  {160, 410, 6, 2}, {236, 318, 6, 2}, {262, 456, 6, 2},
    {390, 312, 6, 2}, {428, 404, 6, 2}, {506, 468, 6, 2}, {584, 356, 6, 2}, {610, 424, 6, 2},
    {22, 402, 6, 2},  {212, 362, 6, 2}, {560, 312, 6, 2}, {458, 372, 6, 2}, {124, 470, 6, 2},
};
constexpr Area kFlowers[] = {
    {70, 330, 2, 2},  {182, 420, 2, 2}, {250, 330, 2, 2}, {414, 320, 2, 2},
    {520, 404, 2, 2}, {598, 440, 2, 2}, {40, 456, 2, 2},  {276, 412, 2, 2},
};

// Where the figures stand.
constexpr double kSignX = 150, kSignY = 336;
constexpr double kSaveX = 470, kSaveY = 342;
constexpr double kBoxX = 560, kBoxY = 442;
constexpr double kFacingLake = 90;

void AddWall(const Area& a) {
  if (auto* wall = rt::Instance_Create<block>(a.x, a.y)) {
    wall->image_xscale = a.w;
    wall->image_yscale = a.h;
  }
}

// A figure's solid footprint: a band across its lower part, like the base an object stands
// on. The player's whole body stops at walls and it looks ahead from inside its own upper
// body, so the lowest rows of the figure stay open: from below the player's head comes to
// rest over them, where confirm reaches the figure. The band is narrower than the figure, so
// a player stopped beside it a little low can still face up and reach it.
constexpr double kFootprintOpenBelow = 8;  // rows above the feet the player's head may cover
constexpr double kFootprintDepth = 6;      // rows of the band, at most
constexpr double kFootprintInset = 4;      // columns left open at each side

void AddFootprint(const rt::Instance* figure) {
  rt::Shape shape;
  if (!figure || !rt::Shape_OfInstance(*figure, &shape)) return;
  const double bottom = shape.Bottom() - kFootprintOpenBelow;
  const double top = std::max(shape.Top(), bottom - kFootprintDepth);
  const double left = shape.Left() + kFootprintInset;
  const double right = shape.Right() - kFootprintInset;
  if (bottom <= top || right <= left) return;
  AddWall({left, top, right - left, bottom - top});
}

// The storage box is declared with the boxes themselves; until then a still figure with the
// box's picture stands in its place.
void AddBox() {
  if (rt::ObjectType_Exists(OBJ_CHAR_BOX)) {
    AddFootprint(rt::Instance_Create(kBoxX, kBoxY, OBJ_CHAR_BOX));
    return;
  }
  if (auto* stand_in = rt::Instance_Create<character>(kBoxX, kBoxY)) {
    stand_in->SetPicture(g_box.id());
    stand_in->dir_locked = true;
    AddFootprint(stand_in);
  }
}

void FillArea(const Area& a, int color) {
  rt::Draw_SetColor(color);
  rt::Draw_Rectangle(a.x, a.y, a.x + a.w - 1, a.y + a.h - 1);
}

}  // namespace

void area_0_layout::OnCreate() {
  depth = kArea0GroundDepth;
  // The sign's text comes from the pack, which a game started straight in this room lacks.
  Menu_LoadLanguageIfMissing();
  for (const Area& wall : kWalls) AddWall(wall);
  if (auto* mark = rt::Instance_Create<hint_landmark>(kArea0StartX, kArea0StartY)) {
    mark->landmark_id = 0;
  }
  if (auto* border_hint = rt::Instance_Create<hint_border>(0, 0)) {
    border_hint->sprite = g_border.id();
  }
  if (auto* sign = rt::Instance_Create<char_sign>(kSignX, kSignY)) {
    sign->text = Lang_GetString(kLangFieldArea0Sign);
    AddFootprint(sign);
  }
  AddFootprint(rt::Instance_Create<char_save>(kSaveX, kSaveY));
  AddBox();
  if (auto* player = rt::Instance_Create<char_player>(kArea0StartX, kArea0StartY)) {
    player->dir = kFacingLake;
  }
}

void area_0_layout::OnDraw() {
  const int old_color = rt::Draw_GetColor();
  const double old_alpha = rt::Draw_GetAlpha();
  rt::Draw_SetAlpha(1);
  if (const rt::Sprite* lake = rt::Sprite_Get(g_backdrop.id())) {
    rt::Draw_SpriteExt(g_backdrop.id(), 0, rt::View_Get().x,
                       kShoreY - lake->height * kBackdropScale, kBackdropScale, kBackdropScale, 0,
                       rt::kColorWhite, 1);
  }
  for (const Paint& p : kGround) FillArea(p.area, p.color);
  for (const Area& h : kHedges) {
    rt::Draw_SetColor(kHedge);
    for (double bx = h.x + kHedgeBump; bx <= h.x + h.w - kHedgeBump; bx += kHedgeBump * 1.5) {
      rt::Draw_Circle(bx, h.y, kHedgeBump);
    }
    FillArea(h, kHedge);
    for (double bx = h.x + kHedgeBump; bx <= h.x + h.w - kHedgeBump; bx += kHedgeBump * 3) {
      FillArea({bx - 2, h.y - kHedgeBump + 2, 4, 2}, kHedgeTop);
    }
  }
  for (const Area& a : kTufts) FillArea(a, kTuft);
  for (const Area& a : kFlowers) FillArea(a, kFlower);
  rt::Draw_SetColor(old_color);
  rt::Draw_SetAlpha(old_alpha);
}

void Area0_Register() {
  const rt::RoomDef* def = rt::Room_Get(ROOM_AREA_0);
  if (!def) return;
  const bool placed =
      std::any_of(def->instances.begin(), def->instances.end(),
                  [](const rt::RoomInstance& ri) { return ri.type == OBJ_AREA_0_LAYOUT; });
  if (!placed) rt::Room_AddInstance(ROOM_AREA_0, {OBJ_AREA_0_LAYOUT, 0, 0, kArea0GroundDepth});
}

}  // namespace hm
