#pragma once
// The front end's registration: declares the logo screen and puts it into `room_logo`. Safe to
// call again.

namespace hm {

void Frontend_Register();

}  // namespace hm
