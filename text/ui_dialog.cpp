#include "text/ui_dialog.h"

#include "core/object_ids.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/sprite.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"
#include "text/character_port.h"
#include "text/dialog.h"
#include "text/object_ids.h"
#include "text/text_typer.h"

namespace hm {
namespace {

// The box's look of every string: dialog size, the default voice, two frames per letter.
constexpr const char* kBoxPrefix =
    "{scale 2}{voice 0}{speed 2}{space_y 2}{shadow true}{gui true}{depth -200}";
// Every string waits for confirm on its last page and then removes its typer.
constexpr const char* kBoxSuffix = "{pause}{end}";

// Above this distance from the view's top (plus the player's height) the player stands low
// enough for the box to go to the top.
constexpr double kPlayerLowOffset = 130;

// The player character is an overworld type, in a layer above this one, reached through the
// character port; everything that concerns it is skipped while the port or the player is
// missing.
rt::Instance* Player() {
  auto player = CharacterPort_Get().player;
  return player ? player() : nullptr;
}

double CameraY() {
  const rt::Instance* cam = rt::Instance_First(OBJ_CAMERA);
  return cam ? cam->y : 0;
}

double SpriteHeight(const rt::Instance& inst) {
  const rt::Sprite* sprite = rt::Sprite_Get(inst.sprite_index);
  return sprite ? sprite->height * inst.image_yscale : 0;
}

void SetPlayerMoveable(bool moveable) {
  if (auto lock = CharacterPort_Get().set_player_dialog_lock) lock(moveable);
}

}  // namespace

std::string Dialog_BoxText(std::string_view queued) {
  std::string text = kBoxPrefix;
  text += queued;
  text += kBoxSuffix;
  return text;
}

void ui_dialog::DeclareFields(rt::FieldList<ui_dialog>& fields) { RT_FIELDS(fields, _top, _inst); }

bool Dialog_PlayerStandsLow() {
  const rt::Instance* player = Player();
  return player && player->y - CameraY() > kPlayerLowOffset + SpriteHeight(*player);
}

void ui_dialog::OnCreate() {
  depth = kDialogDepth;
  _top = Dialog_PlayerStandsLow();
  if (Player()) SetPlayerMoveable(false);
}

void ui_dialog::OnStep() {
  if (rt::Instance_Exists(_inst)) return;
  _inst = rt::kNoInstance;
  if (Dialog_IsEmpty()) {
    rt::Instance_Destroy(this);
    return;
  }
  const DialogBoxPlace& place = Place();
  auto* typer = static_cast<text_typer*>(
      rt::Instance_CreateDepth(place.text_x, place.text_y, kDialogTextDepth, OBJ_TEXT_TYPER));
  if (!typer) {
    // Without the typer type nothing can be shown; drop the string instead of retrying forever.
    Dialog_Get();
    return;
  }
  typer->text = Dialog_BoxText(Dialog_Get());
  _inst = typer->id();
}

void ui_dialog::OnCleanUp() { SetPlayerMoveable(true); }

void ui_dialog::OnDrawGui() {
  const DialogBoxPlace& place = Place();
  const int old_color = rt::Draw_GetColor();
  const double old_alpha = rt::Draw_GetAlpha();
  rt::Draw_SetAlpha(1);
  rt::Draw_SetColor(rt::kColorWhite);
  rt::Draw_Rectangle(place.frame_x, place.frame_y, place.frame_x + kDialogFrameWidth - 1,
                     place.frame_y + kDialogFrameHeight - 1);
  rt::Draw_SetColor(rt::kColorBlack);
  rt::Draw_Rectangle(place.inner_x, place.inner_y, place.inner_x + kDialogInnerWidth - 1,
                     place.inner_y + kDialogInnerHeight - 1);
  rt::Draw_SetColor(old_color);
  rt::Draw_SetAlpha(old_alpha);
}

}  // namespace hm
