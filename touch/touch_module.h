#pragma once
// The touch layer's registration: declares `mobile_controls` and hands it to the world, which
// creates the one instance at start-up. Safe to call again.

namespace hm {

void Touch_Register();

}  // namespace hm
