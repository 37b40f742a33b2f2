/*
 * Fades the game-over title in and out as ready directs, and reports the end of each fade to the
 * gameover object.
 */
#include "battle/gameover_header.h"

#include "battle/gameover.h"
#include "battle/gameover_message.h"
#include "core/flag.h"
#include "core/named_sprite.h"
#include "runtime/data/random.h"
#include "runtime/objects/instances.h"
#include "text/object_ids.h"
#include "text/text_typer.h"

namespace hm {
namespace {

NamedSprite g_title("spr_gameover_header");

// About 134 steps from clear to full and back.
constexpr double kFadeStep = 0.0075;
constexpr int kRussian = 1;

}  // namespace

void gameover_header::DeclareFields(rt::FieldList<gameover_header>& fields) {
  RT_FIELDS(fields, ready, bgm_slot);
}

void gameover_header::OnCreate() {
  sprite_index = g_title.id();
  image_speed = 0;
  image_index = Flag_GetNumber(FLAG_DYNAMIC, DYNAMIC_LANGUAGE) == kRussian ? 1 : 0;
  image_alpha = 0;
}

void gameover_header::OnStep() {
  gameover* screen = Gameover_Get();
  if (ready == 1) {
    image_alpha += kFadeStep;
    if (image_alpha < 1) return;
    image_alpha = 1;
    // Set in the same step that creates the typer, so gameover does not take the missing typer for
    // a message already read.
    if (screen) screen->check = true;
    if (!rt::Instance_Exists(OBJ_TEXT_TYPER)) {
      Typer_Create(kGameoverMessageX, kGameoverMessageY, kGameoverMessageDepth,
                   Gameover_Message(rt::Random_Int(kGameoverMessageCount - 1)));
    }
    // Matches neither branch, so the title holds at full opacity until gameover writes 0.
    ready = -1;
  } else if (ready == 0) {
    image_alpha -= kFadeStep;
    if (image_alpha > 0) return;
    image_alpha = 0;
    // Since ready stays 0, this is set again on each further step.
    if (screen) screen->checkGMOver = true;
  }
}

}  // namespace hm
