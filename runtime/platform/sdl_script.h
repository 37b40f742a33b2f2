#pragma once
// Plays an input script in the window program through SDL's own queues: pad lines drive a
// virtual game controller (attached, pressed and pulled out like a real one, so the event
// pump opens and reads it as any pad), window fingers become SDL finger events at those
// window pixels. Keys and screen-space fingers go straight into the snapshot, as headless.
// For tests of the real window: what a device does there is what the script makes it do.

#include <cstdint>

#include "runtime/platform/input_script.h"

namespace rt {

// Sends the events of `frame`; call before that frame's event pump.
void SdlScript_Play(const InputScript& script, int64_t frame);
// Pulls out the virtual pad, if one is attached.
void SdlScript_Stop();

}  // namespace rt
