#pragma once
// Whether the touch controls are shown: while the platform reports a touch screen (plugged in
// at start or later), or always once forced (the `--touch` option of both binaries, for
// playing or scripting the controls without one). Hidden controls draw nothing and hold no
// touch areas.

namespace hm {

void Touch_SetForced(bool forced);
bool Touch_IsForced();
bool Touch_IsShown();

}  // namespace hm
