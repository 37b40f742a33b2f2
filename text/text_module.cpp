/*
 * Runs the typer and dialog registrations, then hands the language module's start and stop
 * functions to the world.
 */
#include "text/text_module.h"

#include "core/world_modules.h"
#include "text/dialog.h"
#include "text/lang.h"
#include "text/text_typer.h"

namespace hm {

void Text_Register() {
  Typer_Register();
  Dialog_Register();
  World_SetModule(WorldModule::kLang, Lang_Init, Lang_Uninit);
}

}  // namespace hm
