#pragma once
// The demo the command line asks for (--record-demo, --play-demo). The game never starts a
// demo by itself, so a binary names one before launch and the demo module starts it at the
// game's first start-up, right after its own start in the world's start-up order; the first
// frame of play is then the demo's first frame.
//
//   kRecord: every button, 0 to 6, is listed and recording starts. DemoLaunch_Finish, at exit,
//            stops it and saves DEMO_DATA to the demo file.
//   kPlay:   the demo file is loaded into FLAG_DEMO and played (a missing or damaged file
//            gives its debug line and no playback). DemoLaunch_Finish stops it.
//
// A game restart (F5, the game-over screen) ends the demo, as it ends every instance, and the
// request is not carried out again, so a replay meets the restart at the frame the recording
// did. A recording cut short that way is saved to the demo file right then, from the flag
// store of the game it belonged to. The function keys (F1 to F5) are no buttons and are not
// recorded: a demo replays what the buttons did.

#include <string>

namespace hm {

enum class DemoLaunch { kNone, kRecord, kPlay };

void DemoLaunch_Set(DemoLaunch launch);

// At the demo module's start: carries the request out at the first start-up only.
void DemoLaunch_Begin();
// At exit, while the game still runs: saves the recording (true too when a restart ended and
// saved it; false, with a debug line, when there was none or the file could not be written)
// or stops the playback. Does nothing without a request, or when called again.
bool DemoLaunch_Finish();

// A recorder that goes without being stopped (a restart) hands its recording over here.
void DemoLaunch_RecordingCut(int recorder_id, const std::string& recording);

}  // namespace hm
