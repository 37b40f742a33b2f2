#pragma once
// A small room that shows the runtime working without any game: a sprite moved by the arrow
// keys, a line of text, and a blip on Space. Everything it shows and plays is made in code.

namespace rt {

constexpr int kSmokeRoom = 900;
constexpr int kSmokeMoverType = 90001;
constexpr double kSmokeMoverSpeed = 4;

// Registers the room and its object type (once); returns the room number.
int SmokeRoom_Register();

}  // namespace rt
