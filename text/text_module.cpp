#include "text/text_module.h"

#include "core/world_modules.h"
#include "text/lang.h"

namespace hm {

void Text_Register() { World_SetModule(WorldModule::kLang, Lang_Init, Lang_Uninit); }

}  // namespace hm
