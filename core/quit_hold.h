#pragma once
// Holding Escape quits the game from any room: after one second of holding (the frame rate's
// count of frames) the game ends as when the window is closed. A small bar in the corner of
// the screen fills while the key is held, so the player sees what is about to happen;
// letting go earlier does nothing and empties the bar.

namespace hm {

constexpr int kKeyQuit = 27;  // Escape

// The frames Escape must be held: one second of frames.
int QuitHold_Frames();
// Advances `held` (frames Escape has been held) by this frame's keyboard, and ends the game
// when it reaches QuitHold_Frames(). Returns the new count.
double QuitHold_Step(double held);
// Draws the filling bar for `held` frames, in screen space; nothing while Escape is up.
void QuitHold_Draw(double held);

}  // namespace hm
