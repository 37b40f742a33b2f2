#pragma once
// The demo layer's registration: declares the recorder and the player and hands the demo
// module to the world, which starts it (and then the command line's demo, demo_launch.h) and
// releases it at its places in the start-up and exit order. Safe to call again.

namespace hm {

void Demo_Register();

}  // namespace hm
