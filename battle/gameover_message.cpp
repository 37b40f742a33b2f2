/*
 * Builds the game-over text from language strings, typer commands and the player's name.
 */
#include "battle/gameover_message.h"

#include <algorithm>

#include "player/player.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

// Large letters at a slow pace; the player cannot skip ahead.
constexpr const char* kStyle = "{space_x 2}{scale 2}{space_y 2}{voice 1}{speed 4}{skippable false}";

static_assert(kLangGameoverMessage.size() == kGameoverMessageCount);

}  // namespace

// An out-of-range pick takes the nearest page: -1 gives 0 and 7 gives 4. The name is read at the
// call, so later changes do not show.
std::string Gameover_Message(int pick) {
  const auto first_page = static_cast<size_t>(std::clamp(pick, 0, kGameoverMessageCount - 1));
  return std::string(kStyle) + Lang_GetString(kLangGameoverMessage[first_page]) + "{pause}{clear}" +
         Player_GetName() + "!{sleep 24} &" + Lang_GetString(kLangGameoverMessageAgain) +
         "{pause}{clear}{pause}{GAMEOVER_FADE}{end}";
}

}  // namespace hm
