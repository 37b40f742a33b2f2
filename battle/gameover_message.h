#pragma once
// The typer string of the game-over message: one of five encouraging first pages of the
// current language pack, then the player's name and the line all five share. It cannot be
// skipped and ends after the player has confirmed three pauses. {GAMEOVER_FADE} is no typer
// command and does nothing; it marks where the screen starts to fade.

#include <string>

namespace hm {

constexpr int kGameoverMessageCount = 5;

// Message `pick` (0 to 4; held within that range) for the player's current name.
std::string Gameover_Message(int pick);

}  // namespace hm
