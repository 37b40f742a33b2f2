// hollowmere-smoke: the runtime alone in a window, in its smoke room (no game code), for
// checking a machine's window, drawing, input and sound.

#include "runtime/platform/runner.h"
#include "runtime/platform/smoke_room.h"

int main() { return rt::Runner_RunWindow(rt::SmokeRoom_Register()); }
