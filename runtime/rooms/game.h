#pragma once
// The game's frame loop. One call of Game_Frame runs one fixed-length frame: every handler
// of every instance in the order written in game.cpp, then the room requests.

#include <cstdint>

namespace rt {

// Enters `first_room` as at launch: its instances are created, its creation code runs, every
// instance gets game start and then room start. Also used by Game_Restart.
bool Game_Launch(int first_room);
void Game_Frame();
// Game end handlers, then every instance is cleaned up. Does nothing when not launched.
void Game_Shutdown();
// False once Game_End was requested (and the frame finished).
bool Game_IsRunning();

// Frames run since launch (not reset by a restart).
int64_t Game_FrameCount();
// The fixed frame rate (60 by default).
int Game_GetSpeed();
void Game_SetSpeed(int frames_per_second);

// Switches the draw handlers off (or back on) for the current frame only.
void Game_SetDrawEnabled(bool enabled);
bool Game_IsDrawEnabled();

// The first room of the last launch.
int Game_FirstRoom();

}  // namespace rt
