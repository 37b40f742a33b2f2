/*
 * Draws an enemy's HP bar on its row of the FIGHT target list. The place is never stored: each
 * draw asks BattleMenuFightHpBar_Position for it, so the bar follows the text box and the board,
 * and nothing is drawn when that returns false. The step ends the object once another menu is set.
 */
#include "battle/battle_menu_fight_hp_bar.h"

#include "battle/battle_board.h"
#include "battle/battle_damage.h"
#include "battle/battle_dialog.h"
#include "battle/battle_enemy.h"
#include "battle/battle_events.h"
#include "battle/battle_menu.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

constexpr double kDepth = -700;
constexpr double kGapX = 32;
constexpr double kTopY = 25;
constexpr double kRowStep = 32;
constexpr double kHeight = 17;
constexpr int kBack = rt::Color_Make(255, 0, 0);
constexpr int kFront = rt::Color_Make(0, 255, 0);

}  // namespace

bool BattleMenuFightHpBar_Position(int slot, double* x, double* y) {
  const text_typer* box = Battle_GetDialog(false);
  const int row = Battle_ConvertEnemySlotToMenuChoiceEnemy(slot);
  // On false `*x` and `*y` stay unwritten, so a caller must test the result first.
  if (!box || row < 0) return false;
  const battle_board* board = Battle_GetBoard();
  // Without a board the default one's top is used; row 2 then lies 25 + 32 * 2 = 89 pixels below
  // that top.
  const double board_top = board ? board->y - board->up : kBoardDefaultY - kBoardDefaultUp;
  *x = box->x + box->width + kGapX;
  *y = board_top + kTopY + kRowStep * row;
  return true;
}

void battle_menu_fight_hp_bar::DeclareFields(rt::FieldList<battle_menu_fight_hp_bar>& fields) {
  RT_FIELDS(fields, enemy_slot, width, hp_max, hp);
}

void battle_menu_fight_hp_bar::OnCreate() { depth = kDepth; }

void battle_menu_fight_hp_bar::OnStep() {
  if (Battle_GetMenu() != BATTLE_MENU_FIGHT_TARGET) rt::Instance_Destroy(this);
}

void battle_menu_fight_hp_bar::OnDraw() {
  double bx = 0, by = 0;
  if (!BattleMenuFightHpBar_Position(enemy_slot, &bx, &by)) return;
  const int old_color = rt::Draw_GetColor();
  BattleDamage_DrawBar(bx, by, width, kHeight, kBack, kFront, hp, hp_max);
  rt::Draw_SetColor(old_color);
}

}  // namespace hm
